// The gradebook of a recheck: one row a student by the attempt the profile's rule counts, sorted by
// group and name, the texts it keeps of each document, and the summary of each group.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/check_report.h"
#include "cli/gradebook.h"
#include "cli/grades_file.h"

namespace {

// The few facts of a document that decide its row: whose it is, its group, how the check ended and
// when it was handed in. The defaults let a test about order or groups give just the two names.
struct Attempt {
    std::string student, group;
    cli::CheckStatus status = cli::CheckStatus::Correct;
    std::int64_t handedIn = 0;
};

// A document of the batch; students are one when their fingerprints are, here a hash of the folded name.
cli::DocumentCheck checkOf(const Attempt &a)
{
    cli::DocumentCheck check;
    check.details.student = a.student;
    check.details.group = a.group;
    check.status = a.status;
    check.handedIn = a.handedIn;
    const std::string folded = cli::foldedName(a.student);
    // Zero stands for a document without a name, and such documents are not joined into one
    // student. Setting the lowest bit keeps a real name's hash from ever being that zero.
    check.fingerprint.student = folded.empty() ? 0 : std::hash<std::string>{}(folded) | 1;
    // The status text and the feedback of a calculation error quote this message; the other
    // statuses are left without one.
    if (a.status == cli::CheckStatus::CalculationError)
        check.message = "Деление на ноль.";
    return check;
}

// A gradebook filled from a list of attempts. It is made from the profile inside keep, so a test
// sets the attempt rule and the marks before calling that.
struct Book {
    sheets::DepartmentProfile profile;
    std::unique_ptr<cli::Gradebook> book;

