// The results chart window: what its series hold after real runs of the calculations, its empty state,
// and saving the picture.
#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <stdexcept>

#include "sheets/document.h"
#include "tests/windows/modal_watch.h"
#include "tests/windows/user_message.h"
#include "tests/windows/worked_sheets.h"
#include "windows/chart/results_chart.h"
#include "windows/session/lab_session.h"
#include "windows/widgets/window_fonts.h"

namespace {

const double kDry[10] = {0.34988, 0.34606, 0.35418, 0.33632, 0.36086,
                         0.34160, 0.35779, 0.34988, 0.34777, 0.33960};
const double kWet[10] = {0.19927, 0.19715, 0.20104, 0.20321, 0.19927,
                         0.20593, 0.19753, 0.19548, 0.20254, 0.20732};

template <typename T>
T *seriesNamed(const talviro::ResultsChart &window, const char *name)
{
    for (QAbstractSeries *series : window.chart()->series())
        if (series->objectName() == QLatin1String(name))
            return qobject_cast<T *>(series);
    return nullptr;
}

QList<QPointF> expectedPoints(const double (&values)[10])
{
    QList<QPointF> points;
    for (int i = 0; i < 10; ++i)
        points.append(QPointF(i + 1, values[i]));
    return points;
}

// A horizontal line across the plot at y.
void verifyLevel(const QXYSeries *series, double y)
{
    QVERIFY(series);
    const QList<QPointF> points = series->points();
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[0], QPointF(0.5, y));
    QCOMPARE(points[1], QPointF(10.5, y));
}

QStringList visibleLegend(const QChart *chart)
{
    QStringList names;
    for (QLegendMarker *marker : chart->legend()->markers())
        if (marker->isVisible())
            names.append(marker->label());
    return names;
}

// How many pixels of the image are close to the colour.
int pixelsNear(const QImage &image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - color.red()) < 12 && qAbs(c.green() - color.green()) < 12 &&
                qAbs(c.blue() - color.blue()) < 12)
                ++count;
        }
    return count;
}

} // namespace

