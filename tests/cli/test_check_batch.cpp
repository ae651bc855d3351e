// The recheck across documents: the fingerprint of each series' readings and of the student, and the
// clusters of copied readings and the same student's attempts a batch finds from them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/check_run.h"
#include "cli/document_check.h"
#include "cli_test_support.h"

namespace {

using cli_test::documentText;
using cli_test::ownReadings;
using cli_test::Readings;
using sheets::CheckProblem;

// Fingerprints a text held in memory, without a file. The second field stays empty here; the
// unread case further down puts a message in it.
cli::DocumentFingerprint fingerprint(const std::string &text)
{
    return cli::fingerprintDocument(cli::DocumentText{text, {}, 0, {}}, cli::NumberSeparators{std::nullopt, '.'});
}

// Changes one thing at a time in a base document and checks which of the two series fingerprints
// moves. The comparison runs both ways: the edited series must differ and the untouched one must
// keep its exact value.
TEST(Fingerprint, EachSeriesOfItsOwn)
{
    const Readings base = ownReadings(0);
    const cli::DocumentFingerprint of = fingerprint(documentText(base, "Петров Б. Д."));
    ASSERT_NE(of.readings[0], 0u);
    ASSERT_NE(of.readings[1], 0u);
    EXPECT_NE(of.readings[0], of.readings[1]);
    EXPECT_EQ(of.workedExample, (std::array<bool, 2>{false, false}));

    // Each edit really alters the values it touches: the swapped dry D2 readings are 34 and 36,
    // the swapped wet pair 10 and 60. The last case changes only the spelling, 12 to 12.0 and 10
    // to 10.00, so neither fingerprint may move.
    const struct {
        const char *change;
        void (*edit)(Readings &);
        bool dryChanges, wetChanges;
    } cases[] = {
        {"first dry D1", [](Readings &r) { r.dryD1[0] = "13"; }, true, false},
        {"last dry D1", [](Readings &r) { r.dryD1[9] = "13"; }, true, false},
        {"a dry D2", [](Readings &r) { r.dryD2[4] = "99"; }, true, false},
        {"first wet D1", [](Readings &r) { r.wetD1[0] = "13"; }, false, true},
        {"last wet D2", [](Readings &r) { r.wetD2[9] = "99.5"; }, false, true},
        {"a wet D1 and D2 swapped", [](Readings &r) { std::swap(r.wetD1[3], r.wetD2[3]); }, false, true},
        {"two dry experiments swapped", [](Readings &r) { std::swap(r.dryD2[1], r.dryD2[2]); }, true, false},
        {"the same numbers typed otherwise", [](Readings &r) { r.dryD1[0] = "12.0"; r.wetD1[0] = "10.00"; }, false,
         false},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case keeps the edits from adding up.
        Readings changed = base;
        c.edit(changed);
        const cli::DocumentFingerprint other = fingerprint(documentText(changed, "Петров Б. Д."));
        EXPECT_EQ(other.readings[0] != of.readings[0], c.dryChanges) << c.change;
        EXPECT_EQ(other.readings[1] != of.readings[1], c.wetChanges) << c.change;
        EXPECT_EQ(other.student, of.student) << c.change;
    }
}

// One unusable reading voids the fingerprint of its own series only, whether the cell is empty or
// holds a word. The other series must still have one, so that it can be compared across documents.
TEST(Fingerprint, ZeroStandsForNone)
{
    Readings r = ownReadings(0);
    r.wetD2[5] = "";
    const cli::DocumentFingerprint wetMissing = fingerprint(documentText(r));
    EXPECT_NE(wetMissing.readings[0], 0u);
    EXPECT_EQ(wetMissing.readings[1], 0u);
    EXPECT_EQ(wetMissing.student, 0u);

    // The readings are made anew so that the wet gap from the first half doesn't carry over.
    r = ownReadings(0);
    r.dryD1[9] = "abc";
    const cli::DocumentFingerprint dryMissing = fingerprint(documentText(r, "Петров"));
    EXPECT_EQ(dryMissing.readings[0], 0u);
    EXPECT_NE(dryMissing.readings[1], 0u);
    EXPECT_NE(dryMissing.student, 0u);

    const cli::DocumentFingerprint none = fingerprint("not a document\n");
    EXPECT_EQ(none.readings, (std::array<std::uint64_t, 2>{}));
    EXPECT_EQ(none.student, 0u);
    // The text itself is a complete document with a name, so the zeros can come only from the
    // message in the second field.
    const cli::DocumentFingerprint unread = cli::fingerprintDocument(
        cli::DocumentText{documentText(ownReadings(0), "Петров"), std::string("нет файла"), 0, {}},
        cli::NumberSeparators{std::nullopt, '.'});
    EXPECT_EQ(unread.readings, (std::array<std::uint64_t, 2>{}));
    EXPECT_EQ(unread.student, 0u);
}

TEST(Fingerprint, NumbersWhateverTheSeparator)
{
    const Readings r = ownReadings(3);
    EXPECT_EQ(fingerprint(documentText(r, "a", ',')).readings, fingerprint(documentText(r, "a")).readings);
}

// A single changed reading is enough to clear the flag of its series, here wet D1 from 10 to 11 or
// dry D2 from 40 to 41, while the other series keeps its flag.
TEST(Fingerprint, TheWorkedExampleSeriesBySeries)
{
    Readings r = cli_test::workedReadings();
    EXPECT_EQ(fingerprint(documentText(r)).workedExample, (std::array<bool, 2>{true, true}));
    r.wetD1[9] = "11";
    EXPECT_EQ(fingerprint(documentText(r)).workedExample, (std::array<bool, 2>{true, false}));
    r = cli_test::workedReadings();
    r.dryD2[0] = "41";
    EXPECT_EQ(fingerprint(documentText(r)).workedExample, (std::array<bool, 2>{false, true}));
    // Each series against its own: the dry example typed as the wet series is not the example.
    r = cli_test::workedReadings();
    r.wetD1 = r.dryD1;
    r.wetD2 = r.dryD2;
    EXPECT_EQ(fingerprint(documentText(r)).workedExample, (std::array<bool, 2>{true, false}));
}

// Names are compared by content, not typing: letter case, ё against е, and the amount or kind of
// white space make no difference, but another initial does. A name of blanks alone counts as no
// name and gives 0.
TEST(Fingerprint, StudentAsCompared)
{
    const Readings r = ownReadings(1);
    const auto student = [&r](const std::string &name) { return fingerprint(documentText(r, name)).student; };
    EXPECT_EQ(student("Алексеев А. А."), student("алексеев а.а."));
    EXPECT_EQ(student("Алёшин Ё."), student("алешин е."));
    EXPECT_NE(student("Алексеев А. А."), student("Алексеев А. Б."));
    EXPECT_EQ(student("Алексеев  А.\tА."), student("Алексеев А. А."));
    EXPECT_EQ(student(" \t "), 0u);
}

// A batch of documents in a folder of its own, checked as --check does with the default profile.
struct Batch {
    // The folder lives as long as the Batch, so the documents exist for every check made through
    // it.
    cli_test::TemporaryFolder folder;
    sheets::DepartmentProfile profile;