    void keep(const std::vector<Attempt> &attempts)
    {
        book = std::make_unique<cli::Gradebook>(profile, attempts.size());
        // The document number is the place in the list, so the numbers in the expected rows can be
        // read straight against the attempts.
        for (std::size_t k = 0; k < attempts.size(); ++k)
            book->keep(k, checkOf(attempts[k]));
        // Rows are read only after this, once the last document is in: a later attempt may still
        // change which document counts for a student.
        book->arrange();
    }
    // Each row as "counted document: others".
    std::vector<std::string> rows() const
    {
        // A student with documents 0, 1 and 3 of which 1 counts gives "1: 0 3"; one with a single
        // document 5 gives "5:".
        std::vector<std::string> out;
        for (std::size_t k = 0; k < book->rowCount(); ++k) {
            const cli::GradebookRow row = book->row(k);
            std::string text = std::to_string(row.document) + ":";
            for (std::uint32_t other : row.otherAttempts)
                text += " " + std::to_string(other);
            out.push_back(text);
        }
        return out;
    }
};

TEST(Gradebook, RowsByGroupThenNameNamelessByDocument)
{
    // "тм-21" and "ТМ-21" fold to one group, which holds documents 2, 4, 5, 6, 8 and 9. Its
    // nameless document 5 leads, as an empty name sorts first. Ёжиков (8) comes before Ежов (9),
    // since ё folds to е and the third letters и and о then decide. Documents 1 and 7 have neither
    // name nor group and still get a row each, at the head of the groupless rows.
    Book b;
    b.keep({{"Яковлев", "ТМ-22"},
            {"", ""},
            {"борисов", "ТМ-21"},
            {"Андреев", ""},
            {"Алексеев А. А.", "тм-21"},
            {"", "ТМ-21"},
            {"Васильев", "ТМ-21"},
            {"", ""},
            {"Ёжиков", "ТМ-21"},
            {"Ежов", "ТМ-21"}});
    // Groups named first, as folded; in a group by folded name, a nameless row by its document.
    EXPECT_EQ(b.rows(), (std::vector<std::string>{"5:", "4:", "2:", "6:", "8:", "9:", "0:", "1:", "7:", "3:"}));
}

TEST(Gradebook, TheAttemptThatCounts)
{
    // Three spellings of Петров fold to one student with documents 0, 1 and 3. The newest of them
    // failed, so the two rules pick different documents. Сидоров handed in twice at the same
    // second, which leaves only the place in the batch to decide.
    const std::vector<Attempt> attempts{{"Петров", "Г", cli::CheckStatus::Correct, 100},
                                        {"петров", "Г", cli::CheckStatus::CalculationError, 300},
                                        {"Сидоров", "Г", cli::CheckStatus::Correct, 200},
                                        {"ПЕТРОВ", "Г", cli::CheckStatus::Correct, 200},
                                        {"Сидоров", "Г", cli::CheckStatus::Correct, 200}};
    // The profile is left as it is made, so this also pins the latest attempt as the default rule.
    Book latest;
    latest.keep(attempts);
    EXPECT_EQ(latest.rows(), (std::vector<std::string>{"1: 0 3", "4: 2"})); // the latest; on a tie the later in the batch
    Book best;
    // Documents 0 and 3 of Петров both earn 10 points and document 1 earns 5; of the equal two, 3
    // was handed in later, at 200 against 100.
    best.profile.attempt = sheets::AttemptRule::Best;
    best.keep(attempts);
    EXPECT_EQ(best.rows(), (std::vector<std::string>{"3: 0 1", "4: 2"})); // the most points, then the latest
    EXPECT_EQ(best.book->row(0).points, 10.0);
    EXPECT_EQ(latest.book->row(0).points, 5.0);
    // Row 0 is document 1, the failed attempt: the texts follow the attempt that counts, even
    // though the same student has correct ones.
    EXPECT_EQ(latest.book->row(0).statusText, "ошибка: Деление на ноль.");
    EXPECT_EQ(latest.book->row(0).feedback, "Ошибка: Деление на ноль. Исправьте данные и выполните расчёт заново.");
    EXPECT_EQ(latest.book->row(1).statusText, "верно");
    EXPECT_EQ(latest.book->row(1).feedback, "Расчёт верен.");
}

// No text a teacher reads is that long, but a file may hold one: it is cut between characters.
TEST(Gradebook, LongTextsCutBetweenCharacters)
{
    // Я takes two bytes in UTF-8, so the name is 5000 bytes long, past the 4096 a kept text may
    // have.
    std::string name;
    for (int k = 0; k < 2500; ++k)
        name += "Я";
    Book b;
    b.keep({{name, "x" + name}, {"a" + name, "ТМ"}});
    const cli::GradebookRow first = b.book->row(0); // group "x…" before "ТМ"
    EXPECT_EQ(first.student, name.substr(0, 4096));
    // With one byte in front, a cut at 4096 would fall inside a letter. The text ends a byte
    // earlier, at 4095: the x and 2047 whole letters.
    EXPECT_EQ(first.group, "x" + name.substr(0, 4094));
    const cli::GradebookRow second = b.book->row(1);
    EXPECT_EQ(second.student, "a" + name.substr(0, 4094));
    EXPECT_EQ(second.group, "ТМ");
}

// Every text a row shows comes back as kept, whatever its length (one length byte or two, or cut), the
// empty ones between them too, and the document's own warnings with them.
TEST(Gradebook, EveryTextKeptAtAnyLength)
{
    // The texts here are cut cleanly at 4096 bytes.
    const auto cut = [](const std::string &text) { return text.substr(0, 4096); };
    // 127 and 128 lie on the two sides of the step from one length byte to two. 4096 is the
    // longest text kept whole, and 5000 has to be cut.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{127}, std::size_t{128},
                                     std::size_t{4096}, std::size_t{5000}}) {
        SCOPED_TRACE(length);
        // Each field gets a letter of its own, so a text that comes back in another field's place
        // shows up.
        const auto text = [length](char c) { return std::string(length, c); };
        cli::DocumentCheck check;
        check.details.student = text('s');
        check.details.group = text('g');
        check.details.variant = text('v');
        check.details.recordBook = text('r');
        check.details.email = text('e');
        check.details.teacher = text('t');
        // This status brings the message into the status text and the feedback, so those two grow
        // with the length as well.
        check.status = cli::CheckStatus::CalculationError;
        check.message = text('m');
        // The analysis is optional and must exist before the texts of its series are written.
        check.analysis.analysis.emplace();
        check.analysis.analysis->series[0].statementText = text('d');
        check.analysis.analysis->series[1].statementText = text('w');
        check.flags = {{sheets::CheckProblem::LowScatter, 0, "S = " + text('x'), 0}};
        const sheets::DepartmentProfile profile;
        cli::Gradebook book(profile, 1);
        book.keep(0, check);
        book.arrange();
        const cli::GradebookRow row = book.row(0);
        EXPECT_EQ(row.student, cut(text('s')));
        EXPECT_EQ(row.group, cut(text('g')));
        EXPECT_EQ(row.variant, cut(text('v')));
        EXPECT_EQ(row.recordBook, cut(text('r')));
        EXPECT_EQ(row.email, cut(text('e')));
        EXPECT_EQ(row.teacher, cut(text('t')));
        EXPECT_EQ(row.results[0], cut(text('d')));
        EXPECT_EQ(row.results[1], cut(text('w')));
        EXPECT_EQ(row.statusText, cut(cli::statusText(check)));
        EXPECT_EQ(row.feedback, cut(cli::gradeFeedback(check)));
        // The notes end each warning with a line break. It counts towards the limit, so a warning
        // that is too long loses it in the cut.
        EXPECT_EQ(row.notes, cut(cli::flagText(check.flags[0]) + '\n'));
        const cli::BatchSummary summary = book.summary([](std::size_t) { return std::string("f"); });
        // The warning is counted by its kind and series, however much of its text was cut.
        ASSERT_EQ(summary.warnings.size(), 1u);
        EXPECT_EQ(summary.warnings[0].kind, sheets::CheckProblem::LowScatter);
        EXPECT_EQ(summary.warnings[0].series, 0);
    }
}

