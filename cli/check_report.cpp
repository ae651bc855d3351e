#include "cli/check_report.h"

#include <algorithm>
#include <cstdio>

#include "cli/analysis_report.h"
#include "cli/json_writer.h"
#include "sheets/analysis.h"
#include "sheets/utf8.h"

namespace cli {

namespace {

constexpr std::array<const char *, 11> kColumnNames{"№", "состояние ленты", "D1", "D2", "l1", "l2",
                                                    "H", "R",               "a",  "x",  "x̄"};

// What each kind of warning is called in the table and the summary.
const char *flagTitle(sheets::CheckProblem kind)
{
    switch (kind) {
    case sheets::CheckProblem::CopiedReadings: return "те же показания, что в другой работе";
    case sheets::CheckProblem::WorkedExample: return "показания из примера методички";
    case sheets::CheckProblem::UniformReadings: return "равные или равномерные показания";
    case sheets::CheckProblem::LowScatter: return "разброс меньше, чем позволяет шкала";
    case sheets::CheckProblem::SameStudent: return "тот же студент в нескольких работах";
    case sheets::CheckProblem::OutlierKept: return "промах оставлен в серии";
    case sheets::CheckProblem::ExclusionWithoutOutlier: return "опыт исключён без признаков промаха";
    case sheets::CheckProblem::ReportChanged: return "отчёт не сходится с приложенной таблицей";
    case sheets::CheckProblem::NoDocument: return "в отчёте нет таблицы измерений";
    default: return "";
    }
}

std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string &text, std::size_t width)
{
    const std::size_t shown = displayWidth(text);
    return shown >= width ? text : text + std::string(width - shown, ' ');
}

std::string seriesResult(const DocumentCheck &check, int series)
{
    if (!check.analysis.analysis)
        return "—";
    const sheets::ResultStatement &r = check.analysis.analysis->series[static_cast<std::size_t>(series)].statement;
    return r.mean + " ± " + r.error;
}

// The level of the analysis, "0.95", as its statements write it.
std::string levelText(const DocumentCheck &check)
{
    if (!check.analysis.analysis)
        return "—";
    const std::string &statement = check.analysis.analysis->series[0].statementText;
    const std::size_t at = statement.rfind("P = ");
    return at == std::string::npos ? "—" : statement.substr(at + 4);
}

std::string cellText(int row, int column)
{
    std::string text = "в строке " + std::to_string(row);
    if (column >= 0)
        text += ", столбце " + std::to_string(column) + " (" + kColumnNames[static_cast<std::size_t>(column)] + ")";
    return text;
}

void writeStrings(JsonWriter &json, const std::vector<std::string> &texts)
{
    json.beginArray();
    for (const std::string &text : texts)
        json.value(text);
    json.endArray();
}

void writeSeries(JsonWriter &json, int series)
{
    series >= 0 ? json.value(kSeriesNames[static_cast<std::size_t>(series)]) : json.null();
}

} // namespace

std::string statusText(const DocumentCheck &check)
{
    switch (check.status) {
    case CheckStatus::Correct: return "верно";
    case CheckStatus::CalculationError:
        return std::string("ошибка") + (check.row >= 0 ? " " + cellText(check.row, check.column) : "") + ": " +
               check.message;
    case CheckStatus::NotADocument: return "не таблица измерений: " + check.message;
    case CheckStatus::ResultsDiffer: {
        constexpr std::size_t kShownCells = 3;
        std::string text = "результаты не сходятся:";
        for (std::size_t k = 0; k < check.differing.size() && k < kShownCells; ++k) {
            const DifferingCell &cell = check.differing[k];
            text += (k == 0 ? " " : "; ") + cellText(cell.row, cell.column) + " записано «" + sheets::quotedExcerpt(cell.saved) +
                    "», по данным " + cell.computed;
        }
        if (check.differing.size() > kShownCells)
            text += " и ещё " + std::to_string(check.differing.size() - kShownCells);
        return text;
    }
    }
    return "";
}

std::string flagText(const CheckFlag &flag)
{
    std::string text = flagTitle(flag.kind);
    if (flag.series >= 0 || (!flag.detail.empty() && flag.kind != sheets::CheckProblem::WorkedExample)) {
        text += " (";
        if (flag.series >= 0)
            text += std::string(kSeriesNames[static_cast<std::size_t>(flag.series)]) + " серия";
        if (!flag.detail.empty() && flag.kind != sheets::CheckProblem::WorkedExample)
            text += (flag.series >= 0 ? ": " : "") + flag.detail;
        text += ")";
    }
    for (std::size_t k = 0; k < flag.files.size(); ++k)
        text += (k == 0 ? " — " : ", ") + flag.files[k];
    return text;
}

std::string tableHeader()
{
    return padded("Студент", 28) + "  " + padded("Группа", 10) + "  " + padded("Сухая, x̄ ± Δ", 18) + "  " +
           padded("Влажная, x̄ ± Δ", 18) + "  " + padded("P", 4) + "  Результат проверки";
}

std::string tableLine(const DocumentCheck &check)
{
    const std::string who = check.details.student.empty() ? check.file : check.details.student;
    std::string line = padded(terminalSafe(who), 28) + "  " + padded(terminalSafe(check.details.group), 10) + "  " +
                       padded(seriesResult(check, 0), 18) + "  " + padded(seriesResult(check, 1), 18) + "  " +
                       padded(levelText(check), 4) + "  " + terminalSafe(statusText(check));
    for (std::size_t k = 0; k < check.flags.size(); ++k)
        line += (k == 0 ? " — предупреждения: " : "; ") + terminalSafe(flagText(check.flags[k]));
    if (!check.details.student.empty())
        line += "  [" + terminalSafe(check.file) + "]";
    return line;
}

