// The recheck's texts a row at a time: the points, what a spreadsheet and a terminal are given of a
// student's text, the status, the remarks and what the student reads in the gradebook.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "cli/check_report.h"
#include "cli/gradebook.h"
#include "cli/grades_file.h"
#include "cli/json_writer.h"
#include "cli/terminal_text.h"
#include "sheets/utf8.h"

namespace {

using sheets::CheckProblem;

cli::ProblemSet problems(std::initializer_list<CheckProblem> kinds)
{
    // Each kind owns the bit numbered by its value, so kinds with values 0 and 2 give 1 | 4 = 5.
    // Naming a kind twice changes nothing, since the bits are joined with OR.
    cli::ProblemSet set = 0;
    for (CheckProblem kind : kinds)
        set |= static_cast<cli::ProblemSet>(1U << static_cast<int>(kind));
    return set;
}

TEST(GradePoints, DefaultRule)
{
    // The untouched rule gives 10 points and takes 5 for each of the four kinds that cost anything
    // in this table. Two of them make 10 - 5 - 5 = 0, and a third would make -5, which is raised
    // to 0.
    const sheets::GradeRule rule;
    const struct {
        std::initializer_list<CheckProblem> found;
        double points;
    } cases[] = {
        {{}, 10.0},
        {{CheckProblem::CalculationError}, 5.0},
        {{CheckProblem::NotADocument}, 0.0},
        {{CheckProblem::ResultsDiffer}, 5.0},
        {{CheckProblem::VariantConstants}, 5.0},
        {{CheckProblem::CopiedReadings, CheckProblem::SameStudent, CheckProblem::NoDocument}, 10.0}, // warnings are free
        {{CheckProblem::CalculationError, CheckProblem::ResultsDiffer}, 0.0},
        {{CheckProblem::CalculationError, CheckProblem::ResultsDiffer, CheckProblem::VariantConstants}, 0.0}, // not below 0
    };
    for (const auto &c : cases)
        EXPECT_EQ(cli::gradePoints(problems(c.found), rule), c.points) << problems(c.found);
}

TEST(GradePoints, EachKindCostsItsOwnDeduction)
{
    // Each kind gets a different cost, so a deduction looked up at the wrong index shows as a
    // wrong number of points.
    sheets::GradeRule rule;
    // One hundred points keep every single deduction, 15 at the most, well above the floor of 0,
    // which would otherwise hide a difference.
    rule.fullPoints = 100.0;
    for (int k = 0; k < sheets::kCheckProblemCount; ++k)
        rule.deduction[static_cast<std::size_t>(k)] = 1.0 + k; // 1, 2, … 15
    // Kind k costs 1 + k, so 100 - (1 + k) = 99 - k is left.
    for (int k = 0; k < sheets::kCheckProblemCount; ++k)
        EXPECT_EQ(cli::gradePoints(problems({static_cast<CheckProblem>(k)}), rule), 99.0 - k) << k;
    // Deductions add up: the copies have value 3 and cost 4, the lacking document has value 14 and
    // costs 15, which leaves 81.
    EXPECT_EQ(cli::gradePoints(problems({CheckProblem::CopiedReadings, CheckProblem::NoDocument}), rule), 100.0 - 4 - 15);
    // With 7.5 points the cost of 15 stops at 0, while the cost of 1 leaves 6.5, so a fraction in
    // the full points is not rounded away.
    rule.fullPoints = 7.5;
    EXPECT_EQ(cli::gradePoints(problems({CheckProblem::NoDocument}), rule), 0.0);
    EXPECT_EQ(cli::gradePoints(problems({CheckProblem::CalculationError}), rule), 6.5);
}

TEST(ProblemsOf, StatusAndFlags)
{
    cli::DocumentCheck check;
    // A correct document without flags has no problems at all: being correct sets no bit.
    EXPECT_EQ(cli::problemsOf(check), 0);
    check.status = cli::CheckStatus::ResultsDiffer;
    // The status adds its own bit to those of the flags. The series of a flag plays no part, as
    // the set holds kinds only.
    check.flags = {{CheckProblem::LowScatter, 1, {}, 0}, {CheckProblem::NoDocument, -1, {}, 0}};
    EXPECT_EQ(cli::problemsOf(check),
              problems({CheckProblem::ResultsDiffer, CheckProblem::LowScatter, CheckProblem::NoDocument}));
    // The same object with another status and no flags must give the new status's bit alone.
    check.status = cli::CheckStatus::NotADocument;
    check.flags.clear();
    EXPECT_EQ(cli::problemsOf(check), problems({CheckProblem::NotADocument}));
}

// One input and the text expected for it, shared by the tables below. The strings are std::string
// and not plain literals, since one input has a zero byte in its middle.
struct TextCase {
    std::string in;
    std::string out;
};

TEST(SpreadsheetSafe, FormulasQuotedBidiControlsDropped)
{
    // Only the first character decides: a sign that a spreadsheet may take for a formula, or a tab
    // or carriage return, gets an apostrophe before it. A space or an apostrophe in front already
    // keeps "=1" as it is. One literal is split before "c" and "d" because these are hexadecimal
    // digits and would be read as part of the escape before them.
    const TextCase cases[] = {
        {"", ""},
        {"Иванова А. А.", "Иванова А. А."},
        {"=1+1", "'=1+1"},
        {"+79001234567", "'+79001234567"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "'\rx"},
        {"a=1", "a=1"},
        {" =1", " =1"},
        {"'=1", "'=1"},
        {"\xE2\x80\xAE=cmd", "'=cmd"},                  // the control goes first, then the formula shows
        {"ab\xE2\x80\x8F" "c\xE2\x81\xA6" "d", "abcd"}, // U+200F, U+2066
        {"\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA9", ""},
        {"\xE2\x80\x8D\xE2\x80\xAF", "\xE2\x80\x8D\xE2\x80\xAF"}, // U+200D, U+202F are no controls
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(cli::spreadsheetSafe(c.in), c.out) << c.in;
}

TEST(TerminalSafe, ControlsEscaped)
{
    const TextCase cases[] = {
        {"", ""},
        {"Петров П. П., гр. 101", "Петров П. П., гр. 101"},
        {"a\\b", "a\\\\b"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1B]0;title\x07", "\\e]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x01\x1F\x7F ~", "\\x01\\x1f\\x7f ~"},
        {"\xC2\x85\xC2\x9B\xC2\xA0", "\\u0085\\u009b\xC2\xA0"},                          // C1 controls; NBSP stays
        {"\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAE", "\\u200e\\u200f\\u202a\\u202e"}, // bidirectional
        {"\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\xAF\xE2\x81\xAA", "\\u2066\\u2069\xE2\x80\xAF\xE2\x81\xAA"},
        {"\xFF\xD0", "\\xff\\xd0"},        // not UTF-8
        {"\xD0\xB0\xD0", "\xD0\xB0\\xd0"}, // a character cut short
        {"\xC0\xAF", "\\xc0\\xaf"},        // overlong
        {"x\xE2\x80", "x\\xe2\\x80"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(cli::terminalSafe(c.in), c.out) << c.in;
}

// The program's own lines keep their line ends and single backslashes; a student's controls are escaped
// however the text is cut into writes, a character cut between two writes included.
TEST(TerminalSafeStream, EscapesWhateverTheWrites)
{
    // Unlike terminalSafe, the stream leaves line feeds and single backslashes alone, because the
    // program's own lines pass through it as well. Tabs are still escaped.
    const TextCase cases[] = {
        {"Петров П. П.\n", "Петров П. П.\n"},
        {"a\\b\n", "a\\b\n"},
        {"№ 1\tx\x1B[2J\n\x07", "№ 1\\tx\\e[2J\n\\x07"},
        {"\xD0\xB0\xFF\xE2\x80\xAE.\n", "\xD0\xB0\\xff\\u202e.\n"},
        {"\xC2\x85 ё\n\nend", "\\u0085 ё\n\nend"},
    };
    for (const TextCase &c : cases)
        for (std::size_t cut = 0; cut <= c.in.size(); ++cut) {
            std::ostringstream out;
            {
                // The guard works on the stream for as long as it lives. Its scope closes before
                // the text is compared, so nothing may be left behind in it by then, not even for
                // a text without a line end.
                const cli::TerminalSafeStream safe(out);
                out << c.in.substr(0, cut);
                out << c.in.substr(cut);
            }
            EXPECT_EQ(out.str(), c.out) << c.in << " cut at " << cut;
        }
}

// Lines made of escaped fields pass the stream's escaping as they are; a line begun before them is still
// escaped with them as one, and a stream without the escaping gets them the same.
TEST(TerminalSafeStream, EscapedLinesPassAsTheyAre)
{
    // The lines hold both an escape already made, \e[2J, and a lone backslash. Escaping them a
    // second time would be seen as a changed backslash or a changed letter.
    const std::string lines = cli::terminalSafe("Иванов\x1B[2J\xE2\x80\xAE") + " \\ ±\n№ 2\n";
    std::ostringstream out;
    {
        const cli::TerminalSafeStream safe(out);
        cli::writeEscapedLines(out, lines);
        // This text ends without a line feed, so the escaped lines that follow continue an
        // unfinished line. Its bell must still come out as \x07, ahead of them and in order.
        out << "a\x07";
        cli::writeEscapedLines(out, lines);
        out << "end\x07\n";
    }
    EXPECT_EQ(out.str(), lines + "a\\x07" + lines + "end\\x07\n");
    // No guard is put on this stream: the lines must arrive unchanged and without any mark added
    // for the escaping.
    std::ostringstream plain;
    cli::writeEscapedLines(plain, lines);
    EXPECT_EQ(plain.str(), lines);
}

TEST(Utf8Length, TheEdgesOfEachForm)
{
    // The length is that of the first character alone, 0 where no valid one begins. The pairs sit
    // on both sides of each limit: C1 BF, E0 9F BF and F0 8F BF BF are longer forms than their
    // characters need, ED A0 80 is the first surrogate, and F4 90 80 80 lies just past U+10FFFF.
    // The last case gives 2, because the "z" after the letter is not counted.
    const struct {
        const char *text;
        std::size_t length;
    } cases[] = {
        {"a", 1}, {"\x7F", 1}, {"\x80", 0}, {"\xBF", 0}, {"\xC0\x80", 0}, {"\xC1\xBF", 0},
        {"\xC2\x80", 2}, {"\xDF\xBF", 2}, {"\xC2\x7F", 0}, {"\xC2\xC0", 0}, {"\xC2", 0},
        {"\xE0\xA0\x80", 3}, {"\xE0\x9F\xBF", 0}, {"\xED\x9F\xBF", 3}, {"\xED\xA0\x80", 0},
        {"\xED\xBF\xBF", 0}, {"\xEE\x80\x80", 3}, {"\xEF\xBF\xBF", 3}, {"\xE2\x80", 0},
        {"\xF0\x90\x80\x80", 4}, {"\xF0\x8F\xBF\xBF", 0}, {"\xF4\x8F\xBF\xBF", 4}, {"\xF4\x90\x80\x80", 0},
        {"\xF5\x80\x80\x80", 0}, {"\xFF", 0}, {"\xF0\x90\x80", 0}, {"\xD0\xAFz", 2},
    };
    // The inputs are mostly broken UTF-8, so the failure message shows them escaped.
    for (const auto &c : cases)
        EXPECT_EQ(cli::utf8Length(c.text), c.length) << cli::terminalSafe(c.text);
}

TEST(WithCapitalFirst, RussianLettersOnly)
{
    // The letters are chosen by their bytes. From а to п the first byte stays D0 and only the
    // second changes; from р to я the first byte changes too, as in р, D1 80, to Р, D0 A0; ё, D1
    // 91, lies apart and becomes D0 81. The neighbours D1 90 and D1 92 must not be caught by a
    // range drawn too wide, and a lone D0 must not be read past its end.
    const TextCase cases[] = {
        {"", ""},
        {"о", "О"},
        {"ошибка в строке 3", "Ошибка в строке 3"},
        {"а", "А"},
        {"пределы", "Пределы"},
        {"результаты", "Результаты"},
        {"р", "Р"},
        {"я", "Я"},
        {"ёж", "Ёж"},
        {"Ошибка", "Ошибка"},
        {"Ёж", "Ёж"},
        {"l1 меньше", "l1 меньше"}, // a quantity's name is written as it is
        {"вариант", "Вариант"},
        {"\xD1\x90", "\xD1\x90"}, // ѐ, no letter of the alphabet
        {"\xD1\x92", "\xD1\x92"}, // ђ
        {"\xD0\xAF", "\xD0\xAF"},
        {"\xD0\x80", "\xD0\x80"},
        {"\xD0", "\xD0"},
        {"1 вариант", "1 вариант"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(sheets::withCapitalFirst(c.in), c.out) << c.in;
}

// The saved text comes before the computed one. Swapping them would still compile, as both are
// strings.
cli::DifferingCell cell(int row, int column, std::string saved, std::string computed)
{
    return {row, column, std::move(saved), std::move(computed)};
}

// A row or a column of -1 stands for an unknown place; the texts below leave out the part that is
// unknown.
cli::DocumentCheck calculationError(int row, int column, std::string message)
{
    cli::DocumentCheck check;
    check.status = cli::CheckStatus::CalculationError;
    check.row = row;
    check.column = column;
    check.message = std::move(message);
    return check;
}

// The cells are kept in the order given, and that order is the one in which the texts name them.
cli::DocumentCheck resultsDiffer(std::vector<cli::DifferingCell> cells)
{
    cli::DocumentCheck check;
    check.status = cli::CheckStatus::ResultsDiffer;
    check.differing = std::move(cells);
    return check;
}

TEST(StatusText, EachStatus)
{
    cli::DocumentCheck correct;
    EXPECT_EQ(cli::statusText(correct), "верно");
    // The column is given by number and by its heading in brackets.
    EXPECT_EQ(cli::statusText(calculationError(13, 3, "Деление на ноль.")),
              "ошибка в строке 13, столбце 3 (D2): Деление на ноль.");
    // Without a column only the row is named, and without either the message follows the status
    // directly.
    EXPECT_EQ(cli::statusText(calculationError(2, -1, "Нет данных.")), "ошибка в строке 2: Нет данных.");
    EXPECT_EQ(cli::statusText(calculationError(-1, -1, "Нет данных.")), "ошибка: Нет данных.");
    // Column 0 exists and has a heading, so an unknown column has to be told by a negative number
    // and not by zero.
    EXPECT_EQ(cli::statusText(calculationError(1, 0, "x")), "ошибка в строке 1, столбце 0 (№): x");
    EXPECT_EQ(cli::statusText(calculationError(4, 10, "x")), "ошибка в строке 4, столбце 10 (x̄): x");
    cli::DocumentCheck notADocument;
    notADocument.status = cli::CheckStatus::NotADocument;
    notADocument.message = "нет строки заголовка";
    EXPECT_EQ(cli::statusText(notADocument), "не таблица измерений: нет строки заголовка");
}

TEST(StatusText, DifferingCellsFirstThreeThenHowManyMore)
{
    const std::string first = "в строке 3, столбце 9 (x) записано «0.35», по данным 0.348";
    const std::string second = "в строке 5, столбце 10 (x̄) записано «», по данным 0.311";
    const std::string third = "в строке 14, столбце 9 (x) записано «abc», по данным 0.2";
    // Five cells allow lists of one, three, four and five to be cut from the front. The second has
    // an empty saved text, which still gets its quotation marks.
    const std::vector<cli::DifferingCell> cells{cell(3, 9, "0.35", "0.348"), cell(5, 10, "", "0.311"),
                                                cell(14, 9, "abc", "0.2"), cell(15, 9, "1", "2"),
                                                cell(16, 9, "1", "2")};
    EXPECT_EQ(cli::statusText(resultsDiffer({cells[0]})), "результаты не сходятся: " + first);
    // Two iterators in braces build a vector of the cells between them. Three is the largest list
    // shown in full, so no count may follow.
    EXPECT_EQ(cli::statusText(resultsDiffer({cells.begin(), cells.begin() + 3})),
              "результаты не сходятся: " + first + "; " + second + "; " + third);
    // From the fourth cell on, only the number of those left out is told: 4 - 3 = 1 here and 5 - 3
    // = 2 below.
    EXPECT_EQ(cli::statusText(resultsDiffer({cells.begin(), cells.begin() + 4})),
              "результаты не сходятся: " + first + "; " + second + "; " + third + " и ещё 1");
    EXPECT_EQ(cli::statusText(resultsDiffer(cells)),
              "результаты не сходятся: " + first + "; " + second + "; " + third + " и ещё 2");
    // A saved text is quoted as far as a message quotes it.
    EXPECT_EQ(cli::statusText(resultsDiffer({cell(3, 9, std::string(100, 'z'), "0.3")})),
              "результаты не сходятся: в строке 3, столбце 9 (x) записано «" + std::string(80, 'z') +
                  "…», по данным 0.3");
}

// The unnamed namespace keeps this helper apart from the one of the same name and signature in the
// JSON test, should both be linked into one program.
cli::CheckFlag flag(CheckProblem kind, int series, std::string detail = {}, std::uint32_t cluster = 0)
{
    return {kind, series, std::move(detail), cluster};
}

TEST(FlagText, TitleSeriesDetailCluster)
{
    // The table covers each way the parts combine. The series and the detail share one pair of
    // brackets and a colon, either may stand there alone, and with neither the brackets go. The
    // group of copies follows after the brackets. For the variant's constants, an unknown variant
    // and the limits the detail replaces the title, and for the worked example the detail is not
    // shown at all.
    const struct {
        cli::CheckFlag flag;
        std::string text;
    } cases[] = {
        {flag(CheckProblem::CopiedReadings, 0, {}, 3), "совпадающие показания (сухая серия): группа 3"},
        {flag(CheckProblem::CopiedReadings, 1, {}, 12), "совпадающие показания (влажная серия): группа 12"},
        {flag(CheckProblem::WorkedExample, 1, "не показывается"), "показания из примера методички (влажная серия)"},
        {flag(CheckProblem::UniformReadings, 0, "показания D2 идут с равным шагом"),
         "равные или равномерные показания (сухая серия: показания D2 идут с равным шагом)"},
        {flag(CheckProblem::LowScatter, 1), "разброс меньше, чем позволяет шкала (влажная серия)"},
        {flag(CheckProblem::SameStudent, -1), "тот же студент в нескольких работах"},
        {flag(CheckProblem::OutlierKept, -1, "опыт 4"), "промах оставлен в серии (опыт 4)"},
        {flag(CheckProblem::ExclusionWithoutOutlier, 0), "опыт исключён без признаков промаха (сухая серия)"},
        {flag(CheckProblem::VariantConstants, -1, "константы не соответствуют варианту 2: l1 = 0,5"),
         "константы не соответствуют варианту 2: l1 = 0,5"},
        {flag(CheckProblem::VariantUnknown, -1, "вариант не указан"), "вариант не указан"},
        {flag(CheckProblem::LimitsBelowLab, -1, "предел D1 ниже лабораторного"), "предел D1 ниже лабораторного"},
        {flag(CheckProblem::ReportChanged, -1), "отчёт не сходится с приложенной таблицей"},
        {flag(CheckProblem::NoDocument, -1), "в отчёте нет таблицы измерений"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cli::flagText(c.flag), c.text);
}

// What the student reads: the error capitalised, the differing cells from the check's data, and only
// the flags about the work itself.
TEST(GradeFeedback, EachStatusAndTheFlagsAboutTheWork)
{
    cli::DocumentCheck correct;
    EXPECT_EQ(cli::gradeFeedback(correct), "Расчёт верен.");
    // This is the status text with its first letter raised, followed by advice. The message brings
    // its own full stop, and no second one is added.
    EXPECT_EQ(cli::gradeFeedback(calculationError(13, 3, "Деление на ноль.")),
              "Ошибка в строке 13, столбце 3 (D2): Деление на ноль. Исправьте данные и выполните расчёт заново.");
    cli::DocumentCheck notADocument;
    notADocument.status = cli::CheckStatus::NotADocument;
    notADocument.message = "нет строки заголовка.";
    EXPECT_EQ(cli::gradeFeedback(notADocument), "Файл не читается как таблица измерений: нет строки заголовка. "
                                                "Сохраните работу в программе заново и сдайте этот файл.");
    // The second saved text contains a colon and a space, the same mark that parts the status from
    // its cells in the status text. Feedback cut out of that text at such a mark would lose or
    // misplace a cell here.
    const std::string cells = "в строке 3, столбце 9 (x) записано «0.35», по данным 0.348; в строке 4, столбце 9 (x) "
                              "записано «: x», по данным 0.3";
    EXPECT_EQ(cli::gradeFeedback(resultsDiffer({cell(3, 9, "0.35", "0.348"), cell(4, 9, ": x", "0.3")})),
              "Коэффициенты или средние в таблице не совпадают с рассчитанными по данным: " + cells +
                  ". Выполните расчёт кнопкой «Рассчитать» и не исправляйте результаты вручную.");
    EXPECT_EQ(cli::differingCellsText({cell(3, 9, "0.35", "0.348"), cell(4, 9, ": x", "0.3")}), cells);
    // No cells give an empty text, not a heading or a separator.
    EXPECT_EQ(cli::differingCellsText({}), "");

    // Of the twelve flags only three reach the student: the constants, the variant and the limits.
    // Signs of copying, too regular readings and the like stay with the teacher, so a new kind of
    // flag should be placed on one side or the other on purpose.
    cli::DocumentCheck flagged;
    flagged.flags = {flag(CheckProblem::CopiedReadings, 0, {}, 1),
                     flag(CheckProblem::VariantConstants, -1, "константы не соответствуют варианту 2: l1 = 0,5"),
                     flag(CheckProblem::WorkedExample, 1, "пример"),
                     flag(CheckProblem::VariantUnknown, -1, "варианта «7» нет в профиле кафедры"),
                     flag(CheckProblem::LimitsBelowLab, -1, "предел погрешности D1 ниже лабораторного"),
                     flag(CheckProblem::SameStudent, -1), flag(CheckProblem::UniformReadings, 0, "шаг"),
                     flag(CheckProblem::LowScatter, 1), flag(CheckProblem::OutlierKept, 0),
                     flag(CheckProblem::ExclusionWithoutOutlier, 0), flag(CheckProblem::ReportChanged, -1),
                     flag(CheckProblem::NoDocument, -1)};
    // The three details follow in the order of the flags, each capitalised and closed with a full
    // stop. The first two bring advice after them, the limits do not.
    EXPECT_EQ(cli::gradeFeedback(flagged),
              "Расчёт верен. Константы не соответствуют варианту 2: l1 = 0,5. Возьмите константы своего варианта и "
              "выполните расчёт заново. Варианта «7» нет в профиле кафедры. Укажите свой вариант в сведениях о "
              "работе. Предел погрешности D1 ниже лабораторного.");
}

} // namespace
