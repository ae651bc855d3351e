// The analysis window: opened from the processing window, it follows the session and shows the worked
// example's analysis with the locale's separator; the choices it takes are the session's; a limit that is
// not a number is named and changes nothing; leaving out an experiment that is no suspect asks first;
// "Подставить t" writes the Student coefficient for the processing.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "tests/windows/modal_watch.h"
#include "tests/windows/ui_fixture.h"
#include "windows/forms/analysis_window.h"
#include "windows/session/lab_session.h"

using namespace ui_test;

namespace {

talviro::AnalysisWindow *analysis()
{
    return &windowSet().analysisWindow();
}

QString statistics(const char *series)
{
    return control<QLabel>(analysis(), series)->text();
}

void typeLimit(const char *name, const QString &text)
{
    QLineEdit *field = control<QLineEdit>(analysis(), name);
    field->setText(text);
    emit field->editingFinished();
}

} // namespace

class TestAnalysisWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }

    // Nothing computed yet: the window says why there is no analysis.
    void beforeTheCalculation()
    {
        control<QAction>(processingWindow(), "analysis")->trigger();
        QVERIFY(analysis()->isVisible() && analysis()->isWindow());
        QCOMPARE(analysis()->windowTitle(), QStringLiteral("Анализ результатов"));
        QVERIFY(control<QLabel>(analysis(), "analysisFailure")
                    ->text()
                    .startsWith(QStringLiteral("Анализ невозможен:")));
        // The window shows the session's analysis, which keeps why it could not run.
        QVERIFY(!session().analysis());
        QVERIFY(!session().analysisFailure().isEmpty());
        QCOMPARE(control<QLabel>(analysis(), "analysisFailure")->text(),
                 QStringLiteral("Анализ невозможен: %1").arg(session().analysisFailure()));
    }

    // The session makes the analysis afresh after a calculation and each change of the choices, and
    // says so each time; editing a cell alone changes nothing until the next calculation.
    void theSessionOwnsTheAnalysis()
    {
        loadExample(',');
        QSignalSpy changed(&session(), &talviro::LabSession::analysisChanged);
        session().computeFriction();
        QCOMPARE(changed.count(), 1);
        QVERIFY(session().analysis());
        QVERIFY(session().analysisFailure().isEmpty());
        const double mean = session().analysis()->series[0].mean;

        sheets::AnalysisChoices choices = session().choices();
        choices.confidence = 0.99;
        session().setChoices(choices);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(session().analysis()->confidence, 0.99);

        session().setMeasurementCell(9, 1, "x");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(session().analysis()->series[0].mean, mean);
        session().computeFriction(); // writes the coefficient again
        QCOMPARE(changed.count(), 3);

        choices.confidence.reset();
        session().setChoices(choices);
    }

    // The worked example, P = 0,95: first the random error alone, then with ΔD1 = ΔD2 = 0,5 the reading
    // error dominates.
    void workedExample()
    {
        loadExample(',');
        session().computeFriction();
        QVERIFY(control<QLabel>(analysis(), "analysisFailure")->text().isEmpty());
        const QString dry = statistics("dryStatistics");
        for (const char *part :
             {"x̄ = Σxᵢ/n = 3,48394/10 = 0,34839", "= 0,0078648", "S_x̄ = S/√n = 0,0078648/√10 = 0,0024871",
              "ε = t(P; n − 1)·S_x̄ = 2,2622 · 0,0024871 = 0,0056263", "G_max = (x_max − x̄)/S = 1,585",
              "G_T(10; 0,05) = 2,290\nподозрительных опытов нет", "Погрешность средств измерений не учтена: Θ = 0"})
            QVERIFY2(dry.contains(QString::fromUtf8(part)), part);
        QCOMPARE(control<QTableWidget>(analysis(), "dryExperiments")->item(0, 0)->text(),
                 QStringLiteral("0,34988"));

        typeLimit("limitD1", QStringLiteral("0,5"));
        typeLimit("limitD2", QStringLiteral("0,5"));
        QCOMPARE(session().choices().instrumentError[0], std::optional<double>(0.5));
        QVERIFY(session().isModified());
        const QString bound = statistics("dryStatistics");
        for (const char *part :
             {"θ_D1 = |∂x/∂D1|·ΔD1 = 0,039840 · 0,5 = 0,019920", "= 0,0059565", "= 0,022871",
              "Θ/S_x̄ = 0,022871/0,0024871 = 9,2", "Θ/S_x̄ > 8: случайной погрешностью пренебрегают",
              "x = 0,348 ± 0,023, P = 0,95", "результат ограничен погрешностью отсчёта D1"})
            QVERIFY2(bound.contains(QString::fromUtf8(part)), part);
        QCOMPARE(control<QLabel>(analysis(), "dryResult")->text(),
                 QStringLiteral("Результат: x = 0,348 ± 0,023, P = 0,95"));
        QVERIFY(statistics("wetStatistics").contains(QStringLiteral("= 0,011523")));
        QVERIFY(control<QLabel>(analysis(), "comparison")->text().contains(QStringLiteral("изменяет")));

        // Every worked line can be read: the lines are as high as their wrapped text, and scroll.
        analysis()->show();
        QLabel *lines = control<QLabel>(analysis(), "dryStatistics");
        QTRY_VERIFY(lines->isVisible() && lines->height() >= lines->heightForWidth(lines->width()));
        QVERIFY(qobject_cast<QScrollArea *>(lines->parentWidget()->parentWidget()));
        analysis()->hide();
    }

    // A limit that is not a non-negative number is named under the fields; the choice stays as it was.
    void badLimitChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not a number") << "abc";
        QTest::newRow("negative") << "-0,1";
        QTest::newRow("point in a comma locale") << "0.1";
    }
    void badLimitChangesNothing()
    {
        QFETCH(QString, text);
        const sheets::AnalysisChoices before = session().choices();
        typeLimit("limitl1", text);
        QCOMPARE(
            control<QLabel>(analysis(), "choiceError")->text(),
            QStringLiteral("Предел погрешности l1 должен быть неотрицательным числом, а не «%1».").arg(text));
        QVERIFY(session().choices() == before);
        typeLimit("limitl1", QString());
        QVERIFY(control<QLabel>(analysis(), "choiceError")->text().isEmpty());
    }

    // P = 0,99 changes t, and "Подставить t" writes t(P; 9) into the processing window's field.
    void confidenceAndStudentCoefficient()
    {
        control<QComboBox>(analysis(), "confidence")->setCurrentIndex(2);
        QCOMPARE(session().choices().confidence, std::optional<double>(0.99));
        QVERIFY(statistics("dryStatistics").contains(QStringLiteral("ε = t(P; n − 1)·S_x̄ = 3,2498 · ")));
        control<QPushButton>(analysis(), "insertStudent")->click();
        QCOMPARE(control<QLineEdit>(processingWindow(), "Edit1")->text(), QStringLiteral("3,250"));
        control<QComboBox>(analysis(), "confidence")->setCurrentIndex(1);
    }

    // An experiment that is no suspect is left out only after "Да"; the series is then one shorter.
    void excludingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }
    void excludingAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, excluded);
        ModalWatchdog watchdog;
        QString question;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            question = box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        control<QTableWidget>(analysis(), "dryExperiments")->item(4, 2)->setCheckState(Qt::Checked);
        QTRY_VERIFY(!question.isEmpty());
        QCOMPARE(question,
                 QStringLiteral("Опыт 5 серии «Сухая, чистая» не отмечен как промах. Всё равно исключить "
                                "его из анализа?"));
        QCOMPARE(session().choices().excludedRows == std::vector<int>{5}, excluded);
        QCOMPARE(control<QTableWidget>(analysis(), "dryExperiments")->item(4, 2)->checkState(),
                 excluded ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(statistics("dryStatistics").contains(QStringLiteral("n = 9 (исключён опыт 5)")), excluded);
        // The excluded experiment stays in the table, greyed, and says why it is left out.
        QTableWidgetItem *mark = control<QTableWidget>(analysis(), "dryExperiments")->item(4, 1);
        QCOMPARE(mark->text(), excluded ? QStringLiteral("исключён") : QString());
        QCOMPARE(mark->foreground().color() == QColor(Qt::gray), excluded);
        QCOMPARE(control<QLabel>(analysis(), "dryExclusions")->text().startsWith(QStringLiteral("Опыт 5 исключён")),
                 excluded);
        QCOMPARE(mark->toolTip().startsWith(QStringLiteral("Опыт 5 исключён")), excluded);
        QCOMPARE(session().measurements().cell(9, 5), std::string("0,36086")); // the sheet keeps it
        QVERIFY(!watchdog.fired());
    }

    // Esc closes the window from whatever control has the keyboard; one that uses Esc itself (an open
    // list) takes it first.
    void escapeCloses()
    {
        control<QAction>(processingWindow(), "analysis")->trigger();
        analysis()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(analysis()));
        auto *confidence = control<QComboBox>(analysis(), "confidence");
        confidence->setFocus();
        confidence->showPopup();
        QTRY_VERIFY(confidence->view()->isVisible());
        QTest::keyClick(confidence->view(), Qt::Key_Escape);
        QTRY_VERIFY(!confidence->view()->isVisible());
        QVERIFY(analysis()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!analysis()->isVisible());
    }
};

TALVIRO_UI_TEST_MAIN(TestAnalysisWindow, "ru_RU.UTF-8")
#include "test_analysis_window.moc"
