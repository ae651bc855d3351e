/*
 * Lays out two numbered sections of the report through ReportLayout, both steered by whether
 * texts.analysis holds a value. With an analysis, resultsSection() prints its final statement for
 * each series and analysisSection() prints the steps behind it. Without one, the first falls back
 * to the processing window's figures and the second gives only the reason. Numbers are written
 * with the caller's decimal separator, except those shown as the window's own text.
 */
#include "windows/report/report_results.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "sheets/analysis_description.h"
#include "sheets/analysis_text.h"
#include "sheets/chart_data.h"
#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"
#include "windows/platform/atomic_file.h"
#include "windows/platform/core_text.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/user_error.h"
#include "windows/report/analysis_steps.h"
#include "windows/report/lab_conclusion.h"
#include "windows/report/odf_fonts.h"
#include "windows/report/report_layout.h"
#include "windows/report/report_pdf.h"
#include "windows/report/report_title.h"

namespace talviro {

namespace {
struct ReportResults {
    Q_DECLARE_TR_FUNCTIONS(ReportResults)
};
} // namespace

// The analysis branch returns early, so a report shows either the analysis's results or the
// fallback ones as its main figures. The summary sheet is read only in the fallback.
void resultsSection(ReportLayout &layout, const sheets::TSheet &summary, const LabReportTexts &texts,
                    char sep)
{
    layout.heading(ReportResults::tr("5. Результаты измерений"));
    const QByteArray student = texts.studentText.toUtf8();
    // Stays empty when the typed coefficient does not parse or is not finite. The error is dropped
    // here on purpose of the flow: the fallback branch below tells an empty field from a wrong one
    // by the text itself.
    std::optional<double> t;
    try {
        const double value = static_cast<double>(
            sheets::readNumber(std::string_view(student.constData(), student.size()), sep));
        if (std::isfinite(value))
            t = value;
    } catch (const sheets::CalcError &) {
    }
    // Has a value exactly when t has one; the branch under if (t) dereferences it on that ground.
    std::optional<QString> confidence;
    if (t)
        confidence = QString::fromStdString(sheets::writeConfidence(sheets::confidenceLevel(*t), sep));

    struct Block {
        QString name;
        QString mean, error;
        int middleRow;
    };
    // The order matters: the analysis branch pairs a.series[i] with blocks[i], so both must list
    // the dry series first. The last number is the summary row that holds the block's mean and
    // error.
    const Block blocks[] = {
        {ReportResults::tr("Сухая, чистая"), texts.dryMean, texts.dryError, 5},
        {ReportResults::tr("Влажная, чистая"), texts.wetMean, texts.wetError, 15},
    };
    // One filled text is enough to count as processed; only when both are blank is the series
    // treated as not processed.
    const auto processed = [](const Block &b) { return !(b.mean.trimmed().isEmpty() && b.error.trimmed().isEmpty()); };
    const QString typedT = texts.studentText.trimmed();

    if (texts.analysis) {
        const sheets::Analysis &a = *texts.analysis;
        layout.text(ReportResults::tr("Результат серии — итог анализа результатов (раздел 7): x = x̄ ± Δ, P = %1, "
                                   "где x̄ — среднее опытов в обработке, Δ — доверительная граница погрешности "
                                   "результата: случайной ε и неисключённой систематической (НСП) Θ(P).")
                        .arg(fixedText(a.confidence, 2, sep)),
                    9.5, false, 2.5);
        for (std::size_t i = 0; i < 2; ++i) {
            const sheets::SeriesAnalysis &series = a.series[i];
            layout.text(QStringLiteral("%1: %2").arg(coreText(series.title),
                                                     QString::fromStdString(series.statementText)),
                        10.5, true, 1.0);
            // The figures as the analysis's lines in section 7 show them.
            const sheets::SeriesFigures figures = sheets::seriesFigures(series, a.confidence, a.outlierScreen);
            const auto shown = [sep](const sheets::ShownNumber &n) { return QString::fromStdString(n.text(sep)); };
            QString details = QStringLiteral("n = %1").arg(series.n);
            if (!series.excluded.empty())
                details += QStringLiteral(" (%1)").arg(coreText(sheets::excludedExperiments(series)));
            // The four texts go into one arg() call, so a percent sign inside an inserted text is
            // not taken for a placeholder. A bigTheta of zero is spelt out in words, so that the
            // reader does not take the instruments' error for a computed zero.
            details += ReportResults::tr("; x̄ = %1; ε = %2 — доверительная граница случайной погрешности; %3; "
                                      "Δ = %4")
                           .arg(shown(figures.mean), shown(figures.eps),
                                series.bigTheta > 0.0
                                    ? QStringLiteral("Θ = %1").arg(shown(figures.theta))
                                    : ReportResults::tr("Θ = 0 — погрешность средств измерений не учтена"),
                                shown(figures.delta));
            layout.text(details, 9.0, false, 0.8);
            const Block &b = blocks[i];
            // The window's Δx means something only with the t it was computed for, so this note
            // needs both a processed block and a typed coefficient. Otherwise a small gap keeps
            // the two series apart.
            if (processed(b) && !typedT.isEmpty())
                layout.text(ReportResults::tr("Окно обработки (t = %1, все 10 опытов): Δx = %2 — только случайная "
                                           "погрешность при введённом t, не итоговый результат.")
                                .arg(typedT, b.error.trimmed()),
                            9.0, false, 3.0);
            else
                layout.space(2.0);
        }
        // By the rule this line states, Δ = 0.0234 is shown as 0.023 and x̄ = 0.41273 beside it as
        // 0.413, while Δ = 0.0456 is shown as 0.05 and the same x̄ as 0.41.
        layout.text(ReportResults::tr("Δ округлено до двух значащих цифр, если его первая цифра 1 или 2, иначе до "
                                   "одной; x̄ — до того же разряда."),
                    9.0, false, 4.0);
        return;
    }

    // The failure text is followed directly by another sentence, so it has to bring its own full
    // stop.
    layout.text(ReportResults::tr("Анализ результатов невозможен: %1 Итоговый результат с учётом НСП не определён; "
                               "ниже — результат окна обработки, в нём только случайная погрешность.")
                    .arg(texts.analysisFailure.trimmed()),
                9.5, false, 2.5);
    // Three cases in this order: a number that was read, an empty field, and a text that is not a
    // number. The coefficient is printed as typed, not reformatted, so the report matches what the
    // user entered.
    if (t)
        layout.text(ReportResults::tr("Коэффициент Стьюдента t = %1 (n = 10), доверительная вероятность %2")
                        .arg(typedT, *confidence),
                    10.0, false, 3.0);
    else if (typedT.isEmpty())
        layout.text(
            ReportResults::tr("Коэффициент Стьюдента не введён; доверительная вероятность не определена"), 10.0,
            false, 3.0);
    else
        layout.text(
            ReportResults::tr("Коэффициент Стьюдента: «%1» — не число; доверительная вероятность не определена")
                .arg(texts.studentText),
            10.0, false, 3.0);

    for (const Block &b : blocks) {
        // A series without processing gets one line and the loop goes on, so the other series is
        // still reported.
        if (!processed(b)) {
            layout.text(ReportResults::tr("%1: статистическая обработка не выполнена").arg(b.name), 10.0, true,
                        1.0);
            continue;
        }
        // The rounded result with its P, labelled as the random error alone; the unrounded one, as the
        // processing window shows it, follows for checking.
        const auto statement = sheets::stateResult(summary.cell(sheets::scol::Mean, b.middleRow),
                                                   summary.cell(sheets::scol::Error, b.middleRow), sep);
        // The statement is made from the sheet's cells, while the unrounded line further down uses
        // the window's texts. That line is therefore printed even when no statement could be made.
        if (statement) {
            QString line = ReportResults::tr("%1: %2 (только случайная погрешность)")
                               .arg(b.name, QString::fromStdString(sheets::writeResultStatement(*statement)));
            // The probability is appended only when t was read; otherwise the result stands
            // without one.
            if (confidence)
                line += QStringLiteral(", ") + *confidence;
            layout.text(line, 10.0, true, 1.0);
        } else {
            layout.text(ReportResults::tr("%1: результат не может быть записан — x̄ или Δx не число").arg(b.name),
                        10.0, true, 1.0);
        }
        layout.text(ReportResults::tr("без округления: x̄ = %1; Δx = %2 — доверительная граница случайной "
                                   "погрешности при введённом t")
                        .arg(b.mean.trimmed(), b.error.trimmed()),
                    9.0, false, 3.0);
    }
    layout.text(
        ReportResults::tr("Δx округлено до двух значащих цифр, если его первая цифра 1 или 2, иначе до одной; "
                       "x̄ — до того же разряда."),
        9.0, false, 4.0);
}

// Prints the section's heading in both cases, so number 7, which the results section refers to,
// does not disappear when the analysis fails.
void analysisSection(ReportLayout &layout, const LabReportTexts &texts, char sep)
{
    if (!texts.analysis) {
        layout.heading(ReportResults::tr("7. Анализ результатов"));
        layout.text(ReportResults::tr("Анализ невозможен: %1").arg(texts.analysisFailure), 10.0);
        return;
    }
    layout.heading(ReportResults::tr("7. Анализ результатов (ГОСТ Р 8.736-2011), P = %1")
                       .arg(fixedText(texts.analysis->confidence, 2, sep)));
    // analysisSteps() decides the content and the order of the lines; the kind only picks type
    // size, weight and spacing here. The switch has no default, so a kind added to ReportLine
    // prints nothing until it gets a case.
    for (const ReportLine &line : analysisSteps(*texts.analysis, sep)) {
        switch (line.kind) {
        case ReportLine::Kind::Heading:
            // Extra space above a heading sets its group of steps off from the one before.
            layout.space(1.5);
            layout.text(line.text, 10.5, true, 1.2);
            break;
        case ReportLine::Kind::Step:
            layout.text(line.text, 8.5, false, 0.6);
            break;
        case ReportLine::Kind::Statement:
            layout.text(line.text, 9.5, true, 1.2);
            break;
        case ReportLine::Kind::Remark:
            layout.text(line.text, 8.5, false, 0.8);
            break;
        }
    }
}

} // namespace talviro