// A gradebook that keeps only what the summaries need gives the same rows in the same order, groups and
// summary as one that keeps every text.
TEST(Gradebook, SummariesAloneAsTheRowsGiveThem)
{
    sheets::DepartmentProfile profile;
    profile.marks.scale = sheets::MarkScale::FivePoint;
    profile.marks.fivePoint = {9.0, 7.0, 5.0};
    // The batch has a student with two attempts, a nameless document, a groupless one, one group
    // in two spellings and all four statuses, so each of these is compared between the two ways of
    // keeping.
    const std::vector<Attempt> attempts{{"Петров", "ТМ-22", cli::CheckStatus::Correct, 100},
                                        {"петров", "ТМ-22", cli::CheckStatus::CalculationError, 300},
                                        {"Андреев", "тм-21", cli::CheckStatus::ResultsDiffer, 0},
                                        {"", "ТМ-21", cli::CheckStatus::NotADocument, 0},
                                        {"Ёжиков", "", cli::CheckStatus::Correct, 0},
                                        {"Борисов", "ТМ-21", cli::CheckStatus::Correct, 0}};
    std::vector<std::unique_ptr<cli::Gradebook>> books;
    for (const auto keep : {cli::Gradebook::Keep::Rows, cli::Gradebook::Keep::Summaries}) {
        // The reference is used only within this round; the next emplace_back may move the
        // vector's elements and leave it dangling.
        auto &book = books.emplace_back(std::make_unique<cli::Gradebook>(profile, attempts.size(), keep));
        for (std::size_t k = 0; k < attempts.size(); ++k) {
            cli::DocumentCheck check = checkOf(attempts[k]);
            // Documents 0, 2 and 4 get a warning, with series -1, 1 and 0 in turn, so the
            // summaries are compared for a whole document and for both series.
            if (k % 2 == 0)
                check.flags = {{sheets::CheckProblem::UniformReadings, static_cast<int>(k % 3) - 1, "D1", 0}};
            book->keep(k, check);
        }
        // Documents 0 and 1 belong to one student. They are marked after being kept and before the
        // rows are arranged.
        book->setSameStudent(0);
        book->setSameStudent(1);
        book->arrange();
    }
    const cli::Gradebook &rows = *books[0], &summaries = *books[1];
    // The loop below indexes both books by the same number, so a difference in size has to end the
    // test here.
    ASSERT_EQ(summaries.rowCount(), rows.rowCount());
    for (std::size_t k = 0; k < rows.rowCount(); ++k) {
        const cli::GradebookRow a = rows.row(k), b = summaries.row(k);
        // The status text, feedback and notes are left out of the comparison: a book kept for
        // summaries does not promise them.
        EXPECT_EQ(std::tuple(a.document, a.student, a.group, a.status, a.points, a.mark, a.problems),
                  std::tuple(b.document, b.student, b.group, b.status, b.points, b.mark, b.problems));
        EXPECT_EQ(std::vector(a.otherAttempts.begin(), a.otherAttempts.end()),
                  std::vector(b.otherAttempts.begin(), b.otherAttempts.end()));
    }
    const std::vector<cli::GroupSummary> groupsA = rows.groupSummaries(),
                                         groupsB = summaries.groupSummaries();
    ASSERT_EQ(groupsB.size(), groupsA.size());
    for (std::size_t g = 0; g < groupsA.size(); ++g)
        EXPECT_EQ(std::tie(groupsA[g].group, groupsA[g].students, groupsA[g].statuses, groupsA[g].meanPoints,
                           groupsA[g].marks),
                  std::tie(groupsB[g].group, groupsB[g].students, groupsB[g].statuses, groupsB[g].meanPoints,
                           groupsB[g].marks));
    const auto fileOf = [](std::size_t k) { return "f" + std::to_string(k); };
    const cli::BatchSummary sa = rows.summary(fileOf), sb = summaries.summary(fileOf);
    EXPECT_EQ(std::tie(sa.documents, sa.unflaggedCorrect, sa.statuses, sa.flagged),
              std::tie(sb.documents, sb.unflaggedCorrect, sb.statuses, sb.flagged));
    ASSERT_EQ(sb.warnings.size(), sa.warnings.size());
    for (std::size_t w = 0; w < sa.warnings.size(); ++w)
        EXPECT_EQ(std::tie(sa.warnings[w].kind, sa.warnings[w].series, sa.warnings[w].files),
                  std::tie(sb.warnings[w].kind, sb.warnings[w].series, sb.warnings[w].files));
}

