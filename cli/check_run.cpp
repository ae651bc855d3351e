#include "cli/check_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cli/check_report.h"
#include "cli/document_walk.h"
#include "cli/gradebook.h"
#include "cli/grades_file.h"
#include "cli/input_file.h"
#include "cli/output_stream.h"
#include "cli/parallel_for.h"
#include "cli/progress_bar.h"
#include "cli/report_pdf.h"
#include "cli/translation.h"
#include "sheets/document.h"

namespace cli {

namespace {

class Batch {
public:
    Batch(DocumentList documents, NumberSeparators sep) : m_documents(std::move(documents)), m_sep(sep)
    {
        // Standard input is read once, before the passes.
        for (std::size_t k = 0; k < m_documents.size(); ++k)
            if (m_documents.path(k) == "-" && !m_documents.problem(k)) {
                try {
                    m_standardInput = readInputFile("-", sheets::kMaxDocumentBytes);
                } catch (const FileError &e) {
                    m_standardInputProblem = e.message;
                }
            }
    }

    std::size_t size() const { return m_documents.size(); }
    std::string file(std::size_t k) const { return m_documents.path(k); }

    DocumentText text(std::size_t k) const
    {
        if (const std::string *problem = m_documents.problem(k))
            return {{}, *problem, {}};
        const std::string path = m_documents.path(k);
        if (path == "-")
            return m_standardInputProblem ? DocumentText{{}, m_standardInputProblem, {}, {}}
                                          : DocumentText{m_standardInput, {}, {}, {}};
        if (isReportPath(path))
            return reportText(path);
        DocumentText text;
        try {
            text.bytes = readInputFile(path, sheets::kMaxDocumentBytes, &text.modified, m_documents.listedAsFile(k));
        } catch (const FileError &e) {
            text.problem = e.message;
        }
        return text;
    }

    // The warnings across documents, from the fingerprints the gradebook keeps: documents sharing a
    // series' readings make a numbered cluster, and a student's documents a group.
    void findWarningsAcross(Gradebook &book, unsigned jobs)
    {
        // Both series' readings, then the students; the three sorts at once when there are threads for them.
        const auto keyOf = [](int comparison) {
            return [comparison](const DocumentFingerprint &p) -> std::uint64_t {
                if (comparison == 2)
                    return p.student;
                // The worked example has a warning of its own, whoever else handed it in.
                const auto s = static_cast<std::size_t>(comparison);
                return p.workedExample[s] ? 0 : p.readings[s];
            };
        };
        const auto kindOf = [](int comparison) {
            return comparison == 2 ? sheets::CheckProblem::SameStudent : sheets::CheckProblem::CopiedReadings;
        };
        if (jobs > 1) {
            std::array<std::vector<Keyed>, 3> keyed;
            parallelFor(keyed.size(), jobs, [&](std::size_t c) { keyed[c] = sortedKeys(book, keyOf(static_cast<int>(c))); });
            for (int c = 0; c < 3; ++c)
                group(book, kindOf(c), c == 2 ? -1 : c, keyed[static_cast<std::size_t>(c)]);
        } else {
            for (int c = 0; c < 3; ++c)
                group(book, kindOf(c), c == 2 ? -1 : c, sortedKeys(book, keyOf(c)));
        }

        // Clusters are numbered in the order of their first documents.
        std::vector<std::uint32_t> order(m_groups.size());
        for (std::uint32_t g = 0; g < order.size(); ++g)
            order[g] = g;
        std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
            return std::pair(m_groups[a].members.front(), m_groups[a].series) <
                   std::pair(m_groups[b].members.front(), m_groups[b].series);
        });
        for (std::uint32_t g : order) {
            Group &group = m_groups[g];
            if (group.kind == sheets::CheckProblem::CopiedReadings)
                group.cluster = static_cast<std::uint32_t>(++m_clusterCount);
            for (std::uint32_t k : group.members)
                group.kind == sheets::CheckProblem::CopiedReadings ? book.setCopyCluster(k, group.series, group.cluster)
                                                                   : book.setSameStudent(k);
            BatchWarning warning{group.kind, group.series, group.cluster, {}};
            for (std::uint32_t k : group.members)
                warning.files.push_back(file(k));
            (group.kind == sheets::CheckProblem::CopiedReadings ? m_clusters : m_sameStudents).push_back(std::move(warning));
        }
        std::sort(m_memberships.begin(), m_memberships.end(),
                  [](const Membership &a, const Membership &b) { return a.document < b.document; });
    }

