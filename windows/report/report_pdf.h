#pragma once
// What a report PDF carries besides its pages: the metadata a library catalogue or a viewer shows, the
// language, and the document the report was made from with its fingerprint. Qt's PDF writer makes the
// pages; qpdf adds what that writer cannot (the Info entries past the title, /Lang, the attachment).
#include <QByteArray>
#include <QString>

namespace talviro {

struct ReportMetadata {
    QString title;
    QString author;   // the student; empty for none
    QString subject;  // the work's title
    QString keywords; // "группа ТМ-21; вариант 3"; empty for none
    QString fingerprint; // empty for none
};

// The language the report's texts are in, as a language tag ("ru", "en"): the one of the translation
// loaded, so that a PDF reader and a screen reader take the text for what it is.
QString reportLanguage();
// The program's name in that language, as a report's creator.
QString reportCreator();

// The XMP packet of the metadata (dc:title, dc:creator, dc:description, pdf:Keywords, dc:language (the
// report's language) and the fingerprint), for QPdfWriter::setDocumentXmpMetadata, so that it and the Info
// dictionary agree.
QByteArray reportXmp(const ReportMetadata &metadata);

// The PDF with its Info dictionary set from metadata (Title, Author, Subject, Keywords, Creator and the
// fingerprint under /TalviroFingerprint), the catalogue's /Lang (the report's language), and `document` attached under
// attachmentName (none when document is empty). Throws std::runtime_error when the PDF does not read.
QByteArray completeReportPdf(const QByteArray &pdf, const ReportMetadata &metadata, const QByteArray &document,
                             const char *attachmentName);

} // namespace talviro
