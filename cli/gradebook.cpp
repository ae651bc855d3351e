#include "cli/gradebook.h"

#include <algorithm>

#include "cli/check_report.h"
#include "cli/grades_file.h"
#include "cli/parallel_for.h"
#include "cli/translation.h"
#include "sheets/analysis.h"

namespace cli {

namespace {

// The bytes of the rows' sort keys that are compared eight at a time, without keeping the keys.
constexpr std::size_t kKeyBytesByParts = 64;

// The mark as a text that lives as long as the program.
std::string_view markName(const std::string &mark)
{
    for (std::string_view name : {"5", "4", "3", "2", "зачтено", "не зачтено"})
        if (name == mark)
            return name;
    return {};
}

// The texts of a correct work, which the rows share (the catalogue's texts live as long as the program).
std::string_view correctStatus()
{
    return _("верно");
}

std::string_view correctFeedback()
{
    return _("Расчёт верен.");
}

bool acrossDocuments(sheets::CheckProblem kind)
{
    return kind == sheets::CheckProblem::CopiedReadings || kind == sheets::CheckProblem::SameStudent;
}

// A number in as few bytes as it needs, seven bits a byte, the low ones first: most of the lengths a
// gradebook keeps take one.
void appendVarint(std::string &out, std::uint64_t value)
{
    for (; value >= 0x80; value >>= 7)
        out += static_cast<char>((value & 0x7FU) | 0x80U);
    out += static_cast<char>(value);
}

std::uint64_t readVarint(const char *&at)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        value |= std::uint64_t{byte & 0x7FU} << shift;
        if (byte < 0x80)
            return value;
    }
}

} // namespace

ProblemSet problemsOf(const DocumentCheck &check)
{
    ProblemSet set = 0;
    if (const auto problem = statusProblem(check.status))
        set |= static_cast<ProblemSet>(1U << static_cast<int>(*problem));
    for (const CheckFlag &flag : check.flags)
        set |= static_cast<ProblemSet>(1U << static_cast<int>(flag.kind));
    return set;
}

double gradePoints(ProblemSet problems, const sheets::GradeRule &rule)
{
    double points = rule.fullPoints;
    for (int k = 0; k < sheets::kCheckProblemCount; ++k)
        if (hasProblem(problems, static_cast<sheets::CheckProblem>(k)))
            points -= rule.deduction[static_cast<std::size_t>(k)];
    return std::max(points, 0.0);
}

std::string_view Gradebook::Entry::text(Text which) const
{
    return allTexts()[static_cast<std::size_t>(which)];
}

std::array<std::string_view, Gradebook::kTextCount> Gradebook::Entry::allTexts() const
{
    std::array<std::string_view, kTextCount> all;
    if (texts == nullptr)
        return all;
    const char *at = texts;
    readVarint(at); // the warnings
    const std::uint64_t present = readVarint(at);
    for (std::size_t t = 0; t < kTextCount; ++t)
        if ((present >> t) & 1U) {
            const auto size = static_cast<std::size_t>(readVarint(at));
            all[t] = std::string_view(at, size);
            at += size;
        }
    return all;
}

std::uint64_t Gradebook::Entry::ownFlags() const
{
    const char *at = texts;
    return texts == nullptr ? 0 : readVarint(at);
}

const char *Gradebook::Arena::store(std::string_view text)
{
    // Each thread fills a block of its own, so the threads take the lock only for a new block. A block is
    // not cleared: its pages are touched only as texts fill them.
    constexpr std::size_t kBlock = 64 * 1024;
    struct Filling {
        std::uint64_t arena = 0;
        char *at = nullptr;
        std::size_t left = 0;
    };
    thread_local Filling filling;
    if (filling.arena != id || filling.left < text.size()) {
        const std::size_t size = std::max(kBlock, text.size());
        std::unique_ptr<char[]> block(new char[size]);
        filling = {id, block.get(), size};
        const std::lock_guard lock(mutex);
        blocks.push_back(std::move(block));
    }
    char *at = filling.at;
    std::copy(text.begin(), text.end(), at);
    filling.at += text.size();
    filling.left -= text.size();
    return at;
}