    const std::vector<BatchWarning> &clusters() const { return m_clusters; }
    const std::vector<BatchWarning> &sameStudents() const { return m_sameStudents; }

    // The warnings across documents that concern document k.
    std::vector<CheckFlag> warningsAcross(std::size_t k) const
    {
        std::vector<CheckFlag> flags;
        const auto first = std::lower_bound(m_memberships.begin(), m_memberships.end(), k,
                                            [](const Membership &m, std::size_t d) { return m.document < d; });
        for (auto m = first; m != m_memberships.end() && m->document == k; ++m) {
            const Group &group = m_groups[m->group];
            flags.push_back(CheckFlag{group.kind, group.series, {}, group.cluster});
        }
        return flags;
    }
    void addWarningsAcross(std::size_t k, DocumentCheck &check) const
    {
        for (CheckFlag &flag : warningsAcross(k))
            check.flags.push_back(std::move(flag));
    }

private:
    // The document a report PDF carries, checked as any document.
    static DocumentText reportText(const std::string &path)
    {
        DocumentText text;
        text.report.emplace();
        ReportContents contents;
        try {
            contents = readReportPdf(readInputFile(path, kMaxReportBytes, &text.modified));
        } catch (const FileError &e) {
            text.problem = e.message;
            return text;
        }
        text.report->statedFingerprint = contents.statedFingerprint;
        if (contents.problem) {
            text.problem = contents.problem;
        } else if (!contents.document) {
            text.problem = formatted(_("в отчёте нет приложенной таблицы измерений (%1)"), {kReportAttachment});
            text.report->noDocument = true;
        } else {
            text.bytes = std::move(*contents.document);
        }
        return text;
    }

    struct Group {
        sheets::CheckProblem kind;
        int series;
        std::vector<std::uint32_t> members; // ascending
        std::uint32_t cluster = 0;
    };
    struct Membership {
        std::uint32_t document;
        std::uint32_t group;
    };

    using Keyed = std::pair<std::uint64_t, std::uint32_t>; // a key and its document

    // The documents whose key is not 0, by key.
    template <typename Key>
    std::vector<Keyed> sortedKeys(const Gradebook &book, Key key) const
    {
        std::vector<Keyed> keyed;
        keyed.reserve(size()); // grown a step at a time, it would hold up to twice over at its peak
        for (std::size_t k = 0; k < size(); ++k)
            if (const std::uint64_t value = key(book.fingerprint(k)))
                keyed.emplace_back(value, static_cast<std::uint32_t>(k));
        std::sort(keyed.begin(), keyed.end());
        return keyed;
    }

    // Groups the documents whose key is the same; each group of two or more is a warning.
    void group(const Gradebook &book, sheets::CheckProblem kind, int series, const std::vector<Keyed> &keyed)
    {
        for (std::size_t begin = 0, end = 0; begin < keyed.size(); begin = end) {
            end = begin + 1;
            while (end < keyed.size() && keyed[end].first == keyed[begin].first)
                ++end;
            if (end - begin < 2)
                continue;
            // A student's own attempts share their readings: copied readings are those of two students.
            if (kind == sheets::CheckProblem::CopiedReadings) {
                const std::uint64_t first = book.fingerprint(keyed[begin].second).student;
                bool others = first == 0;
                for (std::size_t i = begin + 1; i < end && !others; ++i)
                    others = book.fingerprint(keyed[i].second).student != first;
                if (!others)
                    continue;
            }
            const auto id = static_cast<std::uint32_t>(m_groups.size());
            Group &group = m_groups.emplace_back(Group{kind, series, {}, 0});
            for (std::size_t i = begin; i < end; ++i) {
                group.members.push_back(keyed[i].second);
                m_memberships.push_back({keyed[i].second, id});
            }
        }
    }

