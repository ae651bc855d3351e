#include "cli/report_pdf.h"

#include <exception>
#include <memory>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "cli/translation.h"

namespace cli {

namespace {

ReportContents notAReport(const std::string &why)
{
    ReportContents contents;
    contents.problem = formatted(_("не отчёт Тальвиро: %1"), {why});
    return contents;
}

// qpdf's own words for a fault, without the file name and offset it puts before them.
std::string faultOf(const QPDFExc &e)
{
    std::string detail = e.getMessageDetail();
    return detail.empty() ? e.what() : detail;
}

} // namespace

bool isReportPath(std::string_view path)
{
    if (path.size() <= 4)
        return false;
    std::string extension(path.substr(path.size() - 4));
    for (char &c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".pdf";
}

ReportContents readReportPdf(const std::string &bytes)
{
    if (bytes.size() > kMaxReportBytes)
        return notAReport(formatted(_("файл больше %1 МиБ"), {std::to_string(kMaxReportBytes / (1024 * 1024))}));
    // A PDF begins with its header within the first kilobyte.
    if (bytes.substr(0, 1024).find("%PDF-") == std::string::npos)
        return notAReport(_("файл не в формате PDF"));
    ReportContents contents;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("report", bytes.data(), bytes.size());
        if (pdf.isEncrypted())
            return notAReport(_("файл PDF зашифрован"));

        QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
        if (info.isDictionary()) {
            QPDFObjectHandle stated = info.getKey("/TalviroFingerprint");
            if (stated.isString())
                contents.statedFingerprint = stated.getUTF8Value();
        }
        QPDFEmbeddedFileDocumentHelper attachments(pdf);
        const std::shared_ptr<QPDFFileSpecObjectHelper> fileEntry =
            attachments.getEmbeddedFile(std::string(kReportAttachment));
        if (!fileEntry)
            return contents;
        QPDFObjectHandle stream = fileEntry->getEmbeddedFileStream();
        if (!stream.isStream())
            return notAReport(formatted(_("приложение %1 пусто"), {kReportAttachment}));
        const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_all);
        contents.document.emplace(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
    } catch (const QPDFExc &e) {
        if (e.getErrorCode() == qpdf_e_password)
            return notAReport(_("файл PDF зашифрован"));
        return notAReport(formatted(_("файл PDF повреждён (%1)"), {faultOf(e)}));
    } catch (const std::exception &e) {
        return notAReport(formatted(_("файл PDF повреждён (%1)"), {e.what()}));
    }
    return contents;
}

} // namespace cli