Gradebook::Gradebook(const sheets::DepartmentProfile &profile, std::size_t documents, Keep keep)
    : m_profile(profile), m_keep(keep), m_entries(documents)
{
    static_assert(sizeof(void *) != 8 || sizeof(Entry) <= 64, "an entry a document, kept small");
}

void Gradebook::keep(std::size_t k, const DocumentCheck &check)
{
    Entry &entry = m_entries[k];
    const bool rows = m_keep == Keep::Rows;
    std::uint64_t ownFlags = 0;
    std::string notes;
    for (const CheckFlag &flag : check.flags)
        if (!acrossDocuments(flag.kind)) {
            if (rows)
                notes += flagText(flag) + '\n';
            ownFlags |= std::uint64_t{1} << (static_cast<int>(flag.kind) * 3 + flag.series + 1);
        }
    const sheets::WorkDetails &d = check.details;
    std::array<std::string_view, kTextCount> texts{};
    texts[Student] = d.student;
    texts[Group] = d.group;
    std::array<std::string, 2> results;
    std::string status, feedback;
    if (rows) {
        if (check.analysis.analysis)
            for (std::size_t s = 0; s < 2; ++s)
                results[s] = check.analysis.analysis->series[s].statementText;
        // The status of a correct work, and the feedback on one without remarks, are the same for all:
        // they are kept empty.
        if (check.status != CheckStatus::Correct)
            status = statusText(check);
        if (check.status != CheckStatus::Correct || !check.flags.empty())
            feedback = gradeFeedback(check);
        texts[Variant] = d.variant;
        texts[RecordBook] = d.recordBook;
        texts[Email] = d.email;
        texts[Dry] = results[0];
        texts[Wet] = results[1];
        texts[StatusText] = status;
        texts[Feedback] = feedback;
        texts[Notes] = notes;
        texts[Teacher] = d.teacher;
    }
    // Each text at most kMostTextBytes, cut between characters: no name, status or remark a teacher
    // reads is that long.
    constexpr std::size_t kMostTextBytes = 4096;
    static_assert(kMostTextBytes < (1U << 14), "a length of two varint bytes at most");
    std::uint64_t present = 0;
    for (std::size_t t = 0; t < kTextCount; ++t) {
        std::string_view &text = texts[t];
        if (text.size() > kMostTextBytes) {
            std::size_t end = kMostTextBytes;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                --end;
            text = text.substr(0, end);
        }
        if (!text.empty())
            present |= std::uint64_t{1} << t;
    }
    std::size_t bytes = 2 * 10; // the two numbers before the texts, ten bytes at most each
    for (std::string_view text : texts)
        bytes += 2 + text.size(); // a length below 2^14 takes two bytes at most
    std::string record;
    record.reserve(bytes);
    appendVarint(record, ownFlags);
    appendVarint(record, present);
    for (std::string_view text : texts)
        if (!text.empty()) {
            appendVarint(record, text.size());
            record += text;
        }
    entry.texts = m_arena.store(record);
    entry.fingerprint = check.fingerprint;
    entry.handedIn = check.handedIn;
    entry.problems = problemsOf(check);
    entry.status = static_cast<std::uint8_t>(check.status);
    entry.labLimits = check.labLimits;
}

void Gradebook::setCopyCluster(std::size_t k, int series, std::uint32_t cluster)
{
    m_entries[k].copyCluster[static_cast<std::size_t>(series)] = cluster;
    m_entries[k].problems |=
        static_cast<ProblemSet>(1U << static_cast<int>(sheets::CheckProblem::CopiedReadings));
}

void Gradebook::setSameStudent(std::size_t k)
{
    m_entries[k].problems |=
        static_cast<ProblemSet>(1U << static_cast<int>(sheets::CheckProblem::SameStudent));
}