    DocumentList m_documents;
    NumberSeparators m_sep;
    std::string m_standardInput;
    std::optional<std::string> m_standardInputProblem;
    std::vector<Group> m_groups;
    std::vector<Membership> m_memberships; // by document
    std::size_t m_clusterCount = 0;
    std::vector<BatchWarning> m_clusters, m_sameStudents;
};

// The JSON lines as the first pass writes them, each cut after the flags the document raises alone
// (checkJsonHead), kept in an unnamed temporary file until the warnings across documents are known.
class JsonSpool {
public:
    explicit JsonSpool(std::size_t documents)
        : m_file(std::tmpfile()), m_buffer(std::make_unique<char[]>(kBufferBytes)), m_at(documents)
    {
        // A large buffer: the lines are put under the lock, and each write of the file holds it.
        if (m_file != nullptr)
            std::setvbuf(m_file, m_buffer.get(), _IOFBF, kBufferBytes);
    }
    ~JsonSpool()
    {
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    JsonSpool(const JsonSpool &) = delete;
    JsonSpool &operator=(const JsonSpool &) = delete;

    bool usable() const { return m_file != nullptr && !m_failed; }

    void put(std::size_t k, const std::string &head, bool ownFlags)
    {
        // Each line after its length and whether the document raises flags alone.
        char lead[kLeadBytes];
        const auto size = static_cast<std::uint32_t>(head.size());
        std::memcpy(lead, &size, sizeof size);
        lead[sizeof size] = ownFlags ? 1 : 0;
        const std::lock_guard lock(m_mutex);
        if (std::fwrite(lead, 1, kLeadBytes, m_file) != kLeadBytes ||
            std::fwrite(head.data(), 1, head.size(), m_file) != head.size())
            m_failed = true;
        m_at[k] = m_end;
        m_end += kLeadBytes + head.size();
    }

    // Writes every line, the warnings across documents added; false when the file could not be read.
    bool print(std::ostream &out, const Batch &batch)
    {
        if (std::fflush(m_file) != 0)
            return false;
        // The file is read a window at a time. The lines lie in it about in document order, each thread's
        // a little ahead of or behind the others', so a window starts a little before the line asked for.
        std::string window, line;
        std::uint64_t windowStart = 0;
        // Bytes [begin, end) of the file in the window; false when the file does not hold them.
        const auto hold = [&](std::uint64_t begin, std::uint64_t end) {
            if (begin >= windowStart && end <= windowStart + window.size())
                return true;
            windowStart = begin - std::min<std::uint64_t>(begin, kWindowBack);
            window.resize(std::max<std::size_t>(end - windowStart, kWindowBytes));
            std::size_t done = 0;
            while (done < window.size()) {
                const ssize_t got = ::pread(fileno(m_file), window.data() + done, window.size() - done,
                                            static_cast<off_t>(windowStart + done));
                if (got < 0)
                    return false;
                if (got == 0)
                    break;
                done += static_cast<std::size_t>(got);
            }
            window.resize(done);
            return end <= windowStart + window.size();
        };
        for (std::size_t k = 0; k < m_at.size(); ++k) {
            const std::uint64_t at = m_at[k];
            if (!hold(at, at + kLeadBytes))
                return false;
            std::uint32_t size = 0;
            std::memcpy(&size, window.data() + (at - windowStart), sizeof size);
            bool comma = window[static_cast<std::size_t>(at - windowStart) + sizeof size] != 0;
            if (!hold(at + kLeadBytes, at + kLeadBytes + size))
                return false;
            line.assign(window, static_cast<std::size_t>(at + kLeadBytes - windowStart), size);
            for (const CheckFlag &flag : batch.warningsAcross(k)) {
                line += (comma ? "," : "") + flagJson(flag);
                comma = true;
            }
            out << line << "]}\n";
        }
        return true;
    }

private:
    static constexpr std::size_t kBufferBytes = 256 * 1024;
    static constexpr std::size_t kWindowBytes = 512 * 1024;
    static constexpr std::uint64_t kWindowBack = 64 * 1024;
    static constexpr std::size_t kLeadBytes = sizeof(std::uint32_t) + 1;
    std::FILE *m_file;
    std::unique_ptr<char[]> m_buffer; // the file's, closed before it
    std::mutex m_mutex;
    std::vector<std::uint64_t> m_at; // where each document's line starts in the file
    std::uint64_t m_end = 0;
    bool m_failed = false;
};

// The JSON lines when they could not be kept: each document checked again, a block at a time in
// parallel, their lines in order.
void printJsonLines(std::ostream &out, const Batch &batch, const sheets::DepartmentProfile &profile,
                    const NumberSeparators &separators, unsigned jobs)
{
    const std::size_t blockSize = 64 * static_cast<std::size_t>(jobs);
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < batch.size(); begin += blockSize) {
        const std::size_t count = std::min(blockSize, batch.size() - begin);
        lines.assign(count, std::string());
        parallelFor(
            count, jobs,
            [&](std::size_t i) {
                const std::size_t k = begin + i;
                DocumentCheck check = checkDocument(batch.file(k), batch.text(k), profile, separators);
                batch.addWarningsAcross(k, check);
                lines[i] = checkJson(check, profile.department);
            },
            [](std::size_t) {});
        for (const std::string &line : lines)
            out << line << '\n';
    }
}