TEST(Gradebook, GroupSummaries)
{
    Book b;
    // The thresholds are the least points for 5, 4 and 3. Correct earns 10 points and gets "5", a
    // calculation error earns 5 and just reaches "3", and a file that is no document earns 0 and
    // gets "2".
    b.profile.marks.scale = sheets::MarkScale::FivePoint;
    b.profile.marks.fivePoint = {9.0, 7.0, 5.0};
    b.keep({{"А", "ТМ-21", cli::CheckStatus::Correct},
            {"Б", "тм-21", cli::CheckStatus::CalculationError},
            {"В", "ТМ-21", cli::CheckStatus::NotADocument},
            {"Г", "", cli::CheckStatus::ResultsDiffer},
            {"Д", "", cli::CheckStatus::Correct}});
    const std::vector<cli::GroupSummary> groups = b.book->groupSummaries();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].group, "ТМ-21");
    EXPECT_EQ(groups[0].students, 3u);
    // The counts stand in the order correct, calculation error, not a document, results differ.
    EXPECT_EQ(groups[0].statuses, (std::array<std::size_t, 4>{1, 1, 1, 0}));
    // (10 + 5 + 0) / 3 = 5: a file that is no document counts in the mean with its zero.
    EXPECT_EQ(groups[0].meanPoints, 5.0);
    // A mark that nobody got is still listed, with 0, so the groups of one scale show the same
    // marks.
    EXPECT_EQ(groups[0].marks, (std::vector<std::pair<std::string, std::size_t>>{{"5", 1}, {"4", 0}, {"3", 1}, {"2", 1}}));
    // Students without a group form one of their own, with an empty name, placed last.
    EXPECT_EQ(groups[1].group, "");
    EXPECT_EQ(groups[1].students, 2u);
    EXPECT_EQ(groups[1].statuses, (std::array<std::size_t, 4>{1, 0, 0, 1}));
    EXPECT_EQ(groups[1].meanPoints, 7.5);
    // Rows run on through the groups: 0 to 2 are ТМ-21, so 3 and 4 are Г and Д.
    EXPECT_EQ(b.book->row(3).mark, "3");
    EXPECT_EQ(b.book->row(4).mark, "5");

    Book passFail;
    passFail.profile.marks.scale = sheets::MarkScale::PassFail;
    // The bar of 6 lies between the 5 points of a calculation error and the 10 of a correct one.
    passFail.profile.marks.pass = 6.0;
    passFail.keep({{"А", "Г", cli::CheckStatus::Correct}, {"Б", "Г", cli::CheckStatus::CalculationError}});
    EXPECT_EQ(passFail.book->groupSummaries()[0].marks,
              (std::vector<std::pair<std::string, std::size_t>>{{"зачтено", 1}, {"не зачтено", 1}}));
}

} // namespace

