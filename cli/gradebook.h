#pragma once
// The teacher's gradebook of a recheck: what is kept of each checked document (a few numbers and short
// texts, never its sheets), and from it one row a student — the attempt that counts by the profile's
// rule, the others named — sorted by group, then name, and a summary per group.
//
// Students are one when their names are (foldedName): case, ё/е and blanks do not matter. A document
// without a student's name is a row of its own, named by its file.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/document_check.h"
#include "sheets/department_profile.h"

namespace cli {

// One bit a kind of problem (sheets::CheckProblem).
using ProblemSet = std::uint16_t;
static_assert(sheets::kCheckProblemCount <= 16 && 3 * sheets::kCheckProblemCount <= 64);

// The problems a check found: its status and its flags.
ProblemSet problemsOf(const DocumentCheck &check);
inline bool hasProblem(ProblemSet set, sheets::CheckProblem kind)
{
    return (set >> static_cast<int>(kind)) & 1U;
}

// The full points less the deduction of each kind of problem found, not below 0.
double gradePoints(ProblemSet problems, const sheets::GradeRule &rule);

// A row of the gradebook: one student, by the attempt that counts. Its texts are the gradebook's, valid
// while it lives.
struct GradebookRow {
    std::string_view student; // as the counted attempt writes it; empty when it names none
    std::string_view group;
    std::string_view variant;
    std::string_view recordBook;
    std::string_view email;
    std::string_view teacher;
    // Each series' result as the work states it: "x = 0.348 ± 0.023, P = 0.95".
    std::array<std::string_view, 2> results;
    CheckStatus status = CheckStatus::Correct;
    std::string_view statusText; // "ошибка в строке 13, столбце 3 (D2): …"
    double points = 0.0;
    std::string_view mark;     // "5", "зачтено", …; empty when the profile sets no marks
    std::string_view feedback; // what the student reads
    std::string_view notes;    // the warnings and remarks of the counted attempt, one a line
    ProblemSet problems = 0;
    std::array<std::uint32_t, 2>
        copyCluster{}; // the numbered cluster of copied readings of each series; 0: none
    bool labLimits = false;
    std::size_t document = 0;                     // the counted attempt
    std::span<const std::uint32_t> otherAttempts; // the student's other documents, in batch order
};

// The summary of one group: its students by the status of their counted attempt, their mean points and
// how many got each mark.
struct GroupSummary {
    std::string group; // empty: documents that name no group
    std::size_t students = 0;
    std::array<std::size_t, 4> statuses{}; // by CheckStatus
    double meanPoints = 0.0;
    std::vector<std::pair<std::string, std::size_t>> marks; // in the order of the scale, best first
};

// A warning of the summary: a kind, the series (-1 for none), the cluster's number for copied readings,
// and the documents it concerns.
struct BatchWarning {
    sheets::CheckProblem kind;
    int series = -1;
    std::uint32_t cluster = 0;
    std::vector<std::string> files;
};

// The batch by documents: how many of each status, how many with each kind of warning, and the warnings
// with their documents — the ones a document raises alone by kind and series, the ones across
// documents a group each.
struct BatchSummary {
    std::size_t documents = 0;
    std::size_t unflaggedCorrect = 0;
    std::array<std::size_t, 4> statuses{};                         // by CheckStatus
    std::array<std::size_t, sheets::kCheckProblemCount> flagged{}; // documents with each kind of warning
    std::vector<BatchWarning> warnings;

    bool allClear() const { return unflaggedCorrect == documents; }
};

class Gradebook {
public:
    // What the gradebook keeps of each document: everything its rows show, or only what the summaries
    // need (the rows' names and groups, statuses, points and marks; their other texts are then empty).
    enum class Keep { Rows, Summaries };

    Gradebook(const sheets::DepartmentProfile &profile, std::size_t documents, Keep keep = Keep::Rows);