// Every document read and checked once, in parallel; the gradebook keeps a few numbers and texts of
// each, and the spool, when given, each JSON line. Then the warnings across documents, and the rows.
void checkAll(Batch &batch, Gradebook &book, const sheets::DepartmentProfile &profile,
              const NumberSeparators &separators, unsigned jobs, JsonSpool *spool)
{
    {
        ProgressBar progress(batch.size());
        parallelFor(
            batch.size(), jobs,
            [&](std::size_t k) {
                // Only the JSON lines show the comparison of the series.
                const DocumentCheck check = checkDocument(batch.file(k), batch.text(k), profile, separators, spool != nullptr);
                book.keep(k, check);
                if (spool && spool->usable())
                    spool->put(k, checkJsonHead(check, profile.department), !check.flags.empty());
            },
            [&](std::size_t done) { progress.advance(done); });
    }
    batch.findWarningsAcross(book, jobs);
    book.arrange(jobs);
}

// The summary; with the warnings and their documents for the JSON, which lists them.
BatchSummary summaryOf(const Batch &batch, const Gradebook &book, bool withWarnings)
{
    if (!withWarnings)
        return book.counts();
    BatchSummary summary = book.summary([&batch](std::size_t k) { return batch.file(k); });
    for (const std::vector<BatchWarning> *across : {&batch.sameStudents(), &batch.clusters()})
        summary.warnings.insert(summary.warnings.end(), across->begin(), across->end());
    return summary;
}

