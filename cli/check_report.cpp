/*
 * Puts the results of checking measurement documents into words, as Russian phrases, JSON text and
 * a printed table. The phrases for cells, statuses and flags are built from small helpers, and a
 * flag's JSON carries the same sentence that flagText gives. A document's JSON is made in two
 * steps: checkJsonHead leaves the flags array open, and checkJson closes it at once, while a
 * caller may add flags first. The table does not start from a DocumentCheck: printGradebook reads
 * rows from an arranged gradebook, forms their texts in parallel blocks, and writes them in order
 * before the remarks, clusters, groups and totals. summaryJson gives the batch and group figures
 * as one object.
 */
#include "cli/check_report.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "cli/analysis_report.h"
#include "cli/json_writer.h"
#include "cli/parallel_for.h"
#include "cli/translation.h"
#include "sheets/analysis.h"
#include "sheets/number_text.h"
#include "sheets/utf8.h"

namespace cli {

namespace {

// Indexed by the column number of a check, so the order must follow the sheet's columns. N_ only
// marks a name for translation; cellText looks it up with _ when the text is made.
constexpr std::array<const char *, 11> kColumnNames{"№", N_("состояние ленты"), "D1", "D2", "l1", "l2",
                                                    "H", "R",               "a",  "x",  "x̄"};

// What each kind of warning is called in the table and the summary.
const char *flagTitle(sheets::CheckProblem kind)
{
    // A kind without a title of its own gives an empty string. Both summaries start their loops at
    // CopiedReadings, so a kind added after it needs a case here, or its line in the table would
    // have no name.
    switch (kind) {
    case sheets::CheckProblem::CopiedReadings: return _("совпадающие показания");
    case sheets::CheckProblem::WorkedExample: return _("показания из примера методички");
    case sheets::CheckProblem::UniformReadings: return _("равные или равномерные показания");
    case sheets::CheckProblem::LowScatter: return _("разброс меньше, чем позволяет шкала");
    case sheets::CheckProblem::SameStudent: return _("тот же студент в нескольких работах");
    case sheets::CheckProblem::OutlierKept: return _("промах оставлен в серии");
    case sheets::CheckProblem::ExclusionWithoutOutlier: return _("опыт исключён без признаков промаха");
    case sheets::CheckProblem::VariantConstants: return _("константы не соответствуют варианту");
    case sheets::CheckProblem::VariantUnknown: return _("вариант не указан или неизвестен");
    case sheets::CheckProblem::LimitsBelowLab: return _("пределы погрешности ниже лабораторных");
    case sheets::CheckProblem::ReportChanged: return _("отчёт не сходится с приложенной таблицей");
    case sheets::CheckProblem::NoDocument: return _("в отчёте нет таблицы измерений");
    default: return "";
    }
}

// Counts code points, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped.
// "№" takes three bytes and counts as 1. Columns padded by size() would drift apart on Cyrillic
// text.
std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The text cut to width characters, the last of them "…", when it is longer.
std::string cut(const std::string &text, std::size_t width)
{
    // Text that fits is returned whole, so the ellipsis appears only where something was dropped.
    // The width must be at least 1, because the loop below compares with width - 1.
    if (displayWidth(text) <= width)
        return text;
    // Stops at the first byte of character number width, so a character is never split. For
    // "абвгд" and width 4 the loop passes three letters, breaks at byte 6, and the result is
    // "абв…", four characters wide.
    std::size_t end = 0;
    for (std::size_t shown = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && shown++ == width - 1)
            break;
    return text.substr(0, end) + "…";
}

// Pads on the right by displayWidth. A text already wider than the column is returned whole, which
// shifts the rest of its line, so callers cut free text such as names first.
std::string padded(const std::string &text, std::size_t width)
{
    const std::size_t shown = displayWidth(text);
    return shown >= width ? text : text + std::string(width - shown, ' ');
}

// A negative column means that the whole row is concerned, and then only the row is named.
// Otherwise the column must be below the size of kColumnNames, as the index is not checked.
std::string cellText(int row, int column)
{
    if (column < 0)
        return formatted(_("в строке %1"), {std::to_string(row)});
    return formatted(_("в строке %1, столбце %2 (%3)"),
                     {std::to_string(row), std::to_string(column), _(kColumnNames[static_cast<std::size_t>(column)])});
}

// The series as a text names it: "сухая серия".
std::string seriesName(int series)
{
    return series == 0 ? _("сухая серия") : _("влажная серия");
}

void writeStrings(JsonWriter &json, const std::vector<std::string> &texts)
{
    json.beginArray();
    for (const std::string &text : texts)
        json.value(text);
    json.endArray();
}

// A negative series stands for a warning that is not tied to one series; it becomes null, so the
// key is still present for a reader of the JSON.
void writeSeries(JsonWriter &json, int series)
{
    series >= 0 ? json.value(kSeriesNames[static_cast<std::size_t>(series)]) : json.null();
}

} // namespace

std::string statusText(const DocumentCheck &check)
{
    switch (check.status) {
    case CheckStatus::Correct: return _("верно");
    case CheckStatus::CalculationError:
        // The message stands alone when the error has no cell. With a row but no column, cellText
        // names the row only.
        return check.row >= 0 ? formatted(_("ошибка %1: %2"), {cellText(check.row, check.column), check.message})
                              : formatted(_("ошибка: %1"), {check.message});
    case CheckStatus::NotADocument: return formatted(_("не таблица измерений: %1"), {check.message});
    case CheckStatus::ResultsDiffer:
        return check.differing.empty() ? std::string(_("результаты не сходятся:"))
                                       : formatted(_("результаты не сходятся: %1"), {differingCellsText(check.differing)});
    }
    return "";
}

std::string differingCellsText(const std::vector<DifferingCell> &cells)
{
    // Keeps the phrase short enough for one line: with five differing cells, three are described
    // and " и ещё 2" follows. The JSON lists them all.
    constexpr std::size_t kShownCells = 3;
    std::string text;
    for (std::size_t k = 0; k < cells.size() && k < kShownCells; ++k) {
        const DifferingCell &cell = cells[k];
        text += (k == 0 ? "" : "; ") + formatted(_("%1 записано «%2», по данным %3"),
                                                 {cellText(cell.row, cell.column), sheets::quotedExcerpt(cell.saved),
                                                  cell.computed});
    }
    if (cells.size() > kShownCells)
        text += formatted(_(" и ещё %1"), {std::to_string(cells.size() - kShownCells)});
    return text;
}

std::string flagText(const CheckFlag &flag)
{
    // For these three kinds the detail already says everything, so no title, series or cluster is
    // added. Their detail must therefore be filled in, or the text is empty.
    switch (flag.kind) {
    case sheets::CheckProblem::VariantConstants:
    case sheets::CheckProblem::VariantUnknown:
    case sheets::CheckProblem::LimitsBelowLab: return flag.detail; // a sentence of its own
    default: break;
    }
    std::string text = flagTitle(flag.kind);
    // The worked example's detail is left out of the text. For the other kinds the bracket holds
    // the series, the detail, or both: series 0 with detail "d" and cluster 3 ends in " (сухая
    // серия: d): группа 3".
    const bool detail = !flag.detail.empty() && flag.kind != sheets::CheckProblem::WorkedExample;
    if (flag.series >= 0 || detail) {
        text += " (";
        if (flag.series >= 0)
            text += seriesName(flag.series);
        if (detail)
            text += (flag.series >= 0 ? ": " : "") + flag.detail;
        text += ")";
    }
    // Cluster 0 means that the flag belongs to no cluster; here and in the JSON it is then not
    // mentioned.
    if (flag.cluster != 0)
        text += formatted(_(": группа %1"), {std::to_string(flag.cluster)});
    return text;
}

std::string checkJsonHead(const DocumentCheck &check, const std::string &department)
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
        // For a file that is not a document, check.row holds a line of the file, not a row of the
        // sheet, so it goes out under another key and without a column.
        if (check.status == CheckStatus::NotADocument) {
            json.key("line").value(check.row);
        } else {
            json.key("row");
            // Both keys are written even when the error has no cell; the -1 becomes null, so it
            // can't be mistaken for a position.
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
    json.endObject();
    // The flags last, so that the ones across documents can be added to the text later.
    std::string text = json.text();
    // Drops the object's closing brace to reopen it. The leading comma of the next piece is right
    // because members have already been written. The brace comes back with the "]}" that the
    // caller adds.
    text.pop_back();
    text += ",\"flags\":[";
    for (std::size_t k = 0; k < check.flags.size(); ++k)
        text += (k == 0 ? "" : ",") + flagJson(check.flags[k]);
    return text;
}

std::string flagJson(const CheckFlag &flag)
{
    JsonWriter json;
    json.beginObject();
    // The name is found by the enum's value, so kCheckProblemNames must keep the order of
    // CheckProblem.
    json.key("kind").value(sheets::kCheckProblemNames[static_cast<std::size_t>(flag.kind)]);
    json.key("series");
    writeSeries(json, flag.series);
    json.key("text").value(flagText(flag));
    if (flag.cluster != 0)
        json.key("cluster").value(static_cast<int>(flag.cluster));
    json.endObject();
    return json.text();
}

std::string checkJson(const DocumentCheck &check, const std::string &department)
{
    return checkJsonHead(check, department) + "]}";
}

namespace {

// The result of a series in the table: "0.348 ± 0.023" of "x = 0.348 ± 0.023, P = 0.95".
std::string shortResult(std::string_view statement)
{
    // A series without a statement gets a dash, so the column is not left blank.
    if (statement.empty())
        return "—";
    std::string_view text = statement;
    // Removes a leading name such as "x = ", where "= " is found at byte 2. The limit of 4 keeps
    // the search from taking the "= " of the level when the statement starts with the number
    // itself: in "0.348 ± 0.023, P = 0.95" it comes much later.
    if (const auto equals = text.find("= "); equals != std::string_view::npos && equals < 4)
        text.remove_prefix(equals + 2);
    if (const auto level = text.find(", P"); level != std::string_view::npos)
        text = text.substr(0, level);
    return std::string(text);
}

// The level of a series' result, "0.95" of "x = 0.348 ± 0.023, P = 0.95".
std::string levelOf(std::string_view statement)
{
    // Searches from the end, since the level closes the statement, and skips the four characters
    // of "P = ". An empty statement has no match and gives the dash.
    const std::size_t at = statement.rfind("P = ");
    return at == std::string_view::npos ? "—" : std::string(statement.substr(at + 4));
}

// Shorter words than statusText gives, for a column 11 characters wide; "не сходится" fills it
// exactly. Longer ones would push the points and marks out of line.
const char *shortStatus(CheckStatus status)
{
    switch (status) {
    case CheckStatus::Correct: return _("верно");
    case CheckStatus::CalculationError: return _("ошибка");
    case CheckStatus::NotADocument: return _("не таблица");
    case CheckStatus::ResultsDiffer: return _("не сходится");
    }
    return "";
}

// The short codes of a row's warnings, in the order of the legend.
std::string rowCodes(const GradebookRow &row)
{
    // Both series of a work may match the same cluster, so each number is listed once: clusters 3
    // and 3 give "копия 3", while 3 and 5 give "копия 3, копия 5". Zero means no copy.
    std::vector<std::string> codes;
    std::vector<std::uint32_t> clusters;
    for (std::uint32_t cluster : row.copyCluster)
        if (cluster != 0 && std::find(clusters.begin(), clusters.end(), cluster) == clusters.end())
            clusters.push_back(cluster);
    for (std::uint32_t cluster : clusters)
        codes.push_back(formatted(_("копия %1"), {std::to_string(cluster)}));
    // The order here is the order of the codes in the line and should stay that of kLegend, which
    // explains each of them. CopiedReadings and SameStudent are absent because the cluster numbers
    // above and the attempts below stand for them.
    const std::pair<sheets::CheckProblem, const char *> own[] = {
        {sheets::CheckProblem::WorkedExample, N_("пример")},      {sheets::CheckProblem::UniformReadings, N_("ровные")},
        {sheets::CheckProblem::LowScatter, N_("разброс")},
        {sheets::CheckProblem::OutlierKept, N_("промах")},
        {sheets::CheckProblem::ExclusionWithoutOutlier, N_("искл.")},
        {sheets::CheckProblem::VariantConstants, N_("константы")},
        {sheets::CheckProblem::VariantUnknown, N_("вариант?")}, {sheets::CheckProblem::LimitsBelowLab, N_("Δ лаб.")},
        {sheets::CheckProblem::ReportChanged, N_("отчёт ≠")},  {sheets::CheckProblem::NoDocument, N_("без табл.")}};
    for (const auto &[kind, code] : own)
        if (hasProblem(row.problems, kind))
            codes.emplace_back(_(code));
    // The attempt shown in the row is not in otherAttempts, hence the + 1: two others give
    // "попыток 3".
    if (!row.otherAttempts.empty())
        codes.push_back(formatted(_("попыток %1"), {std::to_string(row.otherAttempts.size() + 1)}));
    std::string text;
    for (const std::string &code : codes)
        text += (text.empty() ? "" : ", ") + code;
    return text;
}

// Marked with N_ here and translated when printed. A code added to rowCodes needs its explanation
// here too, at the same place in the order.
constexpr const char *kLegend = N_(
    "Отметки: копия N — показания совпадают с другими работами (группа N ниже); пример — показания из\n"
    "  примера методички; ровные — равные или равномерные показания; разброс — разброс меньше, чем позволяет\n"
    "  шкала; промах — промах оставлен в серии; искл. — опыт исключён без признаков промаха; константы — не\n"
    "  те константы варианта; вариант? — вариант не указан или неизвестен; Δ лаб. —\n"
    "  пределы погрешности ниже лабораторных, Δ рассчитана с лабораторными; отчёт ≠ — отчёт PDF не\n"
    "  сходится с приложенной к нему таблицей; без табл. — в отчёте PDF нет таблицы измерений; попыток N —\n"
    "  работ студента, в строке та, что засчитана.\n");

// Starts with a space so that it can be put straight after a word in a pattern; for a negative
// series it vanishes without leaving a gap.
std::string seriesOf(int series)
{
    return series >= 0 ? " (" + seriesName(series) + ")" : "";
}

std::string groupName(const std::string &group)
{
    return group.empty() ? _("без группы") : terminalSafe(group);
}

} // namespace

// Writes the sections in a fixed order: table, legend, remarks, clusters, groups, totals. fileOf
// and report.book.row are called from the threads that form the texts, so with several jobs both
// must bear concurrent calls.
void printGradebook(std::ostream &out, const GradebookReport &report,
                    const std::function<std::string(std::size_t)> &fileOf, char sep)
{
    // A work without a student's name is shown by its path, so that the row can still be traced to
    // a file.
    const auto who = [&](const GradebookRow &row) {
        return terminalSafe(row.student.empty() ? fileOf(row.document) : std::string(row.student));
    };
    // The widths must match those used for the rows below, and the mark column appears in both
    // only when report.marks is set.
    out << padded("№", 4) << padded(_("Студент"), 28) << "  " << padded(_("Группа"), 10) << "  " << padded(_("Вар."), 4) << "  "
        << padded(_("Сухая, x̄ ± Δ"), 18) << "  " << padded(_("Влажная, x̄ ± Δ"), 18) << "  " << padded("P", 4) << "  " << padded(_("Состояние"), 11)
        << "  " << padded(_("Баллы"), 5) << "  " << (report.marks ? padded(_("Оценка"), 10) + "  " : "") << _("Отметки") << '\n';

    // The texts of the rows are formed a block at a time on the report's threads and written in order,
    // each block while the one before is written: a block holds few, so the table costs no memory a row.
    const std::size_t rowCount = report.book.rowCount();
    // Each thread gets about 256 rows a block: 4 jobs make blocks of 1024. Zero jobs count as one,
    // since a block size of 0 would never advance.
    const std::size_t blockSize = 256 * static_cast<std::size_t>(std::max(1u, report.jobs));
    // Calls text(i) on several threads and write(i, text) in increasing order of i, using two
    // buffers. With 600 items and blocks of 256, the rounds form 256, 256, 88 and 0 items, and
    // each round writes what the previous one formed. So text must not rely on order, while write
    // may.
    const auto inBlocks = [&](std::size_t items, auto &&text, auto &&write) {
        std::vector<std::string> forming, formed;
        std::size_t formedBegin = 0;
        for (std::size_t begin = 0;; begin += blockSize) {
            // A count of 0 does not end the loop at once: one more round is needed to write the
            // last block formed.
            const std::size_t count = begin < items ? std::min(blockSize, items - begin) : 0;
            forming.assign(count, std::string());
            constexpr std::size_t kRowsAtATime = 16; // a row is formed in about a microsecond
            parallelForBeside(
                count, report.jobs, kRowsAtATime, [&](std::size_t i) { forming[i] = text(begin + i); },
                [&] {
                    // Only this side touches formed, while the threads fill separate elements of
                    // forming, so neither buffer needs a lock.
                    for (std::size_t i = 0; i < formed.size(); ++i)
                        write(formedBegin + i, formed[i]);
                    formed.clear();
                });
            if (count == 0)
                break;
            // Forming and writing must both be finished here; the new block then becomes the one
            // to write, and the old buffer is reused.
            formed.swap(forming);
            formedBegin = begin;
        }
    };

    // A row's remarks under the table: what is wrong, the warnings, the other attempts; empty for none.
    const auto remarkLines = [&](const GradebookRow &row) {
        std::string lines;
        if (row.status != CheckStatus::Correct)
            lines += "     " + terminalSafe(row.statusText) + '\n';
        // Notes are split into lines, each of which must end in '\n': begin moves to just after
        // the break found, so a last note without one would not end the loop.
        for (std::size_t begin = 0; begin < row.notes.size();) {
            const std::size_t end = row.notes.find('\n', begin);
            lines += "     " + terminalSafe(row.notes.substr(begin, end - begin)) + '\n';
            begin = end + 1;
        }
        for (int series = 0; series < 2; ++series)
            if (const std::uint32_t cluster = row.copyCluster[static_cast<std::size_t>(series)])
                lines += "     " + formatted(_("совпадающие показания%1: группа %2"), {seriesOf(series), std::to_string(cluster)}) + '\n';
        if (!row.otherAttempts.empty()) {
            lines += std::string("     ") + _("другие попытки:");
            for (std::size_t i = 0; i < row.otherAttempts.size(); ++i)
                lines += (i == 0 ? " " : ", ") + terminalSafe(fileOf(row.otherAttempts[i]));
            lines += '\n';
        }
        return lines;
    };

    // Set from several threads, hence atomic. It only goes from false to true, so the order of the
    // rows does not matter, and it is read after all blocks are done.
    std::atomic<bool> anyCodes = false;
    // Bytes rather than vector<bool>, whose packed bits share memory: threads setting neighbouring
    // rows would then race.
    std::vector<std::uint8_t> remarked(rowCount); // whether the row has remarks under the table
    inBlocks(
        rowCount,
        [&](std::size_t k) {
            const GradebookRow row = report.book.row(k);
            const std::string codes = rowCodes(row);
            if (!codes.empty())
                anyCodes = true;
            // The remarks are formed here only to learn whether there are any, then dropped.
            // Keeping one byte a row instead of the text holds memory down for large batches.
            remarked[k] = !remarkLines(row).empty();
            // The space after the number is part of the padded text, so a number of four digits or
            // more is still separated from the name. The level comes from the first series' result
            // only.
            std::string line = padded(std::to_string(k + 1) + ' ', 4) + padded(cut(who(row), 28), 28) + "  " +
                               padded(cut(terminalSafe(row.group), 10), 10) + "  " +
                               padded(cut(terminalSafe(row.variant), 4), 4) + "  " +
                               padded(shortResult(row.results[0]), 18) + "  " + padded(shortResult(row.results[1]), 18) +
                               "  " + padded(levelOf(row.results[0]), 4) + "  " + padded(shortStatus(row.status), 11) + "  " +
                               padded(sheets::writeGeneral(row.points, sep), 5) + "  " +
                               (report.marks ? padded(std::string(row.mark), 10) + "  " : "") + codes;
            // A row without codes would otherwise end in the padding of its last column.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            return line + '\n';
        },
        [&](std::size_t, const std::string &line) { writeEscapedLines(out, line); });
    if (anyCodes)
        out << '\n' << _(kLegend);

    // The remarks, a student at a time; only the rows that have any are formed again.
    std::vector<std::uint32_t> remarkedRows;
    // Collected in increasing order, so the remarks follow the order of the table.
    for (std::size_t k = 0; k < rowCount; ++k)
        if (remarked[k])
            remarkedRows.push_back(static_cast<std::uint32_t>(k));
    remarked = {};
    // A plain bool is enough, unlike anyCodes: only the writing side reads or sets it, one block
    // after another.
    bool headed = false;
    inBlocks(
        remarkedRows.size(),
        [&](std::size_t r) {
            // r counts the rows with remarks and k is the row in the table, so the number in the
            // heading is the one the student has above.
            const std::size_t k = remarkedRows[r];
            const GradebookRow row = report.book.row(k);
            const std::string lines = remarkLines(row);
            std::string heading = "  " + std::to_string(k + 1) + ". " + who(row);
            if (!row.group.empty())
                heading += " (" + terminalSafe(row.group) + ")";
            // The path is added only beside a name; without one, who has already put it in the
            // heading.
            if (!row.student.empty())
                heading += ", " + terminalSafe(fileOf(row.document));
            return heading + '\n' + lines;
        },
        [&](std::size_t, const std::string &remarks) {
            if (remarks.empty())
                return;
            // Written with the first remark, so a batch without remarks gets no empty section.
            if (!headed)
                out << '\n' << _("Замечания по работам (это повод посмотреть работу, а не оценка):") << '\n';
            headed = true;
            out << remarks;
        });

    if (!report.clusters.empty()) {
        out << '\n' << _("Совпадающие показания:") << '\n';
        for (const BatchWarning &cluster : report.clusters) {
            out << "  "
                << formatted(_("совпадающие показания, группа %1%2: %3 —"),
                             {std::to_string(cluster.cluster), seriesOf(cluster.series),
                              trn("%n работа", "%n работы", "%n работ", cluster.files.size())});
            for (std::size_t i = 0; i < cluster.files.size(); ++i)
                out << (i == 0 ? " " : ", ") << terminalSafe(cluster.files[i]);
            out << '\n';
        }
    }

    out << '\n' << _("По группам:") << '\n';
    for (const GroupSummary &group : report.groups) {
        // The statuses are indexed by the value of CheckStatus, and the pattern names them in that
        // order: correct, calculation error, not a document, results differ. Reordering the enum
        // would swap the figures without an error.
        out << "  "
            << formatted(_("%1: студентов %2; верно %3, ошибка %4, не таблица %5, не сходится %6; средний балл %7"),
                         {groupName(group.group), std::to_string(group.students), std::to_string(group.statuses[0]),
                          std::to_string(group.statuses[1]), std::to_string(group.statuses[2]),
                          std::to_string(group.statuses[3]),
                          sheets::writeNumber(group.meanPoints, sheets::Notation::General, 3, 0, sep)});
        if (!group.marks.empty()) {
            out << _("; оценки:");
            for (std::size_t i = 0; i < group.marks.size(); ++i)
                out << (i == 0 ? " " : ", ") << "«" << group.marks[i].first << "» — " << group.marks[i].second;
        }
        out << ".\n";
    }

    const BatchSummary &s = report.summary;
    // Students are counted by the rows of the book. A student's further attempts share one row, so
    // there may be fewer students than documents.
    out << '\n'
        << formatted(_("Документов: %1, студентов: %2. Верно: %3, из них без предупреждений: %4. Ошибка: %5. Не таблица "
                       "измерений: %6. Результаты не сходятся: %7."),
                     {std::to_string(s.documents), std::to_string(report.book.rowCount()), std::to_string(s.statuses[0]),
                      std::to_string(s.unflaggedCorrect), std::to_string(s.statuses[1]), std::to_string(s.statuses[2]),
                      std::to_string(s.statuses[3])})
        << '\n';
    bool anyWarning = false;
    // Begins at CopiedReadings, as the kinds before it are not warnings and have no title. The
    // counts are of documents, and one document may be counted under several kinds.
    for (int kind = static_cast<int>(sheets::CheckProblem::CopiedReadings); kind < sheets::kCheckProblemCount; ++kind)
        if (const std::size_t count = s.flagged[static_cast<std::size_t>(kind)]) {
            if (!anyWarning)
                out << _("Предупреждения (это повод посмотреть работу, а не оценка):") << '\n';
            anyWarning = true;
            out << "  "
                << formatted(_("%1 — документов: %2"), {flagTitle(static_cast<sheets::CheckProblem>(kind)), std::to_string(count)})
                << '\n';
        }
    if (!anyWarning)
        out << _("Предупреждений нет.") << '\n';
}

// The whole result is one object with the single key "summary". Counts are cast to int for the
// writer.
std::string summaryJson(const BatchSummary &s, const std::vector<GroupSummary> &groups)
{
    JsonWriter json;
    json.beginObject().key("summary").beginObject();
    json.key("documents").value(static_cast<int>(s.documents));
    json.key("unflagged_correct").value(static_cast<int>(s.unflaggedCorrect));
    json.key("checks").beginObject();
    for (int status = 0; status < 4; ++status)
        json.key(checkStatusName(static_cast<CheckStatus>(status)))
            .value(static_cast<int>(s.statuses[static_cast<std::size_t>(status)]));
    json.endObject();
    json.key("flags").beginObject();
    // Unlike the table, this writes kinds with a count of zero too, so the set of keys does not
    // depend on the batch.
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
        if (w.cluster != 0)
            json.key("cluster").value(static_cast<int>(w.cluster));
        json.key("files");
        writeStrings(json, w.files);
        json.endObject();
    }
    json.endArray();
    json.key("groups").beginArray();
    for (const GroupSummary &group : groups) {
        json.beginObject();
        // The group is written as it is, so works without a group appear under an empty string,
        // where the table says "без группы".
        json.key("group").value(group.group);
        json.key("students").value(static_cast<int>(group.students));
        json.key("checks").beginObject();
        for (int status = 0; status < 4; ++status)
            json.key(checkStatusName(static_cast<CheckStatus>(status)))
                .value(static_cast<int>(group.statuses[static_cast<std::size_t>(status)]));
        json.endObject();
        // Goes out as a JSON number, so the decimal separator chosen for the table has no effect
        // here.
        json.key("mean_points").value(group.meanPoints);
        // Each mark becomes a key with its count as the value, so a group's list must not hold the
        // same mark twice. Without marks the object is empty, not missing.
        json.key("marks").beginObject();
        for (const auto &[mark, count] : group.marks)
            json.key(mark).value(static_cast<int>(count));
        json.endObject();
        json.endObject();
    }
    json.endArray();
    json.endObject().endObject();
    return json.text();
}

} // namespace cli
