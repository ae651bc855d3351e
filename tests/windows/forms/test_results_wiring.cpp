// The results chart and the PDF report as the processing window offers them: the "График" command, the
// chart following both calculations, the rounded results as Edit1's tool tip, and "Отчёт в PDF..."
// through its real save dialog.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "sheets/chart_data.h"
#include "sheets/measurement_sheet.h"
#include "tests/windows/modal_watch.h"
#include "tests/windows/ui_fixture.h"
#include "windows/chart/results_chart.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/session/lab_session.h"

using namespace ui_test;

namespace {

void typeExample()
{
    sheets::TSheet sheet = session().measurements();
    for (int r = 1; r <= 20; ++r) {
        sheet.setCell(2, r, kExample[r - 1].d1);
        sheet.setCell(3, r, kExample[r - 1].d2);
    }
    for (int b : {1, 11})
        for (int i = 0; i < 5; ++i)
            sheet.setCell(4 + i, b, kConstants[i]);
    loadMeasurements(sheet);
}

// What the chart must show for the sheets as they stand, with the session's analysis over them.
sheets::ChartData expectedChart()
{
    sheets::ChartData data = sheets::chartData(session().measurements(), session().summary(), '.');
    if (session().analysis())
        sheets::applyAnalysis(data, *session().analysis());
    return data;
}

bool chartShows(const sheets::ChartData &expected)
{
    const sheets::ChartData &shown = resultsChart()->data();
    return shown.blocks == expected.blocks;
}

int chartWindows()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<talviro::ResultsChart *>(w) != nullptr;
    return count;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs the report command; `answer` fills in the dialog (or rejects it). Returns the texts of the boxes
// that followed the dialog.
QStringList runReportCommand(const std::function<void(QFileDialog *)> &answer)
{
    QStringList boxes;
    ModalWatchdog watchdog;
    QPointer<QTimer> afterDialog;
    const QPointer<QTimer> forDialog = whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        // A message box after the dialog: the error box of a failed write.
        afterDialog = whenModal(
            [&](QWidget *box) {
                if (auto *message = qobject_cast<QMessageBox *>(box)) {
                    boxes << message->text();
                    message->done(QMessageBox::Ok);
                } else {
                    box->close();
                }
            },
            dialog);
        answer(dialog);
    });
    control<QAction>(processingWindow(), "reportPdf")->trigger();
    QApplication::processEvents();
    delete forDialog; // watches that found nothing to answer end with this command
    delete afterDialog;
    if (watchdog.fired())
        boxes << QStringLiteral("<watchdog closed a window>");
    return boxes;
}

void acceptName(QFileDialog *dialog, const QString &name)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as the Save button
}

} // namespace