// The path as every link and "." or ".." in it resolved, when it exists; empty otherwise.
std::string resolvedPath(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The document of the batch that is the gradebook file itself (the same file, or the same path once
// resolved), or nothing. Writing the gradebook would replace that student's work.
std::optional<std::string> documentAsGrades(const std::string &gradesPath, const DocumentList &documents)
{
    const std::string target = gradesTarget(gradesPath);
    struct stat grades {};
    const bool exists = ::stat(target.c_str(), &grades) == 0;
    std::string resolvedTarget = resolvedPath(target);
    if (resolvedTarget.empty()) { // not there yet: its folder resolved, and its name
        const auto slash = target.rfind('/');
        const std::string folder = resolvedPath(slash == std::string::npos ? "." : target.substr(0, slash + 1));
        if (!folder.empty())
            resolvedTarget = folder + "/" + (slash == std::string::npos ? target : target.substr(slash + 1));
    }
    for (std::size_t k = 0; k < documents.size(); ++k) {
        const std::string path = documents.path(k);
        struct stat info {};
        const bool found = path == "-" ? ::fstat(STDIN_FILENO, &info) == 0 : ::stat(path.c_str(), &info) == 0;
        if (exists && found && info.st_dev == grades.st_dev && info.st_ino == grades.st_ino)
            return path;
        if (path != "-" && !resolvedTarget.empty() && resolvedPath(path) == resolvedTarget)
            return path;
    }
    return std::nullopt;
}

} // namespace

std::optional<CheckedBatch> checkBatch(const std::vector<std::string> &paths, const sheets::DepartmentProfile &profile,
                                       char sep, unsigned jobs)
{
    const NumberSeparators separators{std::nullopt, sep}; // each document's own, the texts with sep
    Batch batch(collectDocuments(paths), separators);
    if (batch.size() == 0)
        return std::nullopt;
    CheckedBatch checked{{}, std::make_unique<Gradebook>(profile, batch.size()), {}, {}, {}};
    checkAll(batch, *checked.book, profile, separators, jobs, nullptr);
    checked.summary = summaryOf(batch, *checked.book, true);
    checked.groups = checked.book->groupSummaries();
    checked.clusters = batch.clusters();
    checked.files.reserve(batch.size());
    for (std::size_t k = 0; k < batch.size(); ++k)
        checked.files.push_back(batch.file(k));
    return checked;
}

int runCheck(const Options &options, const sheets::DepartmentProfile &profile, char sep, std::ostream &out)
{
    DocumentList documents = collectDocuments(options.files);
    std::optional<GradesFile> grades;
    if (options.grades) {
        try {
            // Refused before anything is written.
            if (const auto document = documentAsGrades(*options.grades, documents)) {
                std::cerr << "talviro-calc: "
                          << formatted(_("ведомость %1 — это проверяемый документ %2; ведомость его заменила бы, укажите "
                                         "для неё другой файл"),
                                       {*options.grades, *document})
                          << '\n';
                return 2;
            }
            grades.emplace(*options.grades, options.moodle ? GradesFormat::Moodle : GradesFormat::Table);
        } catch (const FileError &e) {
            std::cerr << "talviro-calc: " << e.message << '\n';
            return 2;
        }
    }
    const unsigned jobs = options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());

    const NumberSeparators separators{options.separator, sep};
    Batch batch(std::move(documents), separators);
    if (batch.size() == 0) {
        // Only folders were given, and none holds a *.csv: there is nothing the teacher could count on.
        std::cerr << "talviro-calc: " << _("в указанных папках нет ни одного документа (*.csv) или отчёта (*.pdf)") << '\n';
        return 1;
    }

    // The JSON lines are the spool's: the gradebook then keeps only what the summaries need.
    Gradebook book(profile, batch.size(),
                   options.json && !options.grades ? Gradebook::Keep::Summaries : Gradebook::Keep::Rows);
    std::optional<JsonSpool> spool;
    if (options.json)
        spool.emplace(batch.size());
    checkAll(batch, book, profile, separators, jobs, spool ? &*spool : nullptr);
    const auto fileOf = [&batch](std::size_t k) { return batch.file(k); };
    const BatchSummary summary = summaryOf(batch, book, options.json);
    const std::vector<GroupSummary> groups = book.groupSummaries();

    if (options.json) {
        if (!spool->usable()) {
            printJsonLines(out, batch, profile, separators, jobs);
        } else if (!spool->print(out, batch)) {
            std::cerr << "talviro-calc: " << _("не удаётся прочитать временный файл проверки") << '\n';
            return 2;
        }
        out << summaryJson(summary, groups) << '\n';
    } else {
        printGradebook(out,
                       {book, groups, batch.clusters(), summary, profile.marks.scale != sheets::MarkScale::None, jobs},
                       fileOf, sep);
    }
    out.flush();
    if (!out)
        return kOutputFailed;
    if (grades) {
        try {
            for (std::size_t k = 0; k < book.rowCount(); ++k)
                grades->add(book.row(k), sep, fileOf);
            grades->commit();
        } catch (const FileError &e) {
            std::cerr << "talviro-calc: " << e.message << '\n';
            return 2;
        }
    }
    return summary.allClear() ? 0 : 1;
}

} // namespace cli