BatchSummary Gradebook::summary(const std::function<std::string(std::size_t)> &fileOf) const
{
    BatchSummary s;
    for (std::size_t k = 0; k < m_entries.size(); ++k)
        addToSummary(s, k, fileOf);
    return s;
}

void Gradebook::addToSummary(BatchSummary &s, std::size_t k, const std::function<std::string(std::size_t)> &fileOf) const
{
    const Entry &e = m_entries[k];
    ++s.documents;
    ++s.statuses[static_cast<std::size_t>(e.status)];
    const std::uint64_t ownFlags = e.ownFlags();
    if (e.problems == 0)
        ++s.unflaggedCorrect;
    for (int kind = static_cast<int>(sheets::CheckProblem::CopiedReadings); kind < sheets::kCheckProblemCount;
         ++kind)
        if (hasProblem(e.problems, static_cast<sheets::CheckProblem>(kind)))
            ++s.flagged[static_cast<std::size_t>(kind)];
    if (!fileOf)
        return;
    for (int bit = 0; bit < 3 * sheets::kCheckProblemCount; ++bit) {
        if (!((ownFlags >> bit) & 1U))
            continue;
        const auto kind = static_cast<sheets::CheckProblem>(bit / 3);
        const int series = bit % 3 - 1;
        const auto same = std::find_if(s.warnings.begin(), s.warnings.end(), [&](const BatchWarning &w) {
            return w.kind == kind && w.series == series && w.cluster == 0;
        });
        BatchWarning &warning =
            same != s.warnings.end() ? *same : s.warnings.emplace_back(BatchWarning{kind, series, 0, {}});
        warning.files.push_back(fileOf(k));
    }
}

bool Gradebook::counts(std::size_t a, std::size_t b) const
{
    const Entry &x = m_entries[a], &y = m_entries[b];
    if (m_profile.attempt == sheets::AttemptRule::Best && points(x) != points(y))
        return points(x) > points(y);
    if (x.handedIn != y.handedIn)
        return x.handedIn > y.handedIn;
    return a > b; // the later in the batch
}

GradebookRow Gradebook::row(std::size_t k) const
{
    const Row &r = m_rows[k];
    GradebookRow row = rowOf(r.counted);
    row.otherAttempts =
        std::span<const std::uint32_t>(m_others).subspan(r.othersBegin, r.othersEnd - r.othersBegin);
    return row;
}

GradebookRow Gradebook::rowOf(std::size_t counted) const
{
    const Entry &e = m_entries[counted];
    const std::array<std::string_view, kTextCount> texts = e.allTexts();
    GradebookRow row;
    row.student = texts[Student];
    row.group = texts[Group];
    row.variant = texts[Variant];
    row.recordBook = texts[RecordBook];
    row.email = texts[Email];
    row.teacher = texts[Teacher];
    row.results = {texts[Dry], texts[Wet]};
    row.status = e.checkStatus();
    row.statusText =
        row.status == CheckStatus::Correct && texts[StatusText].empty() ? correctStatus() : texts[StatusText];
    row.points = points(e);
    row.mark = markName(sheets::markOf(m_profile.marks, row.points));
    row.feedback = texts[Feedback].empty() ? correctFeedback() : texts[Feedback];
    row.notes = texts[Notes];
    row.problems = e.problems;
    row.copyCluster = e.copyCluster;
    row.labLimits = e.labLimits;
    row.document = counted;
    return row;
}

