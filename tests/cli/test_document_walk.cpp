// The documents of a recheck: the paths as given, each folder walked in byte order of its names with
// its subfolders where their names fall, only *.csv and *.pdf taken, and the entries that stop a walk
// kept as documents with their problem.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/document_walk.h"
#include "cli/input_file.h"
#include "cli_test_support.h"

namespace {

// Document k as "path" or "path: problem", the folder's path left off.
std::vector<std::string> listed(const cli::DocumentList &documents, const std::string &folder = {})
{
    std::vector<std::string> out;
    for (std::size_t k = 0; k < documents.size(); ++k) {
        std::string path = documents.path(k);
        if (!folder.empty() && path.starts_with(folder))
            path = path.substr(folder.size());
        const std::string *problem = documents.problem(k);
        out.push_back(problem ? path + ": " + *problem : path);
    }
    return out;
}

TEST(DocumentWalk, ByteOrderSubfoldersWhereTheirNamesFall)
{
    cli_test::TemporaryFolder f;
    for (const char *name : {"b.csv", "a.CSV", "A.csv", "a.csv", "c.txt", "d.pdf", "e.Pdf", "sub/z.csv",
                             "sub/y.txt", "sub/deeper/x.pdf", "sub.csv", "su.csv", ".csv", "x.csv.bak", "_.csv",
                             "folder.csv/inner.csv", "10.csv", "9.csv", "Я.csv", "б.csv"})
        f.write(name, "x");
    std::filesystem::create_directory(f.path() / "empty");
    EXPECT_EQ(listed(cli::collectDocuments({f.path().string()}), f.path().string() + "/"),
              (std::vector<std::string>{"10.csv", "9.csv", "A.csv", "_.csv", "a.CSV", "a.csv", "b.csv", "d.pdf",
                                        "e.Pdf", "folder.csv/inner.csv", "su.csv", "sub/deeper/x.pdf", "sub/z.csv",
                                        "sub.csv", "Я.csv", "б.csv"}));
}

// Names that start alike, and go on alike for more than eight bytes past that, keep their byte order.
TEST(DocumentWalk, ByteOrderOfNamesThatStartAlike)
{
    cli_test::TemporaryFolder f;
    const std::vector<std::string> sorted{
        "work-2026-Alpha.csv",    "work-2026-alpha-1.csv",    "work-2026-alpha-10.csv",   "work-2026-alpha-2.csv",
        "work-2026-alpha.csv",    "work-2026-alphabet-z.csv", "work-2026-alphabet-zz.csv", "work-2026-alphabet.csv",
        "work-2026-beta.csv",     "work-2026-Я.csv",          "work-2026-б.csv"};
    for (auto name = sorted.rbegin(); name != sorted.rend(); ++name)
        f.write(*name, "x");
    EXPECT_EQ(listed(cli::collectDocuments({f.path().string()}), f.path().string() + "/"), sorted);
}

TEST(DocumentWalk, PathsInTheOrderGiven)
{
    cli_test::TemporaryFolder f;
    f.write("one/b.csv", "x");
    f.write("one/a.csv", "x");
    f.write("two/c.csv", "x");
    f.write("notes.txt", "x");
    const std::string one = f / "one", two = f / "two";
    EXPECT_EQ(listed(cli::collectDocuments({two, f / "notes.txt", "-", one + "/", f / "missing.csv"})),
              (std::vector<std::string>{two + "/c.csv", f / "notes.txt", "-", one + "/a.csv", one + "/b.csv",
                                        f / "missing.csv"}));
    EXPECT_EQ(cli::collectDocuments({}).size(), 0u);
    EXPECT_EQ(cli::collectDocuments({f / "two", f / "two"}).size(), 2u); // given twice, listed twice
}

TEST(DocumentWalk, LinksFollowedUnlessTheyLeadBack)
{
    cli_test::TemporaryFolder f;
    const std::string top = f / "top";
    f.write("top/a.csv", "x");
    f.write("elsewhere/e.csv", "x");
    f.write("elsewhere/f.txt", "x");
    f.write("file.csv", "x");
    std::filesystem::create_directory_symlink(f / "elsewhere", top + "/b-link");
    std::filesystem::create_directory_symlink(top, top + "/c-loop");
    std::filesystem::create_symlink(f / "file.csv", top + "/d-link.csv");
    std::filesystem::create_symlink(f / "gone.csv", top + "/e-dangling.csv");
    std::filesystem::create_symlink(f / "gone", top + "/f-dangling");
    std::filesystem::create_symlink(top + "/g-self.csv", top + "/g-self.csv");
    std::filesystem::create_symlink(top + "/h-self", top + "/h-self");
    std::filesystem::create_symlink(f / "file.csv", top + "/i-link.txt");
    EXPECT_EQ(listed(cli::collectDocuments({top}), top + "/"),
              (std::vector<std::string>{
                  "a.csv", "b-link/e.csv",
                  "c-loop: Ссылка ведёт в папку, которая уже просматривается: петля символических ссылок.",
                  "d-link.csv", "e-dangling.csv: Нет такого файла.",
                  "g-self.csv: Символические ссылки образуют петлю.", "h-self: Символические ссылки образуют петлю."}));
}

// A folder that is walked twice by two paths is no loop: only a folder inside its own walk is.
TEST(DocumentWalk, TheSameFolderTwiceIsNoLoop)
{
    cli_test::TemporaryFolder f;
    f.write("top/a.csv", "x");
    std::filesystem::create_directory_symlink(f / "top", f / "again");
    EXPECT_EQ(listed(cli::collectDocuments({f / "top", f / "again"}), f.path().string() + "/"),
              (std::vector<std::string>{"top/a.csv", "again/a.csv"}));
}

// A plain file of a listing is opened without a look first; a link, a pipe or a path as given is looked at.
// A listed file swapped for a pipe before it is read is still refused, and the read does not wait on it.
TEST(DocumentWalk, PlainFilesAsTheListingSaysSo)
{
    cli_test::TemporaryFolder f;
    const std::string top = f / "top";
    f.write("top/a.csv", "x");
    f.write("file.csv", "x");
    std::filesystem::create_symlink(f / "file.csv", top + "/b-link.csv");
    ASSERT_EQ(::mkfifo((top + "/c-pipe.csv").c_str(), 0600), 0);
    const cli::DocumentList documents = cli::collectDocuments({top, f / "file.csv"});
    ASSERT_EQ(documents.size(), 4u);
    EXPECT_EQ(std::vector<bool>({documents.listedAsFile(0), documents.listedAsFile(1), documents.listedAsFile(2),
                                 documents.listedAsFile(3)}),
              std::vector<bool>({true, false, false, false}));

    std::filesystem::remove(top + "/a.csv");
    ASSERT_EQ(::mkfifo((top + "/a.csv").c_str(), 0600), 0);
    try {
        cli::readInputFile(documents.path(0), 100, nullptr, documents.listedAsFile(0));
        ADD_FAILURE() << "a pipe was read as a document";
    } catch (const cli::FileError &e) {
        EXPECT_EQ(e.message, "Это именованный канал, а не файл.");
    }
}

TEST(DocumentList, PathsAndProblems)
{
    cli::DocumentList list;
    list.add("a");
    list.add("", "пусто");
    list.add("bc");
    list.add("d", "нет");
    // A folder's paths keep it once; a path outside it, the folder itself among them, is whole.
    list.setFolder("top/");
    list.add("top/e.csv");
    list.add("top/sub/f.csv", "нельзя");
    list.add("top", "петля");
    list.add("top/g.csv");
    list.setFolder("other/");
    list.add("other/h.csv");
    list.add("top/i.csv");
    list.shrinkToFit();
    EXPECT_EQ(listed(list),
              (std::vector<std::string>{"a", ": пусто", "bc", "d: нет", "top/e.csv", "top/sub/f.csv: нельзя",
                                        "top: петля", "top/g.csv", "other/h.csv", "top/i.csv"}));
}

} // namespace
