/*
 * Renders the outcome of analysing one document, either as indented text for a reader or as JSON
 * for a program. Both forms take the same outcome, which carries a failure or an analysis, but
 * they treat a failure differently: the text stops after the error line, while the JSON still
 * writes its whole set of top-level keys, with null or an empty array where there is no result.
 * The JSON fields are written by a function of their own that works inside an object the caller
 * has opened, and the single-document form merely wraps it.
 */
#include "cli/analysis_report.h"

#include <cmath>
#include <vector>

#include "cli/core_text.h"
#include "cli/json_writer.h"
#include "cli/translation.h"
#include "sheets/analysis_description.h"
#include "sheets/analysis_text.h"
#include "sheets/number_text.h"

namespace cli {

namespace {

struct DetailLine {
    const char *label;
    // A pointer to member, so one loop can test and print whichever field a row of the table
    // names.
    std::string sheets::WorkDetails::*field;
};
// The order here is the order of the printed lines. Labels are only marked with N_ because a
// constexpr table is built before a language can be chosen; the lookup happens through _() at
// printing. The record book, e-mail and report date are absent here and appear only in the JSON.
constexpr DetailLine kDetails[] = {
    {N_("Студент"), &sheets::WorkDetails::student},     {N_("Группа"), &sheets::WorkDetails::group},
    {N_("Преподаватель"), &sheets::WorkDetails::teacher}, {N_("Дата опыта"), &sheets::WorkDetails::date},
    {N_("Вариант"), &sheets::WorkDetails::variant},
};

void printLines(std::ostream &out, const std::vector<sheets::AnalysisLine> &lines, char sep)
{
    // Headings are indented by two spaces and other lines by four, which puts them level with the
    // "n = " line of a series.
    for (const sheets::AnalysisLine &line : lines)
        out << (sheets::lineRole(line.code) == sheets::LineRole::Heading ? "  " : "    ")
            << coreText(sheets::lineMessage(line, sep)) << '\n';
}

// These keys are part of the JSON format, so they stay untranslated. The switch has no default,
// which lets a compiler warn about an enumerator added later; the final return covers a value
// outside the enumeration.
const char *thetaMethodKey(sheets::ThetaMethod method)
{
    switch (method) {
    case sheets::ThetaMethod::None: return "none";
    case sheets::ThetaMethod::Single: return "single";
    case sheets::ThetaMethod::Factor: return "factor";
    case sheets::ThetaMethod::Quantile: return "quantile";
    case sheets::ThetaMethod::Sum: return "sum";
    }
    return "none";
}

void writeSeries(JsonWriter &json, const sheets::SeriesAnalysis &s)
{
    // Writes only the array, so the key must already have been written by the caller.
    const auto rows = [&json](const std::vector<int> &list) {
        json.beginArray();
        for (int row : list)
            json.value(row);
        json.endArray();
    };
    json.beginObject();
    json.key("name").value(coreText(s.title));
    json.key("n").value(static_cast<int>(s.n));
    json.key("x").beginArray();
    for (double x : s.x)
        json.value(x);
    json.endArray();
    json.key("excluded");
    rows(s.excluded);
    json.key("exclusions").beginArray();
    for (const sheets::Exclusion &e : s.exclusions) {
        json.beginObject();
        json.key("row").value(e.row);
        json.key("reason").value(e.reason == sheets::ExclusionReason::GrossError ? "gross_error" : "no_gross_error");
        json.key("g");
        // The key is already out, so a value has to follow in either case: null stands for a
        // statistic that is not there.
        e.g ? json.value(*e.g) : json.null();
        json.key("critical").value(e.critical);
        json.key("step").value(e.step);
        json.endObject();
    }
    json.endArray();
    json.key("mean").value(s.mean);
    json.key("s").value(s.s);
    json.key("s_mean").value(s.sMean);
    json.key("t").value(s.t);
    json.key("eps").value(s.eps);
    json.key("grubbs").beginObject();
    json.key("g_max");
    s.gMax ? json.value(*s.gMax) : json.null();
    json.key("g_min");
    s.gMin ? json.value(*s.gMin) : json.null();
    json.key("critical").value(s.grubbsCritical);
    json.key("suspects");
    rows(s.suspects);
    json.endObject();
    json.key("theta").beginObject();
    // Names and values are paired by index, so kQuantityNames must keep the order of theta and be
    // at least as long.
    for (std::size_t q = 0; q < s.theta.size(); ++q)
        json.key(sheets::kQuantityNames[q]).value(s.theta[q]);
    json.endObject();
    // Differs from the "theta" object above only by its capital letter; a reader that ignores case
    // would confuse the two.
    json.key("Theta").value(s.bigTheta);
    json.key("Theta_method").value(thetaMethodKey(s.instrument.method));
    json.key("m").value(s.instrument.m);
    json.key("k").value(s.instrument.factor);
    json.key("theta_sum").value(s.instrument.sum);
    json.key("s_theta").value(s.instrument.sTheta);
    json.key("r").value(s.bound.ratio);
    json.key("rule").value(sheets::boundRuleName(s.bound.rule));
    json.key("delta").value(s.bound.delta);
    json.key("relative_error").value(s.relativeError);
    json.key("statement").value(s.statementText);
    json.key("notes").beginArray();
    for (const sheets::CodedText &note : s.notes)
        json.value(coreText(note));
    json.endArray();
    // Runs parallel to "notes": the code at an index belongs to the text at the same index.
    json.key("note_codes").beginArray();
    for (const sheets::CodedText &note : s.notes)
        json.value(messageCode(note));
    json.endArray();
    json.key("name_code").value(sheets::textCodeName(s.title.code));
    json.endObject();
}

} // namespace

void printAnalysisText(std::ostream &out, const std::string &file, const std::string &department,
                       const sheets::WorkDetails &details, const AnalysisOutcome &outcome, char sep)
{
    out << file << '\n';
    if (!department.empty())
        out << "  " << formatted(_("Кафедра: %1"), {department}) << '\n';
    for (const DetailLine &line : kDetails)
        if (!(details.*line.field).empty())
            out << "  " << _(line.label) << ": " << details.*line.field << '\n';
    if (outcome.failure) {
        out << "  " << formatted(_("ошибка: %1"), {outcome.failure->message});
        // A negative row means the failure has no position. The column is looked at only when the
        // row is known, so a column alone is not printed.
        if (outcome.failure->row >= 0)
            out << " ("
                << (outcome.failure->column >= 0
                        ? formatted(_("строка %1, столбец %2"),
                                    {std::to_string(outcome.failure->row), std::to_string(outcome.failure->column)})
                        : formatted(_("строка %1"), {std::to_string(outcome.failure->row)}))
                << ')';
        out << '\n';
        return;
    }
    // Reached only without a failure, and then the analysis must be present: it is dereferenced
    // unchecked.
    const sheets::Analysis &a = *outcome.analysis;
    // Rounded rather than truncated, since a product such as 0.29 * 100 falls just below 29 in
    // double. The two digits are then printed apart to put sep between them and the zero: 0.95
    // gives 95, then 9 and 5; 0.9 gives 90 and prints as 0.90. This holds for levels that round to
    // less than 1.00.
    const int hundredths = static_cast<int>(std::lround(a.confidence * 100));
    out << "  P = 0" << sep << hundredths / 10 << hundredths % 10 << '\n';
    for (const sheets::SeriesAnalysis &series : a.series) {
        // A series spans ten table rows, so a first row of 1 is shown as 1–10.
        out << "  " << coreText(series.title) << " ("
            << formatted(_("строки %1–%2"), {std::to_string(series.firstRow), std::to_string(series.firstRow + 9)}) << ")\n";
        // A modifiable copy, because its first line is erased next; the description must therefore
        // never be empty.
        auto lines = sheets::describeSeries(series, a.confidence, a.outlierScreen);
        lines.erase(lines.begin()); // the heading: the series is named above with its rows
        out << "    n = " << series.n;
        if (!series.excluded.empty())
            out << " (" << coreText(sheets::excludedExperiments(series)) << ')';
        out << '\n';
        printLines(out, lines, sep);
    }
    printLines(out, sheets::describeComparison(a), sep);
}

std::string analysisJson(const std::string &file, const std::string &department, const sheets::WorkDetails &details,
                         const AnalysisOutcome &outcome)
{
    JsonWriter json;
    json.beginObject();
    writeAnalysisFields(json, file, department, details, outcome);
    json.endObject();
    return json.text();
}

// Adds keys to an object that is already open and leaves it open, so a caller can put its own
// fields beside these and must close it itself.
void writeAnalysisFields(JsonWriter &json, const std::string &file, const std::string &department,
                         const sheets::WorkDetails &details, const AnalysisOutcome &outcome)
{
    json.key("file").value(file);
    json.key("department").value(department);
    json.key("about").beginObject();
    json.key("student").value(details.student);
    json.key("group").value(details.group);
    json.key("teacher").value(details.teacher);
    json.key("date").value(details.date);
    json.key("variant").value(details.variant);
    json.key("record_book").value(details.recordBook);
    json.key("email").value(details.email);
    json.key("report_date").value(details.reportDate);
    json.endObject();
    json.key("status").value(outcome.failure ? "error" : "ok");
    json.key("error");
    if (const auto &f = outcome.failure) {
        json.beginObject();
        json.key("message").value(f->message);
        json.key("row");
        f->row >= 0 ? json.value(f->row) : json.null();
        json.key("column");
        f->column >= 0 ? json.value(f->column) : json.null();
        json.endObject();
    } else {
        json.null();
    }

    // A null pointer here is what turns every result below into null and "series" into an empty
    // array.
    const sheets::Analysis *a = outcome.analysis ? &*outcome.analysis : nullptr;
    json.key("p");
    a ? json.value(a->confidence) : json.null();
    json.key("outlier_screen");
    a ? json.value(a->outlierScreen) : json.null();
    json.key("series").beginArray();
    if (a)
        for (const sheets::SeriesAnalysis &series : a->series)
            writeSeries(json, series);
    json.endArray();
    json.key("comparison");
    // With an analysis, exactly one of "comparison" and "comparison_note" is filled; without one,
    // both are null.
    if (a && a->comparison) {
        const sheets::SeriesComparison &c = *a->comparison;
        json.beginObject();
        json.key("difference").value(c.difference);
        json.key("se").value(c.se);
        json.key("t").value(c.t);
        json.key("dof").value(c.dof);
        json.key("critical").value(c.critical);
        json.key("ci").beginArray().value(c.ciLow).value(c.ciHigh).endArray();
        json.key("significant").value(c.significant);
        json.key("f").value(c.f);
        json.key("f_critical").value(c.fCritical);
        json.key("variances_differ").value(c.variancesDiffer);
        json.key("sentence").value(coreText(c.sentence));
        json.key("sentence_codes").beginArray();
        // Takes the codes of the sentence's arguments, not the code of the sentence itself.
        for (const sheets::CodedText &part : c.sentence.args)
            json.value(messageCode(part));
        json.endArray();
        json.endObject();
    } else {
        json.null();
    }
    json.key("comparison_note");
    // Parsed as (a && !a->comparison) ? ... : ..., so the pointer is tested before it is used.
    a && !a->comparison ? json.value(coreText(a->comparisonSentence)) : json.null();
    json.key("comparison_note_code");
    a && !a->comparison ? json.value(messageCode(a->comparisonSentence)) : json.null();
    // The codes of the texts above, the same in every language; added last, after the fields they name.
    json.key("error_code");
    // Null both when nothing failed and when the failure carries no code, so "status" is the field
    // that tells success from failure.
    outcome.failure && !outcome.failure->code.empty() ? json.value(outcome.failure->code) : json.null();
}

} // namespace cli
