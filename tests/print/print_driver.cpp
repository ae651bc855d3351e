// Printing the real windows on a real CUPS queue (set up by run_print_test.sh): one page that shows the
// window, no job on Cancel, and the error box when the queue refuses the job.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

#include "tests/windows/modal_watch.h"
#include "tests/windows/ui_fixture.h"
#include "windows/features/window_print.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/window_set.h"

namespace {

QString queue()
{
    return qEnvironmentVariable("TALVIRO_PRINT_QUEUE");
}
QDir outFolder()
{
    return QDir(qEnvironmentVariable("TALVIRO_PRINT_OUT"));
}

QStringList jobFiles()
{
    return outFolder().entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

// Jobs the server knows of, finished or not.
int jobCount()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {"-W", "all", "-o", queue()});
    lpstat.waitForFinished();
    return int(lpstat.readAllStandardOutput().count('\n'));
}

bool runTool(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// The new job file, once the backend has written it whole.
QString waitForNewJob(const QStringList &before)
{
    for (int i = 0; i < 400; ++i) {
        for (const QString &name : jobFiles())
            if (!before.contains(name))
                return outFolder().filePath(name);
        QTest::qWait(50);
    }
    return {};
}

int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QImage pageAt96Dpi(const QString &pdf)
{
    runTool(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, pdf + ".page"});
    return QImage(pdf + ".page.png").convertToFormat(QImage::Format_RGB32);
}

// The part of the page that is not paper white.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 252)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Mean difference of grey levels between two pictures of the same size, 0 to 255, compared at a
// quarter of their size so that the printer's and the screen's smoothing of text edges do not count.
double meanDifference(const QImage &fullA, const QImage &fullB)
{
    const QSize small = fullA.size() / 4;
    const QImage a = fullA.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = fullB.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (double(a.width()) * a.height());
}

struct PrintRun {
    bool sawDialog = false;
    QString dialogPrinter;
    QStringList boxes; // "plain:<text>" or "error:<text>", in the order shown
};

// Triggers the window's print item; answers the dialog (OK or Cancel), runs `between` after OK and
// before the print, and closes and records every message box that follows.
PrintRun printFromMenu(QWidget *window, QAction *printItem, bool ok,
                       const std::function<void()> &between = {})
{
    PrintRun result;
    QList<QPointer<QTimer>> watches;
    std::function<void(QWidget *)> recordBox = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        const bool isError = box->objectName() == QLatin1String("errorBox");
        result.boxes << (isError ? QStringLiteral("error:") : QStringLiteral("plain:")) + box->text();
        watches << whenModal(recordBox, box);
        box->accept();
    };
    watches << whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        result.sawDialog = dialog && dialog->objectName() == QLatin1String("PrinterSetupDialog1") &&
                           dialog->parentWidget() == window;
        if (auto *printers = modal->findChild<QComboBox *>(QStringLiteral("printers")))
            result.dialogPrinter = printers->currentText();
        if (!ok) {
            qobject_cast<QDialog *>(modal)->reject();
            return;
        }
        watches << whenModal(recordBox, modal);
        qobject_cast<QDialog *>(modal)->accept();
        if (between)
            between();
    });
    printItem->trigger();
    // The command has returned: every box it showed is closed. The watch for a further one ends here.
    for (const QPointer<QTimer> &watch : watches)
        delete watch.data();
    return result;
}

} // namespace