void Gradebook::arrange(unsigned jobs)
{
    // The documents of each student, in batch order; a document without a name stands alone.
    std::vector<std::uint32_t> byStudent(m_entries.size());
    for (std::size_t k = 0; k < m_entries.size(); ++k)
        byStudent[k] = static_cast<std::uint32_t>(k);
    const auto student = [this](std::uint32_t k) { return m_entries[k].fingerprint.student; };
    std::stable_sort(byStudent.begin(), byStudent.end(),
                     [&student](std::uint32_t a, std::uint32_t b) { return student(a) < student(b); });

    m_rows.clear();
    m_rows.reserve(m_entries.size()); // at most a row a document, and no copy as they grow
    m_others.clear();
    for (std::size_t begin = 0, end = 0; begin < byStudent.size(); begin = end) {
        end = begin + 1;
        if (student(byStudent[begin]) != 0)
            while (end < byStudent.size() && student(byStudent[end]) == student(byStudent[begin]))
                ++end;
        std::uint32_t counted = byStudent[begin];
        for (std::size_t i = begin + 1; i < end; ++i)
            if (counts(byStudent[i], counted))
                counted = byStudent[i];
        Row &row = m_rows.emplace_back(Row{counted, static_cast<std::uint32_t>(m_others.size()), 0});
        for (std::size_t i = begin; i < end; ++i)
            if (byStudent[i] != counted)
                m_others.push_back(byStudent[i]);
        row.othersEnd = static_cast<std::uint32_t>(m_others.size());
    }

    // Sorted by group, then name; rows without a group last; a row without a name by its document. The
    // rows are ordered by eight bytes of their keys at a time (first all of them, then each run that
    // agrees in those by the next eight, and so on), so no key is kept; past the first kKeyBytesByParts
    // bytes, a run is ordered by its whole keys, made once.
    //
    // The row's key, or its first `limit` bytes (and maybe a byte more) when it is longer, in `key`.
    const auto keyInto = [this](std::string &key, const Row &row, std::size_t limit) {
        const std::array<std::string_view, kTextCount> texts = m_entries[row.counted].allTexts();
        key.clear();
        appendFoldedName(key, texts[Group], limit);
        if (key.empty())
            key = "\xFF";
        if (key.size() < limit) {
            key += '\x01';
            appendFoldedName(key, texts[Student], limit);
        }
    };
    const auto key = [&keyInto](const Row &row) {
        std::string whole;
        keyInto(whole, row, std::string::npos);
        return whole;
    };
    // A level at a time: the runs of rows whose keys agree so far, each a range of m_rows.
    struct Run {
        std::size_t begin, end;
    };
    std::vector<Run> runs{{0, m_rows.size()}}, next;
    std::vector<std::size_t> runStarts; // where each run's rows start when the runs are counted one after another
    for (std::size_t from = 0; !runs.empty(); from += sizeof(Row::keyPrefix)) {
        if (from >= kKeyBytesByParts) {
            std::vector<std::pair<std::string, Row>> run;
            for (const Run &r : runs) {
                run.clear();
                for (std::size_t k = r.begin; k < r.end; ++k)
                    run.emplace_back(key(m_rows[k]), m_rows[k]);
                std::sort(run.begin(), run.end(), [](const auto &a, const auto &b) {
                    return a.first != b.first ? a.first < b.first : a.second.counted < b.second.counted;
                });
                for (std::size_t k = r.begin; k < r.end; ++k)
                    m_rows[k] = run[k - r.begin].second;
            }
            break;
        }
        // The next eight bytes of every row of the runs, on the threads.
        runStarts.clear();
        std::size_t rows = 0;
        for (const Run &r : runs) {
            runStarts.push_back(rows);
            rows += r.end - r.begin;
        }
        constexpr std::size_t kRowsAtATime = 256;
        parallelForInChunks(rows, jobs, kRowsAtATime, [&](std::size_t i) {
            thread_local std::string whole;
            const std::size_t r =
                static_cast<std::size_t>(std::upper_bound(runStarts.begin(), runStarts.end(), i) - runStarts.begin()) - 1;
            Row &row = m_rows[runs[r].begin + (i - runStarts[r])];
            // One byte past the eight tells whether the key goes on; the length is exact up to there.
            keyInto(whole, row, from + sizeof row.keyPrefix + 1);
            row.keyLength = static_cast<std::uint32_t>(whole.size());
            row.keyPrefix = 0;
            for (std::size_t b = from; b < from + sizeof row.keyPrefix; ++b)
                row.keyPrefix = (row.keyPrefix << 8) | (b < whole.size() ? static_cast<unsigned char>(whole[b]) : 0U);
        });
        // Each run sorted by them; the rows that still agree make the next level's runs.
        parallelForInChunks(runs.size(), jobs, kRowsAtATime / 8, [&](std::size_t r) {
            std::sort(m_rows.begin() + static_cast<std::ptrdiff_t>(runs[r].begin),
                      m_rows.begin() + static_cast<std::ptrdiff_t>(runs[r].end),
                      [](const Row &a, const Row &b) { return a.keyPrefix < b.keyPrefix; });
        });
        next.clear();
        for (const Run &r : runs)
            for (std::size_t first = r.begin, last = r.begin; first < r.end; first = last) {
                last = first + 1;
                std::uint32_t longest = m_rows[first].keyLength;
                while (last < r.end && m_rows[last].keyPrefix == m_rows[first].keyPrefix)
                    longest = std::max(longest, m_rows[last++].keyLength);
                if (last - first < 2)
                    continue;
                if (longest > from + sizeof(Row::keyPrefix))
                    next.push_back({first, last});
                else // keys the same but for their zero padding: the shorter first, the same ones by document
                    std::sort(m_rows.begin() + static_cast<std::ptrdiff_t>(first),
                              m_rows.begin() + static_cast<std::ptrdiff_t>(last), [](const Row &a, const Row &b) {
                                  return std::pair(a.keyLength, a.counted) < std::pair(b.keyLength, b.counted);
                              });
            }
        runs.swap(next);
    }
}

