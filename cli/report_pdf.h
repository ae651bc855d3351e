#pragma once
// A lab report PDF handed in for the recheck: the document it carries as an attachment and the fingerprint
// it states of it. The PDF is read with qpdf, in the reader module loaded on first use (report_reader.h);
// whatever the file holds (a damaged or encrypted PDF, another kind of file) is said in a sentence and never
// stops the batch, nor does a reader module that cannot be loaded.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/report_reader.h"

namespace cli {

// The largest report read; a report with its fonts and chart is well under a megabyte.
inline constexpr std::size_t kMaxReportBytes = 32 * 1024 * 1024;
// The name the program attaches the document under.
inline constexpr std::string_view kReportAttachment = "talviro-document.csv";

struct ReportContents {
    // The attached document's bytes; none when the report carries none.
    std::optional<std::string> document;
    // The fingerprint stated in the report's metadata; empty for none.
    std::string statedFingerprint;
    // Why the file is not a report that can be read: "не отчёт Тальвиро: файл повреждён (…)".
    std::optional<std::string> problem;
};

// Whether a path names a report (ends in .pdf, in any letter case).
bool isReportPath(std::string_view path);

// What the bytes of a report PDF hold. Never throws for anything the bytes hold. The first call that reaches
// qpdf loads the reader module, once for all threads, unless setReportReader() has named a reader.
ReportContents readReportPdf(const std::string &bytes);

// Where the reader module is looked for, in this order: beside the program, then in the private library
// folder of the installed program (<prefix>/lib/<multiarch>/talviro), as the feature module of the windows.
std::vector<std::filesystem::path> reportReaderCandidates(const std::filesystem::path &programFolder);

// A reader linked into the program, used instead of the module; named before the first report is read.
void setReportReader(ReportReaderEntry reader);

} // namespace cli