std::string checkJson(const DocumentCheck &check, const std::string &department)
{
    JsonWriter json;
    json.beginObject();
    writeAnalysisFields(json, check.file, department, check.details, check.analysis);
    json.key("check").value(checkStatusName(check.status));
    json.key("check_details");
    switch (check.status) {
    case CheckStatus::Correct: json.null(); break;
    case CheckStatus::CalculationError:
    case CheckStatus::NotADocument:
        json.beginObject();
        json.key("message").value(check.message);
        if (check.status == CheckStatus::NotADocument) {
            json.key("line").value(check.row);
        } else {
            json.key("row");
            check.row >= 0 ? json.value(check.row) : json.null();
            json.key("column");
            check.column >= 0 ? json.value(check.column) : json.null();
        }
        json.endObject();
        break;
    case CheckStatus::ResultsDiffer:
        json.beginObject().key("cells").beginArray();
        for (const DifferingCell &cell : check.differing) {
            json.beginObject();
            json.key("row").value(cell.row);
            json.key("column").value(cell.column);
            json.key("saved").value(cell.saved);
            json.key("computed").value(cell.computed);
            json.endObject();
        }
        json.endArray().endObject();
        break;
    }
    json.key("flags").beginArray();
    for (const CheckFlag &flag : check.flags) {
        json.beginObject();
        json.key("kind").value(sheets::kCheckProblemNames[static_cast<std::size_t>(flag.kind)]);
        json.key("series");
        writeSeries(json, flag.series);
        json.key("text").value(flagText(flag));
        json.key("files");
        writeStrings(json, flag.files);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

void BatchSummary::add(const DocumentCheck &check)
{
    ++documents;
    ++statuses[static_cast<std::size_t>(check.status)];
    if (check.status == CheckStatus::Correct && check.flags.empty())
        ++unflaggedCorrect;
    std::array<bool, sheets::kCheckProblemCount> counted{};
    for (const CheckFlag &flag : check.flags) {
        const auto kind = static_cast<std::size_t>(flag.kind);
        if (!counted[kind])
            ++flagged[kind];
        counted[kind] = true;
        // A warning across documents is listed once, by the first of its documents.
        if (!flag.files.empty() && !flag.firstInGroup)
            continue;
        BatchWarning *warning = nullptr;
        if (flag.files.empty()) {
            const auto same = std::find_if(warnings.begin(), warnings.end(), [&flag](const BatchWarning &w) {
                return w.kind == flag.kind && w.series == flag.series;
            });
            warning = same != warnings.end() ? &*same : &warnings.emplace_back(BatchWarning{flag.kind, flag.series, {}});
            if (warning->files.empty() || warning->files.back() != check.file) // both readings of a series
                warning->files.push_back(check.file);
        } else {
            warning = &warnings.emplace_back(BatchWarning{flag.kind, flag.series, {check.file}});
            warning->files.insert(warning->files.end(), flag.files.begin(), flag.files.end());
        }
    }
}

void printSummary(std::ostream &out, const BatchSummary &s)
{
    out << "\nДокументов: " << s.documents << ". Верно: " << s.statuses[0] << ", из них без предупреждений: "
        << s.unflaggedCorrect << ". Ошибка: " << s.statuses[1] << ". Не таблица измерений: " << s.statuses[2]
        << ". Результаты не сходятся: " << s.statuses[3] << ".\n";
    if (s.warnings.empty()) {
        out << "Предупреждений нет.\n";
        return;
    }
    out << "Предупреждения (это повод посмотреть работу, а не оценка):\n";
    for (int kind = static_cast<int>(sheets::CheckProblem::CopiedReadings); kind < sheets::kCheckProblemCount; ++kind)
        if (const std::size_t count = s.flagged[static_cast<std::size_t>(kind)])
            out << "  " << flagTitle(static_cast<sheets::CheckProblem>(kind)) << " — документов: " << count << '\n';
    for (const BatchWarning &w : s.warnings) {
        CheckFlag flag{w.kind, w.series, {}, {}};
        out << "  * " << terminalSafe(flagText(flag)) << ": ";
        for (std::size_t k = 0; k < w.files.size(); ++k)
            out << (k == 0 ? "" : ", ") << terminalSafe(w.files[k]);
        out << '\n';
    }
}

std::string summaryJson(const BatchSummary &s)
{
    JsonWriter json;
    json.beginObject().key("summary").beginObject();
    json.key("documents").value(static_cast<int>(s.documents));
    json.key("unflagged_correct").value(static_cast<int>(s.unflaggedCorrect));
    json.key("checks").beginObject();
    for (int status = 0; status < 4; ++status)
        json.key(checkStatusName(static_cast<CheckStatus>(status))).value(static_cast<int>(s.statuses[static_cast<std::size_t>(status)]));
    json.endObject();
    json.key("flags").beginObject();
    for (int kind = static_cast<int>(sheets::CheckProblem::CopiedReadings); kind < sheets::kCheckProblemCount; ++kind)
        json.key(sheets::kCheckProblemNames[static_cast<std::size_t>(kind)])
            .value(static_cast<int>(s.flagged[static_cast<std::size_t>(kind)]));
    json.endObject();
    json.key("warnings").beginArray();
    for (const BatchWarning &w : s.warnings) {
        json.beginObject();
        json.key("kind").value(sheets::kCheckProblemNames[static_cast<std::size_t>(w.kind)]);
        json.key("series");
        writeSeries(json, w.series);
        json.key("files");
        writeStrings(json, w.files);
        json.endObject();
    }
    json.endArray();
    json.endObject().endObject();
    return json.text();
}

} // namespace cli