std::vector<GroupSummary> Gradebook::groupSummaries() const
{
    const sheets::MarkRule &marks = m_profile.marks;
    std::vector<std::string_view> scale;
    if (marks.scale == sheets::MarkScale::FivePoint)
        scale = {"5", "4", "3", "2"};
    else if (marks.scale == sheets::MarkScale::PassFail)
        scale = {"зачтено", "не зачтено"};

    std::vector<GroupSummary> groups;
    std::string lastKey;
    std::string_view lastGroup; // as the last row that was folded writes it
    double pointsSum = 0.0;
    const auto finish = [&] {
        if (!groups.empty() && groups.back().students != 0)
            groups.back().meanPoints = pointsSum / static_cast<double>(groups.back().students);
    };
    for (std::size_t k = 0; k < m_rows.size(); ++k) { // sorted, so a group's rows stand together
        // The entries of the rows a few ahead, and their texts, asked for before they are read: after a
        // check on many threads they are mostly in the caches of others.
        constexpr std::size_t kAhead = 8;
        if (k + kAhead < m_rows.size())
            __builtin_prefetch(&m_entries[m_rows[k + kAhead].counted]);
        if (k + kAhead / 2 < m_rows.size())
            __builtin_prefetch(m_entries[m_rows[k + kAhead / 2].counted].texts);
        // What the summary takes of the row's counted attempt, read from its entry.
        const Entry &e = m_entries[m_rows[k].counted];
        const std::string_view rowGroup = e.text(Group);
        // The rows of a group mostly write it alike: only another text is folded to compare.
        if (groups.empty() || rowGroup != lastGroup) {
            std::string key = foldedName(rowGroup);
            if (groups.empty() || key != lastKey) {
                finish();
                GroupSummary &group = groups.emplace_back();
                group.group = std::string(rowGroup);
                for (std::string_view mark : scale)
                    group.marks.emplace_back(std::string(mark), 0);
                lastKey = std::move(key);
                pointsSum = 0.0;
            }
            lastGroup = rowGroup;
        }
        GroupSummary &group = groups.back();
        const double rowPoints = points(e);
        ++group.students;
        ++group.statuses[static_cast<std::size_t>(e.checkStatus())];
        pointsSum += rowPoints;
        if (!scale.empty()) {
            const std::string rowMark = sheets::markOf(marks, rowPoints);
            for (auto &[mark, count] : group.marks)
                if (mark == rowMark)
                    ++count;
        }
    }
    finish();
    return groups;
}

} // namespace cli
