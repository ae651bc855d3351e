// Printing a window: the printer-setup dialog, the picture of the client area, the message after it.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "sheets/errors.h"
#include "tests/windows/modal_watch.h"
#include "windows/features/features.h"
#include "windows/features/window_print.h"
#include "windows/forms/window_set.h"

namespace {

// Prints a window into a PDF file, then checks the page count and measures the printed picture on
// the rendered page. The helpers build a window with a menu bar, point a printer at a file and
// find the box of dark pixels on the page. One test calls printWindow() directly. Three run the
// whole Print command on the shared m_printer and hand their answers to whenModal() before
// runPrintCommand(), because the dialogs open and close inside that call. The remaining tests
// check the client rectangle and the window set's single printer.
const QColor kClientColour(20, 90, 160);

// A window shaped like the working windows: a menu bar over a client area of a known colour.
class TestWindow : public QWidget {
public:
    TestWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *menuBar = new QMenuBar(this);
        menuBar->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Печатать..."));
        layout->setMenuBar(menuBar);
        layout->addWidget(new QLabel(QStringLiteral("Исходные данные")));
        layout->addWidget(new QPushButton(QStringLiteral("Рассчитать")));
        QPalette colours = palette();
        // The colour must count as ink in inkBox(): qGray(20, 90, 160) is (20*11 + 90*16 + 160*5)
        // / 32 = 76, well under the limit of 240, so the whole background shows up as one printed
        // box.
        colours.setColor(QPalette::Window, kClientColour);
        setPalette(colours);
        setAutoFillBackground(true);
        menuBar->setPalette(QApplication::palette());
        menuBar->setAutoFillBackground(true);
        resize(400, 300);
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
};

// Pages of a PDF and the first page as an image at 96 dpi, through poppler's tools.
int pdfPages(const QString &pdf)
{
    // A line such as "Pages:   1" loses its six-character label and then the padding, which leaves
    // 1. If the tool does not start or prints no such line, the result is -1, which matches no
    // expected count.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QImage firstPageAt96Dpi(const QString &pdf)
{
    // With -singlefile the tool adds no page number to the name, so "window.pdf" becomes
    // "window.pdf.page.png". If the tool fails, the image is null, which the caller has to check
    // before it reads pixels.
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The bounding box of the pixels that are not paper white.
QRect inkBox(const QImage &image)
{
    // The box starts null, and uniting a null rectangle with a pixel gives that pixel. Ink at (5,
    // 7) and (9, 7) gives a box at (5, 7) that is 5 wide and 1 high. A blank page leaves the box
    // null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool toolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

void printToFile(QPrinter &printer, const QString &path)
{
    // This only sets the target; the file appears when something is printed, which the cancel test
    // relies on.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

class TestWindowPrint : public QObject {
    Q_OBJECT

private slots:
    void clientAreaLeavesOutTheMenuBar()
    {
        TestWindow plain;
        const QMenuBar *bar = plain.findChild<QMenuBar *>();
        // The bar takes the full width at the top, so with a bar 22 pixels high in a 400 by 300
        // window the client area is (0, 22, 400, 278).
        QCOMPARE(talviro::clientAreaRect(&plain),
                 QRect(0, bar->height(), plain.width(), plain.height() - bar->height()));

        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("Файл"));
        main.setCentralWidget(new QLabel(QStringLiteral("x")));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar on rows 0 to
        // 21 puts the client area's top at 22.
        QCOMPARE(talviro::clientAreaRect(&main).top(), main.menuBar()->geometry().bottom() + 1);

        QWidget noMenu;
        noMenu.resize(50, 40);
        QCOMPARE(talviro::clientAreaRect(&noMenu), QRect(0, 0, 50, 40));
    }

    // One page; the picture is the client area in its nominal size at the top-left of the printable
    // area, the menu bar left out.
    void printsTheClientAreaAtNominalSize()
    {
        if (!toolsPresent())
            QSKIP("pdfinfo and pdftoppm (poppler-utils) are needed");
        QTemporaryDir dir;
        TestWindow window;
        // A high-resolution printer has many more dots per inch than the screen, so a picture
        // drawn dot for pixel would come out tiny. The size checks below catch that.
        QPrinter printer(QPrinter::HighResolution);
        printToFile(printer, dir.filePath("window.pdf"));
        talviro::printWindow(printer, &window);

        QCOMPARE(pdfPages(dir.filePath("window.pdf")), 1);
        const QImage page = firstPageAt96Dpi(dir.filePath("window.pdf"));
        QVERIFY(!page.isNull());
        const QRect client = talviro::clientAreaRect(&window);
        const QRect ink = inkBox(page);
        // Converts window pixels to pixels of the rendered page. At 120 dpi the factor is 0.8, so
        // a client area 400 pixels wide must measure 320 on the page.
        const qreal scale = 96.0 / window.logicalDpiX(); // 1 at 96 dpi
        const QRectF paper = printer.pageLayout().paintRect(QPageLayout::Inch);
        // The margin is in inches and the page has 96 pixels to the inch, so a margin of 0.5 inch
        // puts the first ink at pixel 48. Two pixels of slack absorb rounding and blurred edges.
        QVERIFY2(qAbs(ink.left() - paper.left() * 96) <= 2, qPrintable(QString::number(ink.left())));
        QVERIFY2(qAbs(ink.top() - paper.top() * 96) <= 2, qPrintable(QString::number(ink.top())));
        QVERIFY2(qAbs(ink.width() - client.width() * scale) <= 2, qPrintable(QString::number(ink.width())));
        QVERIFY2(qAbs(ink.height() - client.height() * scale) <= 2,
                 qPrintable(QString::number(ink.height())));
        // The corner is the client background, not the menu bar.
        QVERIFY(qAbs(qBlue(page.pixel(ink.left() + 3, ink.top() + 3)) - kClientColour.blue()) < 12);
    }

    void cancelPrintsAndShowsNothing()
    {
        ModalWatchdog watchdog;
        QTemporaryDir dir;
        TestWindow window;
        printToFile(*m_printer, dir.filePath("cancelled.pdf"));
        bool sawDialog = false;
        whenModal([&](QWidget *modal) {
            // The result is kept in a flag and checked after the command returns, so the test also
            // fails if no dialog ever came up.
            sawDialog = qobject_cast<QPrintDialog *>(modal) && modal->objectName() == "PrinterSetupDialog1" &&
                        modal->parentWidget() == &window;
            qobject_cast<QDialog *>(modal)->reject();
        });
        talviro::runPrintCommand(&window, *m_printer);
        QVERIFY(sawDialog);
        QVERIFY(!QFile::exists(dir.filePath("cancelled.pdf")));
        QVERIFY(!watchdog.fired()); // no message box was left open
        QVERIFY(window.isVisible());
    }

    void okPrintsThenShowsThePlainMessage()
    {
        ModalWatchdog watchdog;
        QTemporaryDir dir;
        TestWindow window;
        const QString pdf = dir.filePath("printed.pdf");
        printToFile(*m_printer, pdf);
        QString text, caption;
        bool plain = false, printedBeforeBox = false;
        // The message box follows once this dialog is accepted, so its callback has to be
        // registered first, from inside this one.
        whenModal([&](QWidget *dialog) {
            // With no print server the dialog still offers printing to a PDF file.
            QStringList offered;
            if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers")))
                for (int i = 0; i < printers->count(); ++i)
                    offered << printers->itemText(i);
            qInfo() << "the printer-setup dialog offers" << offered;
            whenModal(
                [&](QWidget *modal) {
                    auto *box = qobject_cast<QMessageBox *>(modal);
                    QVERIFY(box);
                    // Looked up while the box is still open; a check after the command returned
                    // could not tell which of the two came first.
                    printedBeforeBox = QFile::exists(pdf);
                    text = box->text();
                    caption = box->windowTitle();
                    plain = box->icon() == QMessageBox::NoIcon && box->buttons().size() == 1;
                    box->accept();
                },
                dialog);
            qobject_cast<QDialog *>(dialog)->accept();
        });
        talviro::runPrintCommand(&window, *m_printer);
        QVERIFY(printedBeforeBox);
        QCOMPARE(text, QStringLiteral("AntiError Printer Defence Working!!!  :)"));
        QCOMPARE(caption, QString::fromStdString(sheets::applicationTitle(
                              QCoreApplication::applicationFilePath().toStdString())));
        QVERIFY(plain);
        QVERIFY(!watchdog.fired());
        QVERIFY(window.isVisible());
    }

    // The output folder disappears between OK and the print: the message first, then the error,
    // thrown for the window's error guard; the window stays.
    void failureComesAfterTheMessage()
    {
        ModalWatchdog watchdog;
        QTemporaryDir dir;
        // The folder has to exist at first, so that the output path is still good while the dialog
        // is open.
        QDir(dir.path()).mkdir("out");
        TestWindow window;
        printToFile(*m_printer, dir.filePath("out/lost.pdf"));
        bool boxShown = false;
        whenModal([&](QWidget *dialog) {
            whenModal(
                [&](QWidget *modal) {
                    boxShown = qobject_cast<QMessageBox *>(modal) != nullptr;
                    qobject_cast<QDialog *>(modal)->accept();
                },
                dialog);
            // accept() ends the dialog, but the command goes on only after this callback returns.
            // The folder is therefore already gone when printing starts.
            qobject_cast<QDialog *>(dialog)->accept();
            QDir(dir.filePath("out")).removeRecursively();
        });
        QString error;
        try {
            // The exception ends the command, so a box seen by the inner callback must have been
            // shown before the error was thrown.
            talviro::runPrintCommand(&window, *m_printer);
        } catch (const std::runtime_error &e) {
            error = QString::fromUtf8(e.what());
        }
        QVERIFY(boxShown);
        QVERIFY2(error.contains(QStringLiteral("Печать невозможна")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("lost.pdf")));
        QVERIFY(window.isVisible());
        QVERIFY(!watchdog.fired());
    }

    // Both working windows print on the window set's one printer, made on the first Print command.
    void windowsShareOnePrinter()
    {
        talviro::WindowSet windows(talviro::makeFeatureModule);
        // Compares addresses: both calls must return the same object, not an equal copy.
        QCOMPARE(&windows.features().printer(), &windows.features().printer());
    }

private:
    // Lives as long as the test object, so the output path set by one test is still there in the
    // next, although its temporary folder is gone. Each test that uses it calls printToFile()
    // first. QTEST_MAIN creates the application before this object, so the printer is made with an
    // application in place.
    std::unique_ptr<QPrinter> m_printer = talviro::makeSharedPrinter();
};

QTEST_MAIN(TestWindowPrint)
#include "test_window_print.moc"