    // The tests add files in name order, so the first document of a cluster is the same whether
    // counted by name or by adding.
    void add(const std::string &name, const Readings &r, const std::string &student)
    {
        folder.write(name, documentText(r, student));
    }
    cli::CheckedBatch check() const
    {
        auto batch = cli::checkBatch({folder.path().string()}, profile, '.', 2);
        EXPECT_TRUE(batch.has_value());
        // Moved out of the optional, which is local and about to go.
        return std::move(*batch);
    }
    std::string file(const std::string &name) const { return folder / name; }
};

// A copy warning cut down to what the tests compare. File names are kept relative, because the
// temporary folder has a different name on every run.
struct Cluster {
    int series;
    std::uint32_t number;
    std::vector<std::string> files;
};

// Keeps the order of the batch's clusters, so a test comparing the result checks the order as well
// as the content. It also checks that nothing but copy warnings stands in that list.
std::vector<Cluster> clustersOf(const cli::CheckedBatch &batch, const Batch &in)
{
    std::vector<Cluster> clusters;
    for (const cli::BatchWarning &w : batch.clusters) {
        EXPECT_EQ(w.kind, CheckProblem::CopiedReadings);
        Cluster c{w.series, w.cluster, {}};
        // The extra 1 drops the separator between the folder's path and the file name.
        for (const std::string &file : w.files)
            c.files.push_back(file.substr(in.folder.path().string().size() + 1));
        clusters.push_back(c);
    }
    return clusters;
}

// EXPECT_EQ on vectors of clusters needs this; it is found through the namespace of Cluster.
bool operator==(const Cluster &a, const Cluster &b)
{
    return a.series == b.series && a.number == b.number && a.files == b.files;
}

void PrintTo(const Cluster &c, std::ostream *out)
{
    *out << "series " << c.series << " #" << c.number << ":";
    for (const std::string &f : c.files)
        *out << ' ' << f;
}

// Builds a partial copy: the wet readings come from the other work, while the dry ones and both
// sets of constants stay those of r, which is taken by value and so leaves the caller's readings
// alone.
Readings withWetOf(Readings r, const Readings &other)
{
    r.wetD1 = other.wetD1;
    r.wetD2 = other.wetD2;
    return r;
}

Readings withDryOf(Readings r, const Readings &other)
{
    r.dryD1 = other.dryD1;
    r.dryD2 = other.dryD2;
    return r;
}

TEST(CopiedReadings, WetCopiesAreFoundAsDryOnes)
{
    // Every seed keeps the same D1 values, so D2 alone tells the works apart. Here a and b share
    // only the wet series, c and d only the dry one.
    Batch b;
    b.add("a.csv", ownReadings(0), "Андреев");
    b.add("b.csv", withWetOf(ownReadings(1), ownReadings(0)), "Борисов");
    b.add("c.csv", ownReadings(2), "Васильев");
    b.add("d.csv", withDryOf(ownReadings(3), ownReadings(2)), "Григорьев");
    const cli::CheckedBatch batch = b.check();
    // Numbers run through both series together: the wet cluster is 1 because a.csv comes before
    // c.csv.
    EXPECT_EQ(clustersOf(batch, b), (std::vector<Cluster>{{1, 1, {"a.csv", "b.csv"}}, {0, 2, {"c.csv", "d.csv"}}}));
    EXPECT_EQ(batch.summary.flagged[static_cast<std::size_t>(CheckProblem::CopiedReadings)], 4u);
    EXPECT_FALSE(batch.summary.allClear());

    // Each row names its cluster in the series it copied.
    std::map<std::string, std::array<std::uint32_t, 2>> byStudent;
    // Rows are looked up by student, so the test doesn't depend on the order of the gradebook.
    for (std::size_t k = 0; k < batch.book->rowCount(); ++k) {
        const cli::GradebookRow row = batch.book->row(k);
        byStudent[std::string(row.student)] = row.copyCluster;
    }
    // The array is indexed by series, dry then wet, and 0 means no cluster there.
    EXPECT_EQ(byStudent["Андреев"], (std::array<std::uint32_t, 2>{0, 1}));
    EXPECT_EQ(byStudent["Борисов"], (std::array<std::uint32_t, 2>{0, 1}));
    EXPECT_EQ(byStudent["Васильев"], (std::array<std::uint32_t, 2>{2, 0}));
    EXPECT_EQ(byStudent["Григорьев"], (std::array<std::uint32_t, 2>{2, 0}));
}

// Documents 1 and 3 share both series and so form two clusters, dry before wet. The pair 2 and 4
// comes next, since its first document is later, although it is a dry cluster like number 1.
TEST(CopiedReadings, ClustersNumberedByTheirFirstDocumentThenSeries)
{
    Batch b;
    b.add("1.csv", ownReadings(0), "Андреев");
    b.add("2.csv", ownReadings(1), "Борисов");
    b.add("3.csv", ownReadings(0), "Васильев");  // both series of 1
    b.add("4.csv", withDryOf(ownReadings(2), ownReadings(1)), "Григорьев");
    b.add("5.csv", ownReadings(3), ""); // no name: still another student's
    b.add("6.csv", withWetOf(ownReadings(4), ownReadings(3)), "Дмитриев");
    EXPECT_EQ(clustersOf(b.check(), b), (std::vector<Cluster>{{0, 1, {"1.csv", "3.csv"}},
                                                               {1, 2, {"1.csv", "3.csv"}},
                                                               {0, 3, {"2.csv", "4.csv"}},
                                                               {1, 4, {"5.csv", "6.csv"}}}));
}

// A student's own attempts share their readings: that is the same student, not a copy. The worked
// example has a warning of its own however many hand it in.
TEST(CopiedReadings, NotAStudentsOwnAttemptsNorTheWorkedExample)
{
    // The first two names differ only in case and count as one student. The fifth document takes
    // just its wet series from the worked example, which is enough for that warning but must not
    // form a cluster with documents 3 and 4.
    Batch b;
    b.add("1.csv", ownReadings(0), "Андреев А.");
    b.add("2.csv", ownReadings(0), "андреев а.");
    b.add("3.csv", cli_test::workedReadings(), "Борисов");
    b.add("4.csv", cli_test::workedReadings(), "Васильев");
    b.add("5.csv", withWetOf(ownReadings(1), cli_test::workedReadings()), "Григорьев");
    const cli::CheckedBatch batch = b.check();
    EXPECT_TRUE(clustersOf(batch, b).empty());
    EXPECT_EQ(batch.summary.flagged[static_cast<std::size_t>(CheckProblem::SameStudent)], 2u);
    EXPECT_EQ(batch.summary.flagged[static_cast<std::size_t>(CheckProblem::WorkedExample)], 3u);
    // Five documents give four rows, as the two attempts of one student share a row.
    EXPECT_EQ(batch.book->rowCount(), 4u);
    // Without this flag the test would pass when no such warning exists, because the check inside
    // the loop would never run.
    bool sameStudentWarned = false;
    for (const cli::BatchWarning &w : batch.summary.warnings)
        if (w.kind == CheckProblem::SameStudent) {
            sameStudentWarned = true;
            EXPECT_EQ(w.files, (std::vector<std::string>{b.file("1.csv"), b.file("2.csv")}));
        }
    EXPECT_TRUE(sameStudentWarned);
}

// The same student copying from another is still a copy, with the student's two attempts in it.
TEST(CopiedReadings, AttemptsAndAnotherStudent)
{
    // The first two documents share their wet series as well, but only one student holds it, so no
    // wet cluster appears. The dry series reaches a second student through 3.csv, and then both
    // attempts are listed.
    Batch b;
    b.add("1.csv", ownReadings(0), "Андреев");
    b.add("2.csv", ownReadings(0), "Андреев");
    b.add("3.csv", withDryOf(ownReadings(1), ownReadings(0)), "Борисов");
    EXPECT_EQ(clustersOf(b.check(), b), (std::vector<Cluster>{{0, 1, {"1.csv", "2.csv", "3.csv"}}}));
}

} // namespace