class TestResultsChart : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data()
    {
        QTest::addColumn<char>("sep");
        QTest::newRow("point") << '.';
        QTest::newRow("comma") << ',';
    }

    void workedExample()
    {
        QFETCH(char, sep);
        worked::Sheets sheets(sep);
        QVERIFY(sheets.runBoth());
        talviro::ResultsChart window;
        window.show(); // legend markers count as visible only on screen
        window.refresh(sheets.measurement, sheets.summary, sep);

        QVERIFY(window.hasResults());
        QCOMPARE(window.windowTitle(), QStringLiteral("График"));
        QCOMPARE(window.chart()->series().size(), 6);
        auto *dry = seriesNamed<QScatterSeries>(window, "dryPoints");
        auto *wet = seriesNamed<QScatterSeries>(window, "wetPoints");
        QVERIFY(dry && wet);
        QCOMPARE(dry->points(), expectedPoints(kDry));
        QCOMPARE(wet->points(), expectedPoints(kWet));
        verifyLevel(seriesNamed<QLineSeries>(window, "dryMean"), 0.34839);
        verifyLevel(seriesNamed<QLineSeries>(window, "wetMean"), 0.20087);
        auto *dryBand = seriesNamed<QAreaSeries>(window, "dryBand");
        auto *wetBand = seriesNamed<QAreaSeries>(window, "wetBand");
        QVERIFY(dryBand && wetBand);
        verifyLevel(dryBand->upperSeries(), 0.34839 + 0.00572);
        verifyLevel(dryBand->lowerSeries(), 0.34839 - 0.00572);
        verifyLevel(wetBand->upperSeries(), 0.20087 + 0.00281);
        verifyLevel(wetBand->lowerSeries(), 0.20087 - 0.00281);

        QCOMPARE(visibleLegend(window.chart()), (QStringList{"Сухая, чистая", "Влажная, чистая"}));
        const auto *x = qobject_cast<QValueAxis *>(window.chart()->axes(Qt::Horizontal).value(0));
        auto *y = qobject_cast<QCategoryAxis *>(window.chart()->axes(Qt::Vertical).value(0));
        QVERIFY(x && y);
        QCOMPARE(x->titleText(), QStringLiteral("Номер опыта"));
        QCOMPARE(y->titleText(), QStringLiteral("Коэффициент трения x"));
        // Every value plotted lies within the y axis, whose labels carry the user's separator.
        QVERIFY(y->min() < 0.20087 - 0.00281 && y->max() > 0.36086);
        const QChar other = sep == '.' ? QLatin1Char(',') : QLatin1Char('.');
        for (const QString &label : y->categoriesLabels()) {
            QVERIFY2(label.contains(QLatin1Char(sep)) && !label.contains(other), qPrintable(label));
        }
        QVERIFY(!window.noResultsLabel()->isVisibleTo(&window));
        QVERIFY(window.saveButton()->isEnabled());
    }

    // The title's xᵢ and x̄ are drawn from a font that has them, also under the program's window font,
    // which takes no glyph from another family.
    void titleSymbolsHaveGlyphs()
    {
        const QFont before = QApplication::font();
        talviro::installFontSubstitutions();
        QApplication::setFont(talviro::sansFont(talviro::kHeight8pt));
        talviro::ResultsChart window;
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        window.refresh(sheets.measurement, sheets.summary, '.');
        const QFontMetrics metrics(window.chart()->titleFont());
        QApplication::setFont(before);
        for (const char32_t symbol : {U'ᵢ', U'\u0304', U'Δ', U'±', U'—'})
            QVERIFY2(metrics.inFontUcs4(symbol), qPrintable(QString::number(symbol, 16)));
    }

    void noResults()
    {
        talviro::ResultsChart window;
        window.show();
        QVERIFY(!window.hasResults());
        QVERIFY(window.noResultsLabel()->isVisible());
        QVERIFY(!window.chartView()->isVisible());
        QCOMPARE(window.noResultsLabel()->text(), QString::fromUtf8(talviro::kNoResultsText));
        QVERIFY(!window.saveButton()->isEnabled());

        // Readings typed but nothing calculated: still nothing to plot.
        worked::Sheets sheets('.');
        window.refresh(sheets.measurement, sheets.summary, '.');
        QVERIFY(window.noResultsLabel()->isVisible());
        QVERIFY(window.chart()->series().isEmpty());

        // A run brings the chart in; emptied sheets take it out again.
        QVERIFY(sheets.runBoth());
        window.refresh(sheets.measurement, sheets.summary, '.');
        QVERIFY(window.chartView()->isVisible());
        worked::Sheets empty('.', 0);
        window.refresh(empty.measurement, empty.summary, '.');
        QVERIFY(window.noResultsLabel()->isVisible());
        QVERIFY(window.chart()->series().isEmpty());
    }

    // Only the dry block typed: both calculations fail, the dry coefficients stand alone.
    void halfFilledSheet()
    {
        worked::Sheets sheets('.', 10);
        QVERIFY(!sheets.runBoth());
        talviro::ResultsChart window;
        window.show();
        window.refresh(sheets.measurement, sheets.summary, '.');
        QVERIFY(window.hasResults());
        QCOMPARE(window.chart()->series().size(), 1);
        auto *dry = seriesNamed<QScatterSeries>(window, "dryPoints");
        QVERIFY(dry);
        QCOMPARE(dry->points(), expectedPoints(kDry));
        QCOMPARE(visibleLegend(window.chart()), QStringList{"Сухая, чистая"});
    }

    // A processing run failing at the wet block after a good run: the points of a coefficient typed over
    // are left out (not drawn at zero), the wet block loses mean and band.
    void afterFailedRun()
    {
        worked::Sheets sheets(',');
        QVERIFY(sheets.runBoth());
        sheets.measurement.setCell(sheets::mcol::Coefficient, 3, "нет");
        sheets.measurement.setCell(sheets::mcol::Mean, 15, "");
        QVERIFY(!sheets.runProcessingQuietly());
        talviro::ResultsChart window;
        window.refresh(sheets.measurement, sheets.summary, ',');

        QList<QPointF> dry = expectedPoints(kDry);
        dry.removeAt(2);
        QCOMPARE(seriesNamed<QScatterSeries>(window, "dryPoints")->points(), dry);
        QCOMPARE(seriesNamed<QScatterSeries>(window, "wetPoints")->points(), expectedPoints(kWet));
        verifyLevel(seriesNamed<QLineSeries>(window, "dryMean"), 0.34839);
        QVERIFY(seriesNamed<QAreaSeries>(window, "dryBand"));
        QVERIFY(!seriesNamed<QLineSeries>(window, "wetMean"));
        QVERIFY(!seriesNamed<QAreaSeries>(window, "wetBand"));
    }

    // With the analysis laid over it, the band is the result x̄ ± Δ with x̄ ± ε inside it, the mean that
    // of the experiments in use, and an excluded experiment a hollow marker of its own.
    void analysisLaidOver()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        sheets::AnalysisChoices choices;
        choices.excludedRows = {5};
        choices.instrumentError[0] = 0.5;
        const sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, choices, '.');
        const sheets::SeriesAnalysis &dry = analysis.series[0];
        talviro::ResultsChart window;
        window.show();
        window.refresh(sheets.measurement, sheets.summary, &analysis, '.');

        verifyLevel(seriesNamed<QLineSeries>(window, "dryMean"), dry.mean);
        auto *band = seriesNamed<QAreaSeries>(window, "dryBand");
        auto *random = seriesNamed<QAreaSeries>(window, "dryRandomBand");
        QVERIFY(band && random);
        verifyLevel(band->upperSeries(), dry.mean + dry.bound.delta);
        verifyLevel(band->lowerSeries(), dry.mean - dry.bound.delta);
        verifyLevel(random->upperSeries(), dry.mean + dry.eps);
        verifyLevel(random->lowerSeries(), dry.mean - dry.eps);
        QVERIFY(window.chart()->title().contains(QStringLiteral("полоса — x̄ ± Δ")));
        QVERIFY(window.chart()->title().contains(QStringLiteral("x̄ ± ε (случайная погрешность)")));

        auto *inUse = seriesNamed<QScatterSeries>(window, "dryPoints");
        auto *left = seriesNamed<QScatterSeries>(window, "dryExcluded");
        QVERIFY(inUse && left);
        QCOMPARE(inUse->points().size(), 9);
        QCOMPARE(left->points(), (QList<QPointF>{QPointF(5, kDry[4])}));
        QCOMPARE(left->color(), QColor(Qt::white)); // hollow: the fill is the plot's, the ring the series'
        QVERIFY(left->borderColor() != QColor(Qt::white));
        QVERIFY(!seriesNamed<QScatterSeries>(window, "wetExcluded"));
        QVERIFY(visibleLegend(window.chart()).contains(QStringLiteral("Сухая, чистая: исключённые")));

        // Without the analysis, the band is the processing's, named as the random error alone.
        window.refresh(sheets.measurement, sheets.summary, '.');
        QVERIFY(!seriesNamed<QAreaSeries>(window, "dryRandomBand"));
        QVERIFY(window.chart()->title().contains(QStringLiteral("только случайная погрешность")));
    }

    // The window follows the session: each calculation and every showing re-read its sheets, with the
    // separator of the moment.
    void followsTheSession()
    {
        const worked::Sheets typed(',');
        char separator = ',';
        talviro::LabSession session([&separator] { return separator; });
        talviro::ResultsChart window;
        window.follow(&session);
        QVERIFY(!window.hasResults());

        session.restore(sheets::saveDocument(typed.measurement), QStringLiteral("2,3"));
        session.computeFriction();
        session.runProcessing();
        window.show();
        QVERIFY(window.hasResults());
        QCOMPARE(seriesNamed<QScatterSeries>(window, "wetPoints")->points(), expectedPoints(kWet));

        session.setMeasurementCell(sheets::mcol::Coefficient, 12, ""); // no calculation: not followed
        QCOMPARE(seriesNamed<QScatterSeries>(window, "wetPoints")->points().size(), 10);
        window.hide();
        window.show();
        QCOMPARE(seriesNamed<QScatterSeries>(window, "wetPoints")->points().size(), 9);

        separator = '.'; // texts with a comma do not read with a point
        window.refresh();
        QVERIFY(!window.hasResults());
    }

    // Texts that convert to extreme values still give a chart with an axis over them, and never hang.
    void extremeValues_data()
    {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("error");
        QTest::newRow("both ends of the double range")
            << QStringList{"1E308", "-1.7E308", "1E-300"} << "0.00572";
        QTest::newRow("a huge band") << QStringList{"0.3"} << "1.7E308";
        QTest::newRow("far from zero, close together")
            << QStringList{"12345678901.00001", "12345678901.00002"} << "0.00001";
        QTest::newRow("denormal") << QStringList{"4E-320", "5E-320"} << "0";
    }

    void extremeValues()
    {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, error);
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        for (int i = 0; i < coefficients.size(); ++i)
            sheets.measurement.setCell(sheets::mcol::Coefficient, 1 + i, coefficients[i].toStdString());
        sheets.summary.setCell(sheets::scol::Error, 5, error.toStdString());
        talviro::ResultsChart window;
        window.refresh(sheets.measurement, sheets.summary, '.');
        QCOMPARE(seriesNamed<QScatterSeries>(window, "dryPoints")->points().size(), 10);
        auto *y = qobject_cast<QCategoryAxis *>(window.chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y && !y->categoriesLabels().isEmpty());
        QVERIFY(y->min() <= y->max());
        QTemporaryDir dir;
        window.saveImage(dir.filePath("extreme.png"), QSize(320, 200));
    }

    void savePng()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::ResultsChart window;
        window.refresh(sheets.measurement, sheets.summary, '.');
        QTemporaryDir dir;
        const QString path = dir.filePath("график.PNG");
        window.saveImage(path);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(8).startsWith("\x89PNG"));
        const QImage image(path);
        QCOMPARE(image.size(), talviro::ResultsChart::kImageSize);
        // Both blocks' points are drawn in their colours; the picture is not blank.
        QVERIFY(pixelsNear(image, QColor(0xc0, 0x50, 0x0a)) > 200);
        QVERIFY(pixelsNear(image, QColor(0x1f, 0x6f, 0xb4)) > 200);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"график.PNG"}); // no temporary left
    }

    void saveSvg()
    {
        worked::Sheets sheets(',');
        QVERIFY(sheets.runBoth());
        talviro::ResultsChart window;
        window.refresh(sheets.measurement, sheets.summary, ',');
        QTemporaryDir dir;
        const QString path = dir.filePath("chart.svg");
        window.saveImage(path, QSize(640, 400));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("viewBox=\"0 0 640 400\""));
        // Text stays text: the axis titles and legend can be searched in the file.
        QVERIFY(svg.contains("Номер опыта"));
        QVERIFY(svg.contains("Влажная, чистая"));
    }

    // "Сохранить изображение...": the dialog adds the suffix of the chosen kind to a bare name.
    void saveThroughTheDialog()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::ResultsChart window;
        window.refresh(sheets.measurement, sheets.summary, '.');
        window.show();
        QTemporaryDir dir;
        ModalWatchdog watchdog;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->nameFilters().size(), 2);
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // As the user picks "Рисунок SVG (*.svg)" from the list.
            types->setCurrentIndex(1);
            emit types->activated(1);
            emit types->textActivated(types->currentText());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("picture"));
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as the Save button
        });
        window.saveButton()->click();
        QVERIFY(!watchdog.fired());
        QFile file(dir.filePath("picture.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<svg"));
    }

    void saveFailures()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::ResultsChart window;
        window.refresh(sheets.measurement, sheets.summary, '.');
        QTemporaryDir dir;

        const QString jpeg = dir.filePath("chart.jpg");
        QVERIFY(messageOf([&] { window.saveImage(jpeg); }).contains("PNG"));
        QVERIFY(!QFile::exists(jpeg));

        const QString missing = dir.filePath("нет/chart.png");
        const QString message = messageOf([&] { window.saveImage(missing); });
        QVERIFY2(
            message.startsWith(QStringLiteral("Не удалось сохранить изображение в файл «%1»").arg(missing)),
            qPrintable(message));

        // A folder in the way is left as it was.
        QVERIFY(QDir(dir.path()).mkdir("busy.png"));
        QVERIFY(!messageOf([&] { window.saveImage(dir.filePath("busy.png")); }).isEmpty());
        QVERIFY(QFileInfo(dir.filePath("busy.png")).isDir());
    }
};

QTEST_MAIN(TestResultsChart)
#include "test_results_chart.moc"
