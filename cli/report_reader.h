#pragma once
// What reads a report PDF's insides with qpdf: the module "talviro-report-reader", which talviro-calc loads
// the first time it reads a report (report_pdf.h), so that qpdf and the libraries it needs are loaded only
// then. A program that has qpdf anyway links the reader in and hands it to setReportReader(). The reader
// says what it found; the words for it are report_pdf's.
#include <cstddef>
#include <optional>
#include <string>

namespace cli {

struct ReportFindings {
    enum class Outcome {
        Read,            // the fingerprint and the attached document, when there are
        Encrypted,       // a PDF with a password
        Damaged,         // not a PDF qpdf can read: fault says why
        EmptyAttachment, // the attachment is there but holds no data stream
    };
    Outcome outcome = Outcome::Read;
    // The attached document's bytes; none when the report carries none.
    std::optional<std::string> document;
    // The fingerprint stated in the report's metadata; empty for none.
    std::string statedFingerprint;
    // qpdf's own words for the damage.
    std::string fault;
};

// The module's file and its one entry point.
inline constexpr const char *kReportReaderModule = "libtalviro-report-reader.so";
inline constexpr const char *kReportReaderEntry = "talviroReadReportPdf";
using ReportReaderEntry = void (*)(const char *bytes, std::size_t size, ReportFindings *findings);

} // namespace cli

// Reads the size bytes at bytes (a PDF by its header) into findings. Never throws for anything the bytes hold.
extern "C" __attribute__((visibility("default"))) void talviroReadReportPdf(const char *bytes, std::size_t size,
                                                                              cli::ReportFindings *findings);
