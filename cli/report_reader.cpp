/*
 * Parses a PDF in memory with qpdf and copies out the fingerprint and the attached document. The
 * exported function clears the findings, runs read() and turns its exceptions into an outcome. The
 * outcome starts as Read, so read() sets it only when it has to stop for another reason.
 */
#include "cli/report_reader.h"

#include <exception>
#include <memory>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "cli/report_pdf.h"

namespace {

using cli::ReportFindings;

// qpdf's own words for a fault, without the file name and offset it puts before them.
std::string faultOf(const QPDFExc &e)
{
    std::string detail = e.getMessageDetail();
    return detail.empty() ? e.what() : detail;
}

void read(const char *bytes, std::size_t size, ReportFindings &findings)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    // qpdf reads from the caller's buffer without taking ownership, so bytes must stay valid as
    // long as pdf lives.
    pdf.processMemoryFile("report", bytes, size);
    // Reached by encrypted files that open with an empty password; the others throw a password
    // error above, which the caller maps to the same outcome.
    if (pdf.isEncrypted()) {
        findings.outcome = ReportFindings::Outcome::Encrypted;
        return;
    }
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (info.isDictionary()) {
        QPDFObjectHandle stated = info.getKey("/TalviroFingerprint");
        if (stated.isString())
            findings.statedFingerprint = stated.getUTF8Value();
    }
    QPDFEmbeddedFileDocumentHelper attachments(pdf);
    const std::shared_ptr<QPDFFileSpecObjectHelper> fileEntry =
        attachments.getEmbeddedFile(std::string(cli::kReportAttachment));
    if (!fileEntry)
        return;
    QPDFObjectHandle stream = fileEntry->getEmbeddedFileStream();
    if (!stream.isStream()) {
        findings.outcome = ReportFindings::Outcome::EmptyAttachment;
        return;
    }
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_all);
    findings.document.emplace(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
}

} // namespace

extern "C" void talviroReadReportPdf(const char *bytes, std::size_t size, ReportFindings *findings)
{
    *findings = {};
    // Each handler clears the findings again, so a fingerprint read before the failure is not
    // returned with it.
    try {
        read(bytes, size, *findings);
    } catch (const QPDFExc &e) {
        *findings = {};
        findings->outcome = e.getErrorCode() == qpdf_e_password ? ReportFindings::Outcome::Encrypted
                                                                : ReportFindings::Outcome::Damaged;
        findings->fault = faultOf(e);
    } catch (const std::exception &e) {
        *findings = {};
        findings->outcome = ReportFindings::Outcome::Damaged;
        findings->fault = e.what();
    }
}
