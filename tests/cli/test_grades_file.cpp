// The gradebook file: which leftover temporary files a run removes and which it leaves, the file that
// a path through links writes, and both forms of rows as written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "cli/grades_file.h"
#include "cli/input_file.h"
#include "cli_test_support.h"

namespace {

// Checks the name parser on a table of strings, then runs GradesFile and gradesTarget on real
// folders and judges them by what is left on disk. Each GradesFile lives in a block of its own
// because its work is spread over its life: the constructor sweeps stale files and takes over
// signals, commit() gives the target its text, and by the end of the block no temporary file of
// its own remains. Planted leftovers follow the pattern the parser accepts, with process numbers
// from endedProcess(), getpid() or 1. row() supplies the data that both output forms are compared
// on.
TEST(TemporaryOwner, NamesOfTheRunsTemporaryFiles)
{
    // A name splits into a dot, the target's name, the mark, the process number, a hyphen and six
    // letters or digits: ".g.csv.talviro-123-abcDE9" gives 123. The refused names mostly break one
    // of these parts each; nine digits pass, ten do not, and a leading zero is refused.
    const struct {
        const char *name;
        // Empty where the name is not that of a temporary file, so that a sweep has no process to
        // ask about.
        std::optional<long> owner;
    } cases[] = {
        {".g.csv.talviro-123-abcDE9", 123},
        {".a.talviro-1-000000", 1},
        {".g.csv.talviro-123456789-abcdef", 123456789},
        {".g.talviro-x.talviro-5-abcdef", 5}, // the last mark counts
        {"g.csv.talviro-123-abcdef", std::nullopt},  // no leading dot
        {".talviro-123-abcdef", std::nullopt},       // no name before the mark
        {"..talviro-123-abcdef", std::nullopt},
        {".g.talviro-123-abcde", std::nullopt},      // five random characters
        {".g.talviro-123-abcdefg", std::nullopt},    // seven
        {".g.talviro-123-abc_ef", std::nullopt},
        {".g.talviro-123abcdef", std::nullopt},
        {".g.talviro--abcdef", std::nullopt},
        {".g.talviro-0123-abcdef", std::nullopt},
        {".g.talviro-0-abcdef", std::nullopt},
        {".g.talviro-1234567890-abcdef", std::nullopt}, // more digits than a process number has
        {".g.talviro-12a-abcdef", std::nullopt},
        {".g.talviro-1 2-abcdef", std::nullopt},
        {".g.csv.talvira-123-abcdef", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    // The name is printed because all cases share this one line.
    for (const auto &c : cases)
        EXPECT_EQ(cli::temporaryOwner(c.name), c.owner) << c.name;
}

// A process number that no process has: a child's, once it has ended.
long endedProcess()
{
    // The child leaves by _exit, which skips exit handlers and does not flush the output buffers
    // copied from the parent; otherwise test output could appear twice.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now. Before that it would be a zombie, which still holds
    // its process number and would count as existing.
    return child;
}

// Making the file removes the temporary files of runs that ended, and only those: not this run's own,
// not a live run's, not a folder or a link named like one, not another name.
TEST(GradesFile, RemovesOnlyTheTemporaryFilesOfEndedRuns)
{
    cli_test::TemporaryFolder f;
    const std::string ended = std::to_string(endedProcess());
    const std::string own = std::to_string(::getpid());
    const std::string ofEnded = ".g.csv.talviro-" + ended + "-abcdef";
    // A leftover of another target: the sweep covers the folder, not just the file being written.
    const std::string otherEnded = ".other.csv.talviro-" + ended + "-Zz0000";
    const std::string ofOwn = ".g.csv.talviro-" + own + "-abcdef";
    const std::string ofLive = ".g.csv.talviro-1-abcdef"; // init lives
    // Three characters at the end instead of six, so the name does not parse and the file stays
    // although its process has ended.
    const std::string unlike = ".g.csv.talviro-" + ended + "-abc";
    for (const std::string &name : {ofEnded, otherEnded, ofOwn, ofLive, unlike})
        f.write(name, "x");
    // The name fits an ended run in full, so only the kind of entry can save this folder, and the
    // link below.
    const std::string folderLike = ".h.csv.talviro-" + ended + "-abcdef";
    std::filesystem::create_directory(f.path() / folderLike);
    const std::string linkLike = ".i.csv.talviro-" + ended + "-abcdef";
    // The link leads to a regular file that exists; a check that followed links would take it for
    // a leftover file.
    std::filesystem::create_symlink(f / ofOwn, f.path() / linkLike);
    {
        // The sweep belongs to the constructor, so its results are checked while the object still
        // lives and nothing is committed.
        cli::GradesFile grades(f / "g.csv", cli::GradesFormat::Table);
        EXPECT_FALSE(std::filesystem::exists(f / ofEnded));
        EXPECT_FALSE(std::filesystem::exists(f / otherEnded));
        // symlink_status looks at the entry itself, so the link is judged as a link and not by its
        // target.
        for (const std::string &kept : {ofOwn, ofLive, unlike, folderLike, linkLike})
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(f / kept))) << kept;
    }
    // Its own temporary file is gone without a commit, and the target was never made.
    EXPECT_FALSE(std::filesystem::exists(f / "g.csv"));
    // Counts the names that carry this process's number. ofOwn accounts for one; a second would be
    // the temporary file of the GradesFile above.
    std::size_t left = 0;
    for (const auto &entry : std::filesystem::directory_iterator(f.path()))
        left += entry.path().filename().string().starts_with(".g.csv.talviro-" + own + "-") ? 1 : 0;
    EXPECT_EQ(left, 1u); // the planted one
}

// "g.csv" has no folder part, so its parent path is empty and the sweep has to look in the current
// folder instead.
TEST(GradesFile, TheFolderOfARelativePath)
{
    cli_test::TemporaryFolder f;
    const std::string stale = ".g.csv.talviro-" + std::to_string(endedProcess()) + "-abcdef";
    f.write(stale, "x");
    // The current folder belongs to the whole process; it is put back before the checks so that
    // later tests do not start inside this temporary folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(f.path());
    {
        cli::GradesFile grades("g.csv", cli::GradesFormat::Moodle);
        // A commit without rows still writes the heading line.
        grades.commit();
    }
    std::filesystem::current_path(before);
    EXPECT_FALSE(std::filesystem::exists(f / stale));
    EXPECT_EQ(cli_test::fileText(f / "g.csv"), "Электронная почта,Номер зачётной книжки,ФИО,Баллы,Отзыв\n");
}

TEST(GradesTarget, ThroughLinks)
{
    cli_test::TemporaryFolder f;
    f.write("real/book.csv", "old");
    std::filesystem::create_directory(f.path() / "links");
    // A relative link counts from the folder that holds it: from links/, "../real/book.csv" leads
    // to real/book.csv.
    std::filesystem::create_symlink("../real/book.csv", f.path() / "links/relative.csv");
    std::filesystem::create_symlink(f / "links/relative.csv", f.path() / "absolute.csv");
    // The link's target does not exist yet, which is no error: the path it names is the file to be
    // made.
    std::filesystem::create_symlink("new.csv", f.path() / "to-new.csv");
    // Creating a link does not check its target, so loop-a can point to loop-b before that exists.
    std::filesystem::create_symlink("loop-b", f.path() / "loop-a");
    std::filesystem::create_symlink("loop-a", f.path() / "loop-b");
    EXPECT_EQ(cli::gradesTarget(f / "real/book.csv"), f / "real/book.csv");
    EXPECT_EQ(cli::gradesTarget(f / "none.csv"), f / "none.csv");
    // The link's text is joined to its folder and not shortened, so "links/.." stays in the
    // result. A normalised path would name the same file but fail this comparison.
    EXPECT_EQ(cli::gradesTarget(f / "links/relative.csv"), f / "links/../real/book.csv");
    // Two steps: absolute.csv leads to links/relative.csv, and that to the book.
    EXPECT_EQ(cli::gradesTarget(f / "absolute.csv"), f / "links/../real/book.csv");
    EXPECT_EQ(cli::gradesTarget(f / "to-new.csv"), f / "new.csv");
    // Caught by hand, as the message is compared too; it has to name the path that was asked for.
    try {
        cli::gradesTarget(f / "loop-a");
        ADD_FAILURE() << "a loop of links gave a target";
    } catch (const cli::FileError &e) {
        EXPECT_EQ(e.message, "Не удаётся записать ведомость " + (f / "loop-a") + ": символические ссылки образуют петлю.");
    }

    // Writing through the link replaces the file it leads to; the link stays.
    {
        // Renaming a finished file onto absolute.csv itself would replace the link and leave "old"
        // in the book; the two checks below tell these outcomes apart.
        cli::GradesFile grades(f / "absolute.csv", cli::GradesFormat::Moodle);
        grades.commit();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(f / "absolute.csv"));
    EXPECT_EQ(cli_test::fileText(f / "real/book.csv"), "Электронная почта,Номер зачётной книжки,ФИО,Баллы,Отзыв\n");
}

// Each awkward value tests one rule of writing: a leading "=" or "+" gets an apostrophe, quotes
// are doubled inside a quoted field, a line break forces quoting, and an empty result keeps its
// column.
cli::GradebookRow row()
{
    cli::GradebookRow r;
    r.student = "=Иванов, \"Ваня\"";
    r.group = "ТМ-21";
    r.variant = "2";
    r.recordBook = "+7";
    r.email = "i@example.invalid";
    r.results = {"x = 0.35 ± 0.02, P = 0.95", ""};
    r.status = cli::CheckStatus::ResultsDiffer;
    // Shows the decimal separator: "7,5" in the table, "7.5" in the Moodle form.
    r.points = 7.5;
    r.mark = "4";
    r.feedback = "Строка1\nстрока2;";
    return r;
}

TEST(GradesFile, RowsOfBothForms)
{
    cli_test::TemporaryFolder f;
    {
        cli::GradesFile grades(f / "table.csv", cli::GradesFormat::Table);
        grades.add(row(), ',', "a/1.csv", "a/0.csv, a/2.csv");
        grades.commit();
    }
    // The table starts with a byte order mark and separates fields by semicolons, so "a/0.csv,
    // a/2.csv" needs no quotes while the feedback, with its semicolon and line break, does.
    EXPECT_EQ(cli_test::fileText(f / "table.csv"),
              "\xEF\xBB\xBF"
              "Студент;Группа;Вариант;Номер зачётной книжки;Электронная почта;Сухая лента;Влажная лента;Статус;Баллы;"
              "Оценка;Отзыв;Файл;Другие попытки\n"
              "\"'=Иванов, \"\"Ваня\"\"\";ТМ-21;2;'+7;i@example.invalid;x = 0.35 ± 0.02, P = 0.95;;результаты не сходятся;"
              "7,5;4;\"Строка1\nстрока2;\";a/1.csv;a/0.csv, a/2.csv\n");
    {
        cli::GradesFile grades(f / "moodle.csv", cli::GradesFormat::Moodle);
        // The same ',' is passed as for the table, yet the points come out as 7.5: here the comma
        // separates the fields.
        grades.add(row(), ',', "a/1.csv", "");
        grades.commit();
    }
    EXPECT_EQ(cli_test::fileText(f / "moodle.csv"),
              "Электронная почта,Номер зачётной книжки,ФИО,Баллы,Отзыв\n"
              "i@example.invalid,'+7,\"'=Иванов, \"\"Ваня\"\"\",7.5,\"Строка1\nстрока2;\"\n");
}

// Does nothing; its address is what the test recognises as the caller's handler. It has C linkage,
// as the C signal functions take it.
extern "C" void ignoreSignal(int) {}

// While the file is being written a signal removes it; afterwards every handler is the caller's again,
// and a signal the caller ignores stays ignored throughout.
TEST(GradesFile, SignalHandlersOnlyWhileWriting)
{
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    // The dispositions the test program came with, put back by the last loop so that later tests
    // can still be interrupted.
    struct sigaction saved[3];
    for (std::size_t k = 0; k < 3; ++k)
        ::sigaction(signals[k], nullptr, &saved[k]);
    // A null new action makes sigaction only report the present one.
    const auto handlerOf = [](int signal) {
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        return now.sa_handler;
    };
    // Each signal stands for one case: SIGINT has a handler of the caller's, SIGTERM is ignored,
    // SIGHUP has the default action.
    struct sigaction own {};
    own.sa_handler = ignoreSignal;
    sigemptyset(&own.sa_mask);
    ::sigaction(SIGINT, &own, nullptr);
    ::signal(SIGTERM, SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);
    cli_test::TemporaryFolder f;
    // Both ways for the object to end, abandoned and committed. The second round also starts from
    // the handlers that the first one left.
    for (bool committed : {false, true}) {
        {
            cli::GradesFile grades(f / "g.csv", cli::GradesFormat::Table);
            EXPECT_NE(handlerOf(SIGINT), ignoreSignal);
            EXPECT_EQ(handlerOf(SIGTERM), SIG_IGN);
            EXPECT_NE(handlerOf(SIGHUP), SIG_DFL);
            if (committed)
                grades.commit();
        }
        EXPECT_EQ(handlerOf(SIGINT), ignoreSignal) << committed;
        EXPECT_EQ(handlerOf(SIGTERM), SIG_IGN) << committed;
        EXPECT_EQ(handlerOf(SIGHUP), SIG_DFL) << committed;
    }
    for (std::size_t k = 0; k < 3; ++k)
        ::sigaction(signals[k], &saved[k], nullptr);
}

} // namespace