class TestResultsWiring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }

    // Before the processing has run, "Отчёт в PDF..." asks first: No writes nothing, Yes goes on to the
    // dialog, which proposes the student's name for the file ("Отчёт.pdf" while the document names none).
    void reportBeforeProcessingAsksFirst()
    {
        for (const bool yes : {false, true}) {
            ModalWatchdog watchdog;
            QString asked, proposed;
            QPointer<QTimer> forDialog;
            const QPointer<QTimer> forQuestion = whenModal([&](QWidget *modal) {
                auto *question = qobject_cast<QMessageBox *>(modal);
                QVERIFY(question);
                QCOMPARE(question->objectName(), QStringLiteral("reportQuestion"));
                asked = question->text();
                QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
                if (yes)
                    forDialog = whenModal(
                        [&](QWidget *dialog) {
                            auto *files = qobject_cast<QFileDialog *>(dialog);
                            QVERIFY(files);
                            proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
                            files->reject();
                        },
                        question);
                question->done(yes ? QMessageBox::Yes : QMessageBox::No);
            });
            control<QAction>(processingWindow(), "reportPdf")->trigger();
            QApplication::processEvents();
            delete forQuestion;
            delete forDialog;
            QVERIFY(!watchdog.fired());
            QCOMPARE(asked, QStringLiteral("Статистическая обработка не выполнена. Всё равно записать отчёт?"));
            QCOMPARE(proposed, yes ? QStringLiteral("Отчёт.pdf") : QString());
        }
    }

    // The chart is made by its first command, as a window of its own: a second command only raises it,
    // and it stays up when the processing window is left.
    void chartCommandShowsOneWindow()
    {
        QVERIFY(!resultsChart());
        QCOMPARE(chartWindows(), 0);
        control<QPushButton>(measurementWindow(), "BitBtn9")->click();
        control<QAction>(processingWindow(), "chart")->trigger();
        QVERIFY(resultsChart());
        QVERIFY(resultsChart()->isVisible());
        QVERIFY(resultsChart()->isWindow());
        QVERIFY(!resultsChart()->parent());
        QCOMPARE(resultsChart()->windowTitle(), QStringLiteral("График"));
        QVERIFY(!resultsChart()->hasResults()); // an empty sheet: the window says so
        QVERIFY(!resultsChart()->noResultsLabel()->isHidden());

        talviro::ResultsChart *first = resultsChart();
        control<QAction>(processingWindow(), "chart")->trigger();
        QCOMPARE(resultsChart(), first);
        QCOMPARE(chartWindows(), 1);

        control<QPushButton>(processingWindow(), "BitBtn8")->click(); // back to the measurement window
        QVERIFY(!processingWindow()->isVisible());
        QVERIFY(first->isVisible());
    }

    // After each run of either calculation, successful or not, the chart shows what the sheets hold.
    void chartFollowsTheCalculations()
    {
        QVERIFY(resultsChart());
        BoxWatchdog boxes;
        typeExample();
        control<QPushButton>(measurementWindow(), "BitBtn6")->click();
        QVERIFY(boxes.boxes().empty());
        QCOMPARE(int(resultsChart()->data().dry().points.size()), 10);
        QVERIFY(resultsChart()->data().dry().mean);
        // No processing yet: the band is the analysis's x̄ ± Δ, with x̄ ± ε inside it.
        QVERIFY(resultsChart()->data().dry().analysed);
        QVERIFY(resultsChart()->data().dry().band);
        QCOMPARE(resultsChart()->data().dry().band->halfWidth, session().analysis()->series[0].bound.delta);
        QCOMPARE(resultsChart()->data().dry().randomBand->halfWidth, session().analysis()->series[0].eps);
        QVERIFY(chartShows(expectedChart()));

        control<QPushButton>(measurementWindow(), "BitBtn9")->click();
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
        QVERIFY(boxes.boxes().empty());
        QVERIFY(resultsChart()->data().dry().band);
        QCOMPARE(resultsChart()->data().dry().band->centre, session().analysis()->series[0].mean);
        QVERIFY(chartShows(expectedChart()));

        // A friction run that stops part way: the chart shows the coefficients it wrote before it stopped.
        sheets::TSheet sheet = session().measurements();
        for (int r = 1; r <= 20; ++r)
            sheet.setCell(9, r, "");
        sheet.setCell(2, 4, "x");
        loadMeasurements(sheet);
        control<QPushButton>(measurementWindow(), "BitBtn6")->click();
        QCOMPARE(int(boxes.boxes().size()), 1);
        QCOMPARE(int(resultsChart()->data().dry().points.size()), 3);
        QVERIFY(chartShows(expectedChart()));

        // Opening the window again re-reads the sheets.
        typeExample();
        resultsChart()->hide();
        control<QAction>(processingWindow(), "chart")->trigger();
        QVERIFY(chartShows(expectedChart()));
        control<QPushButton>(measurementWindow(), "BitBtn6")->click();
        QCOMPARE(int(boxes.boxes().size()), 1);
    }

    // The tool tip of Edit1 gives the results of the last completed run as a lab report states them; a
    // failed run keeps it.
    void toolTipAfterARun()
    {
        BoxWatchdog boxes;
        control<QPushButton>(measurementWindow(), "BitBtn9")->click();
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
        const QString expected = QStringLiteral("Сухая, чистая: x = 0.348 ± 0.006\n"
                                                "Влажная, чистая: x = 0.2009 ± 0.0028\n"
                                                "P ≈ 0.95 (t = 2.3, n = 10)");
        QCOMPARE(control<QLineEdit>(processingWindow(), "Edit1")->toolTip(), expected);

        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2,3"));
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
        QCOMPARE(int(boxes.boxes().size()), 1);
        QCOMPARE(control<QLineEdit>(processingWindow(), "Edit1")->toolTip(), expected);
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
    }

    // The stated results round the exact Δx, as talviro-calc does, not its five-decimal cell: five
    // coefficients at 0.3 − c and five at 0.3 + c with t = 3 give Δx = c exactly, 0.0009451, whose cell
    // "0.00095" would be stated ± 0.0010.
    void statedResultsRoundTheExactValues()
    {
        talviro::LabSession lab([] { return '.'; });
        for (int k = 0; k < 10; ++k)
            for (int first : {1, 11})
                lab.setMeasurementCell(sheets::mcol::Coefficient, first + k,
                                       k % 2 ? "0.3009451" : "0.2990549");
        lab.setMeasurementCell(sheets::mcol::Mean, 5, "0.30000");
        lab.setMeasurementCell(sheets::mcol::Mean, 15, "0.30000");
        lab.setStudentText(QStringLiteral("3"));
        lab.runProcessing();
        QCOMPARE(lab.statedResults(), (QStringList{QStringLiteral("Сухая, чистая: x = 0.3000 ± 0.0009"),
                                                   QStringLiteral("Влажная, чистая: x = 0.3000 ± 0.0009"),
                                                   QStringLiteral("P ≈ 0.99 (t = 3, n = 10)")}));
    }

    // "Отчёт в PDF...": the dialog as set up, a bare name gets ".pdf", the report holds the results with
    // the coefficient of the last completed run, the dialog offers the last name again, a failed write
    // reaches the error box.
    void pdfReportThroughTheDialog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lab.pdf"));
        // The field changed after the run: the report keeps the coefficient the results came from.
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("3.25"));
        QStringList boxes = runReportCommand([&](QFileDialog *dialog) {
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Отчёт PDF (*.pdf)")});
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            acceptName(dialog, dir.filePath(QStringLiteral("lab")));
        });
        QCOMPARE(boxes, QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        const QString text = pdfText(path);
        for (const char *expected : {"0.348 ± 0.006", "0.2009 ± 0.0028", "0.34839", "0.20087", "2.3"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains(QStringLiteral("3.25")));
        // Where the report went, said without stopping the work, with a button that opens it.
        auto *written = processingWindow()->findChild<QMessageBox *>(QStringLiteral("reportWritten"));
        QVERIFY(written);
        QVERIFY(written->isVisible());
        QVERIFY(!written->isModal());
        QCOMPARE(written->text(), QStringLiteral("Отчёт записан в файл «%1».").arg(path));
        QVERIFY(written->findChild<QPushButton *>(QStringLiteral("openReport")));
        written->close();

        boxes = runReportCommand([&](QFileDialog *dialog) {
            QCOMPARE(dialog->selectedFiles().value(0), path);
            dialog->reject();
        });
        QCOMPARE(boxes, QStringList());

        const QString missing = dir.filePath(QStringLiteral("no-such-folder/lab.pdf"));
        boxes = runReportCommand([&](QFileDialog *dialog) { acceptName(dialog, missing); });
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("lab.pdf")), qPrintable(boxes[0]));
        QVERIFY(!QFile::exists(missing));
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
    }
};

TALVIRO_UI_TEST_MAIN(TestResultsWiring, "C")
#include "test_results_wiring.moc"