class PrintDriver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!queue().isEmpty(), "run through run_print_test.sh");
        talviro::prepareApplication(*qApp);
        ui_test::startWindowSet();
    }

    void cleanupTestCase() { ui_test::destroyWindowSet(); }

    // Each case starts in the state after start-up: the measurement window alone on screen.
    void init()
    {
        ui_test::processingWindow()->hide();
        ui_test::measurementWindow()->show();
    }

    void theQueueIsTheDefaultPrinter()
    {
        QCOMPARE(QPrinterInfo::defaultPrinterName(), queue());
        QCOMPARE(ui_test::windowSet().features().printer().outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(ui_test::windowSet().features().printer().printerName(), queue());
    }

    void printsEachWindowOnOnePage_data()
    {
        QTest::addColumn<bool>("processing");
        QTest::newRow("measurement window") << false;
        QTest::newRow("processing window") << true;
    }

    void printsEachWindowOnOnePage()
    {
        QFETCH(bool, processing);
        ModalWatchdog watchdog;
        QWidget *window = processing ? static_cast<QWidget *>(ui_test::processingWindow())
                                     : static_cast<QWidget *>(ui_test::measurementWindow());
        QAction *printItem = processing ? ui_test::control<QAction>(ui_test::processingWindow(), "N4")
                                        : ui_test::control<QAction>(ui_test::measurementWindow(), "N4");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const QStringList before = jobFiles();
        const PrintRun run = printFromMenu(window, printItem, true);
        QVERIFY(run.sawDialog);
        QCOMPARE(run.dialogPrinter, queue());
        QCOMPARE(run.boxes, QStringList{QStringLiteral("plain:AntiError Printer Defence Working!!!  :)")});

        const QString pdf = waitForNewJob(before);
        QVERIFY2(!pdf.isEmpty(), "no job reached the queue's backend");
        QCOMPARE(pdfPages(pdf), 1);
        const QImage page = pageAt96Dpi(pdf);
        QVERIFY(!page.isNull());
        const QRect ink = inkBox(page);
        QVERIFY2(!ink.isEmpty(), "the page is blank");

        // Printed size = client size x printer dpi / window dpi, here seen at 96 dpi, from the top-left
        // corner of the printable area; what lies beyond that area is cut off, not fitted.
        const QRect client = talviro::clientAreaRect(window);
        const qreal scale = 96.0 / window->logicalDpiX();
        const QRectF printable =
            ui_test::windowSet().features().printer().pageLayout().paintRect(QPageLayout::Inch);
        const QSizeF expected(qMin(client.width() * scale, printable.width() * 96),
                              qMin(client.height() * scale, printable.height() * 96));
        const QString sizes = QStringLiteral("ink %1x%2 at %3,%4; client %5x%6; printable %7x%8 in")
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(ink.left())
                                  .arg(ink.top())
                                  .arg(client.width())
                                  .arg(client.height())
                                  .arg(printable.width())
                                  .arg(printable.height());
        QVERIFY2(qAbs(ink.left() - printable.left() * 96) <= 2 && qAbs(ink.top() - printable.top() * 96) <= 2,
                 qPrintable(sizes));
        QVERIFY2(qAbs(ink.width() - expected.width()) <= 3, qPrintable(sizes));
        QVERIFY2(qAbs(ink.height() - expected.height()) <= 3, qPrintable(sizes));

        // The picture is the window as drawn now (the part that fits on the page).
        const QRect shown(client.topLeft(), (QSizeF(ink.size()) / scale).toSize());
        const QImage onScreen = window->grab(shown)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32)
                                    .scaled(ink.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A plain page of the window's background colour stands for "some grey picture": the print must
        // be much closer to the screen than that.
        QImage plain(onScreen.size(), QImage::Format_RGB32);
        plain.fill(window->palette().color(QPalette::Window));
        const double difference = meanDifference(page.copy(ink), onScreen);
        const double plainDifference = meanDifference(plain, onScreen);
        qInfo() << "printed" << sizes << "mean grey difference to the screen" << difference
                << "(a plain page:" << plainDifference << ")";
        QVERIFY2(difference < plainDifference / 3, qPrintable(QString::number(difference)));
        QVERIFY(window->isVisible());
        QVERIFY(!watchdog.fired());
    }

    void cancelMakesNoJob()
    {
        ModalWatchdog watchdog;
        ui_test::measurementWindow()->show();
        const int jobs = jobCount();
        const QStringList before = jobFiles();
        const PrintRun run =
            printFromMenu(ui_test::measurementWindow(),
                          ui_test::control<QAction>(ui_test::measurementWindow(), "N4"), false);
        QVERIFY(run.sawDialog);
        QVERIFY(run.boxes.isEmpty());
        QCOMPARE(jobCount(), jobs);
        QCOMPARE(jobFiles(), before);
        QVERIFY(ui_test::measurementWindow()->isVisible());
        QVERIFY(!watchdog.fired());
    }

    void refusedJobShowsTheErrorBox_data()
    {
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<QString>("restore");
        QTest::newRow("queue rejects jobs") << "cupsreject"
                                            << "cupsaccept";
        QTest::newRow("queue removed") << "lpadmin -x"
                                       << "";
    }

    void refusedJobShowsTheErrorBox()
    {
        QFETCH(QString, refuse);
        QFETCH(QString, restore);
        ModalWatchdog watchdog;
        ui_test::measurementWindow()->show();
        const QStringList before = jobFiles();
        QStringList refuseCommand = refuse.split(' ');
        const QString program = refuseCommand.takeFirst();
        const PrintRun run = printFromMenu(ui_test::measurementWindow(),
                                           ui_test::control<QAction>(ui_test::measurementWindow(), "N4"),
                                           true, [&] { runTool(program, refuseCommand << queue()); });

        // Put the queue back for what follows.
        if (restore.isEmpty()) {
            QVERIFY(runTool(
                QStringLiteral("lpadmin"),
                {"-p", queue(), "-E", "-v", qEnvironmentVariable("TALVIRO_PRINT_DEVICE"), "-m", "raw"}));
            QVERIFY(runTool(QStringLiteral("lpadmin"), {"-d", queue()}));
        } else {
            QVERIFY(runTool(restore, {queue()}));
        }

        QCOMPARE(run.boxes.size(), 2);
        QCOMPARE(run.boxes.value(0), QStringLiteral("plain:AntiError Printer Defence Working!!!  :)"));
        QVERIFY2(run.boxes.value(1).startsWith(QStringLiteral("error:")), qPrintable(run.boxes.value(1)));
        QVERIFY2(run.boxes.value(1).contains(QStringLiteral("не принял задание")),
                 qPrintable(run.boxes.value(1)));
        QVERIFY(ui_test::measurementWindow()->isVisible());
        QVERIFY(!ui_test::processingWindow()->isVisible());
        QCOMPARE(jobFiles(), before);
        QVERIFY(!watchdog.fired());
    }
};

QTEST_MAIN(PrintDriver)
#include "print_driver.moc"
