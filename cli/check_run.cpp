#include "cli/check_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <atomic>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "cli/check_report.h"
#include "cli/document_walk.h"
#include "cli/grades_file.h"
#include "cli/input_file.h"
#include "cli/output_stream.h"
#include "cli/progress_bar.h"
#include "cli/report_pdf.h"
#include "sheets/document.h"

namespace cli {

namespace {

// Runs work(k) for k in [0, count) on up to `jobs` threads; an exception of any is thrown here after all
// have stopped.
template <typename Work>
void parallelFor(std::size_t count, unsigned jobs, Work &&work)
{
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto run = [&] {
        for (std::size_t k = next++; k < count && !failed; k = next++) {
            try {
                work(k);
            } catch (...) {
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
        }
    };
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
    if (threads <= 1) {
        run();
    } else {
        std::vector<std::jthread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(run);
    }
    if (failure)
        std::rethrow_exception(failure);
}

class Batch {
public:
    Batch(DocumentList documents, NumberSeparators sep) : m_documents(std::move(documents)), m_sep(sep)
    {
        // Standard input is read once, before the two passes.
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
            return m_standardInputProblem ? DocumentText{{}, m_standardInputProblem, {}}
                                          : DocumentText{m_standardInput, {}, {}};
        if (isReportPath(path))
            return reportText(path);
        try {
            return {readInputFile(path, sheets::kMaxDocumentBytes), {}, {}};
        } catch (const FileError &e) {
            return {{}, e.message, {}};
        }
    }

    // The first pass: the fingerprints, and from them the warnings across documents.
    void findWarningsAcross(unsigned jobs)
    {
        std::vector<DocumentFingerprint> prints(size());
        parallelFor(size(), jobs, [&](std::size_t k) { prints[k] = fingerprintDocument(text(k), m_sep); });
        for (int series = 0; series < 2; ++series)
            group(prints, sheets::CheckProblem::CopiedReadings, series, [series](const DocumentFingerprint &p) {
                // The worked example has a warning of its own, whoever else handed it in.
                return p.workedExample[static_cast<std::size_t>(series)] ? 0 : p.readings[static_cast<std::size_t>(series)];
            });
        group(prints, sheets::CheckProblem::SameStudent, -1, [](const DocumentFingerprint &p) { return p.student; });
        std::sort(m_memberships.begin(), m_memberships.end(),
                  [](const Membership &a, const Membership &b) { return a.document < b.document; });
    }

    // The warnings across documents that concern document k.
    void addWarningsAcross(std::size_t k, DocumentCheck &check) const
    {
        const auto first = std::lower_bound(m_memberships.begin(), m_memberships.end(), k,
                                            [](const Membership &m, std::size_t d) { return m.document < d; });
        for (auto m = first; m != m_memberships.end() && m->document == k; ++m) {
            CheckFlag flag{m->kind, m->series, {}, {}};
            const std::vector<std::uint32_t> &members = m_groups[m->group];
            flag.firstInGroup = members.front() == k;
            for (std::uint32_t other : members)
                if (other != k)
                    flag.files.push_back(file(other));
            check.flags.push_back(std::move(flag));
        }
    }

private:
    // The document a report PDF carries, checked as any document.
    static DocumentText reportText(const std::string &path)
    {
        DocumentText text;
        text.report.emplace();
        ReportContents contents;
        try {
            contents = readReportPdf(readInputFile(path, kMaxReportBytes));
        } catch (const FileError &e) {
            text.problem = e.message;
            return text;
        }
        text.report->statedFingerprint = contents.statedFingerprint;
        if (contents.problem) {
            text.problem = contents.problem;
        } else if (!contents.document) {
            text.problem = "в отчёте нет приложенной таблицы измерений (" + std::string(kReportAttachment) + ")";
            text.report->noDocument = true;
        } else {
            text.bytes = std::move(*contents.document);
        }
        return text;
    }

    struct Membership {
        std::uint32_t document;
        sheets::CheckProblem kind;
        int series;
        std::uint32_t group;
    };

    // Groups the documents whose key is the same and not 0; each group of two or more is a warning.
    template <typename Key>
    void group(const std::vector<DocumentFingerprint> &prints, sheets::CheckProblem kind, int series, Key key)
    {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
        for (std::size_t k = 0; k < prints.size(); ++k)
            if (const std::uint64_t value = key(prints[k]))
                keyed.emplace_back(value, static_cast<std::uint32_t>(k));
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t begin = 0, end = 0; begin < keyed.size(); begin = end) {
            end = begin + 1;
            while (end < keyed.size() && keyed[end].first == keyed[begin].first)
                ++end;
            if (end - begin < 2)
                continue;
            const auto id = static_cast<std::uint32_t>(m_groups.size());
            std::vector<std::uint32_t> &members = m_groups.emplace_back();
            for (std::size_t i = begin; i < end; ++i) {
                members.push_back(keyed[i].second);
                m_memberships.push_back({keyed[i].second, kind, series, id});
            }
        }
    }

    DocumentList m_documents;
    NumberSeparators m_sep;
    std::string m_standardInput;
    std::optional<std::string> m_standardInputProblem;
    std::vector<std::vector<std::uint32_t>> m_groups; // document indices, ascending
    std::vector<Membership> m_memberships;             // by document
};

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

int runCheck(const Options &options, const sheets::DepartmentProfile &profile, char sep, std::ostream &out)
{
    DocumentList documents = collectDocuments(options.files);
    std::optional<GradesFile> grades;
    if (options.grades) {
        try {
            // Refused before anything is written.
            if (const auto document = documentAsGrades(*options.grades, documents)) {
                std::cerr << "talviro-calc: ведомость " << *options.grades << " — это проверяемый документ "
                          << *document << "; ведомость его заменила бы, укажите для неё другой файл\n";
                return 2;
            }
            grades.emplace(*options.grades);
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
        std::cerr << "talviro-calc: в указанных папках нет ни одного документа (*.csv) или отчёта (*.pdf)\n";
        return 1;
    }
    batch.findWarningsAcross(jobs);

    if (!options.json)
        out << tableHeader() << '\n';
    BatchSummary summary;
    try {
        ProgressBar progress(batch.size());
        // The second pass, a block at a time: the block's documents in parallel, then their lines in order.
        const std::size_t blockSize = 16 * static_cast<std::size_t>(jobs);
        std::vector<DocumentCheck> block;
        for (std::size_t begin = 0; begin < batch.size(); begin += blockSize) {
            const std::size_t count = std::min(blockSize, batch.size() - begin);
            block.assign(count, DocumentCheck{});
            parallelFor(count, jobs, [&](std::size_t i) {
                const std::size_t k = begin + i;
                block[i] = checkDocument(batch.file(k), batch.text(k), profile, separators);
                batch.addWarningsAcross(k, block[i]);
            });
            for (const DocumentCheck &check : block) {
                out << (options.json ? checkJson(check, profile.department) : tableLine(check)) << '\n';
                summary.add(check);
                if (grades)
                    grades->add(check, profile.grades, sep);
            }
            out.flush();
            if (!out)
                return kOutputFailed; // the table cannot be written: the gradebook is not replaced either
            progress.advance(begin + count);
        }
    } catch (const FileError &e) { // the grades file could not be written
        std::cerr << "talviro-calc: " << e.message << '\n';
        return 2;
    }

    if (options.json)
        out << summaryJson(summary) << '\n';
    else
        printSummary(out, summary);
    out.flush();
    if (!out)
        return kOutputFailed;
    if (grades) {
        try {
            grades->commit();
        } catch (const FileError &e) {
            std::cerr << "talviro-calc: " << e.message << '\n';
            return 2;
        }
    }
    return summary.allClear() ? 0 : 1;
}

} // namespace cli