    // Keeps what the rows need of document k. Safe to call from several threads for different k.
    void keep(std::size_t k, const DocumentCheck &check);
    const DocumentFingerprint &fingerprint(std::size_t k) const { return m_entries[k].fingerprint; }
    // The warnings across documents, once every document is kept: the numbered cluster of copied
    // readings of a series, and another document of the same student.
    void setCopyCluster(std::size_t k, int series, std::uint32_t cluster);
    void setSameStudent(std::size_t k);

    // The summary by documents, with the warnings the documents raise alone and their paths; fileOf(k) is
    // document k's path. The warnings across documents are the caller's to add.
    BatchSummary summary(const std::function<std::string(std::size_t)> &fileOf) const;
    // The same counts without the warnings' lists of documents (the table shows only the counts).
    BatchSummary counts() const { return summary({}); }

    // Arranges the rows, once every document is kept and the warnings across them set: one a student,
    // sorted by group (groups named first), then name, then file. Each row is made when asked for, so
    // the rows take a few bytes a student. The sort keys are made on up to `jobs` threads.
    void arrange(unsigned jobs = 1);
    std::size_t rowCount() const { return m_rows.size(); }
    GradebookRow row(std::size_t k) const;

    std::vector<GroupSummary> groupSummaries() const;

private:
    // One document, compactly: its texts one after another in one string.
    enum Text {
        Student,
        Group,
        Variant,
        RecordBook,
        Email,
        Dry,
        Wet,
        StatusText,
        Feedback,
        Notes,
        Teacher,
        kTextCount
    };
    struct Entry {
        // In an order that leaves few gaps: a batch keeps one a document.
        DocumentFingerprint fingerprint;
        std::int64_t handedIn = 0;
        // In the gradebook's arena: the warnings the document raises alone (a bit each: kind * 3 + series
        // + 1), which of its texts are not empty (a bit a Text), and each of those after its length; the
        // numbers as varints.
        const char *texts = nullptr;
        std::array<std::uint32_t, 2> copyCluster{};
        ProblemSet problems = 0;
        std::uint8_t status = 0; // a CheckStatus
        bool labLimits = false;

        std::string_view text(Text which) const;
        std::array<std::string_view, kTextCount> allTexts() const;
        std::uint64_t ownFlags() const;
        CheckStatus checkStatus() const { return static_cast<CheckStatus>(status); }
    };

    // Adds document k; fileOf(k) is its path, asked for only when a warning names it; without fileOf, the
    // counts alone.
    void addToSummary(BatchSummary &summary, std::size_t k,
                      const std::function<std::string(std::size_t)> &fileOf) const;

    double points(const Entry &entry) const { return gradePoints(entry.problems, m_profile.grades); }
    // Whether attempt a counts rather than b by the profile's rule.
    bool counts(std::size_t a, std::size_t b) const;
    GradebookRow rowOf(std::size_t counted) const;

    const sheets::DepartmentProfile &m_profile;
    Keep m_keep;
    std::vector<Entry> m_entries;
    // The texts of every entry, one after another in blocks that never move: a few bytes of overhead a
    // document instead of a string's.
    struct Arena {
        std::mutex mutex; // over blocks
        std::vector<std::unique_ptr<char[]>> blocks;
        const std::uint64_t id = nextId(); // tells a thread's block of this arena from one of an arena before
        const char *store(std::string_view text);
        static std::uint64_t nextId()
        {
            static std::atomic<std::uint64_t> last{0};
            return ++last;
        }
    } m_arena;
    struct Row {
        std::uint32_t counted;
        std::uint32_t othersBegin, othersEnd; // in m_others
        // While the rows are sorted: the length of the row's key (the folded group, a byte 0xFF for none:
        // last; a byte 1; the folded name) and eight of its bytes as a number that orders as they do.
        std::uint32_t keyLength = 0;
        std::uint64_t keyPrefix = 0;
    };
    std::vector<Row> m_rows;
    std::vector<std::uint32_t> m_others;
};

} // namespace cli