// The warnings a document raises alone, gathered by kind and series in the order the documents raise
// them; the ones across documents are the batch's to add.
TEST(Gradebook, SummaryOfTheWarningsOfEachDocument)
{
    using sheets::CheckProblem;
    const sheets::DepartmentProfile profile;
    cli::Gradebook book(profile, 5);
    // The documents stay nameless, since only statuses and flags matter here. Nothing calls
    // arrange either: the summary and the counts are taken straight from the kept documents.
    const auto keep = [&book](std::size_t k, cli::CheckStatus status, std::vector<cli::CheckFlag> flags) {
        cli::DocumentCheck check;
        check.status = status;
        check.flags = std::move(flags);
        book.keep(k, check);
    };
    keep(0, cli::CheckStatus::Correct, {{CheckProblem::LowScatter, 1, "S = 0", 0}});
    // CopiedReadings is a warning across documents: it is counted among the flagged below but must
    // be absent from the gathered list.
    keep(1, cli::CheckStatus::Correct,
         {{CheckProblem::LowScatter, 1, {}, 0}, {CheckProblem::UniformReadings, 0, {}, 0}, {CheckProblem::CopiedReadings, 0, {}, 4}});
    keep(2, cli::CheckStatus::ResultsDiffer, {{CheckProblem::LowScatter, 0, {}, 0}, {CheckProblem::VariantUnknown, -1, "вариант не указан", 0}});
    keep(3, cli::CheckStatus::CalculationError, {});
    keep(4, cli::CheckStatus::Correct, {});
    const cli::BatchSummary s = book.summary([](std::size_t k) { return "f" + std::to_string(k); });
    EXPECT_EQ(s.documents, 5u);
    // Documents 0, 1 and 4 are correct, but 0 and 1 carry flags, which leaves only 4.
    EXPECT_EQ(s.unflaggedCorrect, 1u);
    EXPECT_FALSE(s.allClear());
    EXPECT_EQ(s.statuses, (std::array<std::size_t, 4>{3, 1, 0, 1}));
    std::array<std::size_t, sheets::kCheckProblemCount> flagged{};
    // Counted by kind whatever the series: documents 0 and 1 raise it for series 1 and document 2
    // for series 0.
    flagged[static_cast<std::size_t>(CheckProblem::LowScatter)] = 3;
    flagged[static_cast<std::size_t>(CheckProblem::UniformReadings)] = 1;
    flagged[static_cast<std::size_t>(CheckProblem::CopiedReadings)] = 1;
    flagged[static_cast<std::size_t>(CheckProblem::VariantUnknown)] = 1;
    EXPECT_EQ(s.flagged, flagged);
    const auto warning = [](CheckProblem kind, int series, std::vector<std::string> files) {
        return std::tuple(kind, series, std::uint32_t{0}, std::move(files));
    };
    // The counts alone are the same, without the lists.
    const cli::BatchSummary counts = book.counts();
    EXPECT_EQ(std::tuple(counts.documents, counts.unflaggedCorrect, counts.statuses, counts.flagged),
              std::tuple(s.documents, s.unflaggedCorrect, s.statuses, s.flagged));
    EXPECT_TRUE(counts.warnings.empty());
    std::vector<std::tuple<CheckProblem, int, std::uint32_t, std::vector<std::string>>> warnings;
    for (const cli::BatchWarning &w : s.warnings)
        warnings.emplace_back(w.kind, w.series, w.cluster, w.files);
    // An entry stands where its kind and series first came up, so f1 joins f0 in the first one.
    // The same kind for series 0 is an entry of its own, after the one f1 started.
    EXPECT_EQ(warnings, (std::vector{warning(CheckProblem::LowScatter, 1, {"f0", "f1"}),
                                     warning(CheckProblem::UniformReadings, 0, {"f1"}),
                                     warning(CheckProblem::LowScatter, 0, {"f2"}),
                                     warning(CheckProblem::VariantUnknown, -1, {"f2"})}));

    // One document with nothing flagged makes the batch all clear, the opposite of the answer
    // above.
    cli::Gradebook plain(profile, 1);
    plain.keep(0, cli::DocumentCheck{});
    EXPECT_TRUE(plain.summary([](std::size_t) { return std::string("f"); }).allClear());
}

// The table's number column holds four characters; from row 1000 on the number still stands apart
// from the student's name.
TEST(Gradebook, TableNumbersStandApartFromTheNames)
{
    Book b;
    std::vector<Attempt> attempts;
    for (int k = 1; k <= 1000; ++k) {
        std::string number = std::to_string(k);
        // The zeros make the order by name the order by number, so row k is student k; without
        // them "Студент 10" would sort before "Студент 2". The subtraction is unsigned and holds
        // only while k has at most four digits.
        attempts.push_back({"Студент " + std::string(4 - number.size(), '0') + number, "ТМ-21"});
    }
    b.keep(attempts);
    const std::vector<cli::GroupSummary> groups = b.book->groupSummaries();
    const std::vector<cli::BatchWarning> clusters;
    const cli::BatchSummary summary = b.book->summary([](std::size_t) { return std::string("f.csv"); });
    std::ostringstream out;
    cli::printGradebook(out, {*b.book, groups, clusters, summary}, [](std::size_t) { return std::string("f.csv"); },
                        ',');
    const std::string table = out.str();
    // The line break in front ties the number to the start of a line. 1 is padded with three
    // blanks and 999 with one, while 1000 fills the column and needs a blank beyond it.
    for (const char *line : {"\n1   Студент 0001", "\n999 Студент 0999", "\n1000 Студент 1000"})
        EXPECT_NE(table.find(line), std::string::npos) << line;
}
