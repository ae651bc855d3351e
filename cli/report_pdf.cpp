/*
 * Turns the bytes of a report into its attached document and stated fingerprint, or into one
 * sentence saying why it can't. Size and header are checked first, so a file that fails there is
 * refused without loading the module. Parsing then goes through a function pointer: the linked
 * reader if one is set, else the module's entry point, looked up once and kept for the run. The
 * outcome the reader hands back becomes translated text here.
 */
#include "cli/report_pdf.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <system_error>

#include "cli/input_file.h"
#include "cli/translation.h"

#ifndef TALVIRO_MODULE_DIR
#define TALVIRO_MODULE_DIR "lib/talviro"
#endif

namespace cli {

namespace {

ReportContents notAReport(const std::string &why)
{
    ReportContents contents;
    contents.problem = formatted(_("не отчёт Тальвиро: %1"), {why});
    return contents;
}

std::atomic<ReportReaderEntry> g_linkedReader{nullptr};

// The reader module as the first report found it, for the whole run: its entry point, or why there is none.
struct LoadedReader {
    ReportReaderEntry entry = nullptr;
    std::vector<std::filesystem::path> candidates; // looked at, none there
    std::string failedModule;                      // there, but it does not load
    std::string failure;
};

// The first candidate that is a regular file decides the result: if it fails to load, the later
// ones are not tried and its failure is what gets reported.
LoadedReader loadReader()
{
    LoadedReader loaded;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link can't be read, the empty folder gives an empty candidate list, so the search
    // ends with no entry.
    loaded.candidates = reportReaderCandidates(error ? std::filesystem::path() : program.parent_path());
    for (const std::filesystem::path &candidate : loaded.candidates) {
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        // Stays loaded until the program ends, as qpdf does.
        void *module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr)
            loaded.entry = reinterpret_cast<ReportReaderEntry>(::dlsym(module, kReportReaderEntry));
        // Covers both failures, since entry stays null when dlopen fails and when the module lacks
        // the symbol.
        if (loaded.entry == nullptr) {
            loaded.failedModule = candidate.string();
            const char *why = ::dlerror();
            loaded.failure = why != nullptr ? why : kReportReaderEntry;
        }
        return loaded;
    }
    return loaded;
}

const LoadedReader &loadedReader()
{
    static std::once_flag once;
    static LoadedReader loaded;
    // A failed search is kept as well, so a module installed during the run is not noticed.
    std::call_once(once, [] { loaded = loadReader(); });
    return loaded;
}

// Why no report can be read, in the current language.
std::string noReader(const LoadedReader &loaded)
{
    if (!loaded.failedModule.empty())
        return formatted(_("отчёт PDF не прочитан: модуль чтения отчётов %1 не загружается (%2)"),
                         {loaded.failedModule, loaded.failure});
    std::string places;
    for (const std::filesystem::path &candidate : loaded.candidates)
        places += (places.empty() ? "" : ", ") + candidate.string();
    return formatted(_("отчёт PDF не прочитан: модуль чтения отчётов не найден, он ищется здесь: %1"), {places});
}

} // namespace

bool isReportPath(std::string_view path)
{
    return hasExtension(path, ".pdf");
}

std::vector<std::filesystem::path> reportReaderCandidates(const std::filesystem::path &programFolder)
{
    if (programFolder.empty())
        return {};
    // With the default folder, a program in /usr/bin gives /usr/bin/libtalviro-report-reader.so,
    // then /usr/lib/talviro/libtalviro-report-reader.so.
    return {programFolder / kReportReaderModule,
            (programFolder / ".." / TALVIRO_MODULE_DIR / kReportReaderModule).lexically_normal()};
}

void setReportReader(ReportReaderEntry reader)
{
    // Storing null makes later reads use the module again.
    g_linkedReader.store(reader);
}

ReportContents readReportPdf(const std::string &bytes)
{
    if (bytes.size() > kMaxReportBytes)
        return notAReport(formatted(_("файл больше %1 МиБ"), {std::to_string(kMaxReportBytes / (1024 * 1024))}));
    // A PDF begins with its header within the first kilobyte.
    if (bytes.substr(0, 1024).find("%PDF-") == std::string::npos)
        return notAReport(_("файл не в формате PDF"));
    ReportReaderEntry reader = g_linkedReader.load();
    if (reader == nullptr) {
        const LoadedReader &loaded = loadedReader();
        if (loaded.entry == nullptr) {
            ReportContents contents;
            contents.problem = noReader(loaded);
            return contents;
        }
        reader = loaded.entry;
    }
    // The reader fills this object across the module boundary, strings included, so program and
    // module must agree on the layout of ReportFindings.
    ReportFindings found;
    reader(bytes.data(), bytes.size(), &found);
    switch (found.outcome) {
    // Also the outcome for a PDF without the attachment: problem stays unset and document is
    // empty, so callers have to test both.
    case ReportFindings::Outcome::Read:
        break;
    case ReportFindings::Outcome::Encrypted:
        return notAReport(_("файл PDF зашифрован"));
    case ReportFindings::Outcome::Damaged:
        return notAReport(formatted(_("файл PDF повреждён (%1)"), {found.fault}));
    case ReportFindings::Outcome::EmptyAttachment:
        return notAReport(formatted(_("приложение %1 пусто"), {kReportAttachment}));
    }
    ReportContents contents;
    contents.document = std::move(found.document);
    contents.statedFingerprint = std::move(found.statedFingerprint);
    return contents;
}

} // namespace cli
