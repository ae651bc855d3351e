/*
 * Builds the metadata of a report PDF in two forms and writes one of them into a finished PDF.
 * reportXmp() returns an XMP packet as UTF-8 text, while completeReportPdf() parses PDF bytes with
 * qpdf, changes the objects in memory and writes a new PDF. Both take the language and the
 * program's name from reportLanguage() and reportCreator(), so the two forms agree as long as they
 * get the same ReportMetadata and the same translation is loaded.
 */
#include "windows/report/report_pdf.h"

#include <QCoreApplication>
#include <QDateTime>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/Buffer.hh>

namespace talviro {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Gives the free functions here a tr() with a translation context of its own, without a QObject.
struct ReportPdf {
    Q_DECLARE_TR_FUNCTIONS(ReportPdf)
};

} // namespace

QString reportLanguage()
{
    //: The language tag (BCP 47) of this translation, as the report PDF states its language: en, de, ...
    return ReportPdf::tr("ru", "language tag");
}

QString reportCreator()
{
    return ReportPdf::tr("Тальвиро");
}

QByteArray reportXmp(const ReportMetadata &m)
{
    // Every text put into the packet goes through this, since a bare & or < would break the XML:
    // "A & B" becomes "A &amp; B".
    auto e = [](const QString &text) { return text.toHtmlEscaped(); };
    QString packet = QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                                    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                                    " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                                    "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                                    "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
                                    "    xmlns:talviro=\"urn:talviro:report:1\">\n");
    packet += QStringLiteral("   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n")
                  .arg(e(m.title));
    // Optional properties are left out when empty, just as completeReportPdf() removes their Info
    // keys; the title is written even when empty.
    if (!m.author.isEmpty())
        packet += QStringLiteral("   <dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n").arg(e(m.author));
    if (!m.subject.isEmpty())
        packet += QStringLiteral(
                      "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:description>\n")
                      .arg(e(m.subject));
    if (!m.keywords.isEmpty())
        packet += QStringLiteral("   <pdf:Keywords>%1</pdf:Keywords>\n").arg(e(m.keywords));
    packet += QStringLiteral("   <dc:language><rdf:Bag><rdf:li>%1</rdf:li></rdf:Bag></dc:language>\n"
                             "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n")
                  .arg(e(reportLanguage()), e(reportCreator()));
    if (!m.fingerprint.isEmpty())
        packet += QStringLiteral("   <talviro:Fingerprint>%1</talviro:Fingerprint>\n").arg(e(m.fingerprint));
    packet += QStringLiteral("  </rdf:Description>\n"
                             " </rdf:RDF>\n"
                             "</x:xmpmeta>\n"
                             "<?xpacket end=\"w\"?>");
    return packet.toUtf8();
}

QByteArray completeReportPdf(const QByteArray &bytes, const ReportMetadata &m, const QByteArray &document,
                             const char *attachmentName)
{
    // qpdf reads from the caller's buffer without taking ownership, so bytes must stay unchanged
    // until the writer is done. Nothing is caught here: a read error goes to the caller.
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("report", bytes.constData(), static_cast<size_t>(bytes.size()));

    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // A trailer without /Info gives a null object here, so a new dictionary is hooked in; it is
    // made indirect because the trailer has to refer to /Info by reference.
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    // An empty value removes the key, so an entry already in the input does not survive next to
    // the new metadata.
    const auto set = [&info](const char *key, const QString &value) {
        if (value.isEmpty())
            info.removeKey(key);
        else
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(value)));
    };
    set("/Title", m.title);
    set("/Author", m.author);
    set("/Subject", m.subject);
    set("/Keywords", m.keywords);
    set("/Creator", reportCreator());
    set("/TalviroFingerprint", m.fingerprint);
    pdf.getRoot().replaceKey("/Lang", QPDFObjectHandle::newString(utf8(reportLanguage())));

    if (!document.isEmpty()) {
        auto stream = QPDFEFStreamObjectHelper::createEFStream(pdf, document.toStdString());
        stream.setSubtype("text/csv");
        // PDF date syntax: the quoted D: and Z are literal, and Z marks UTC, so 09:05:07 ends in
        // 090507Z.
        stream.setModDate(QDateTime::currentDateTimeUtc().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toStdString());
        auto fileEntry = QPDFFileSpecObjectHelper::createFileSpec(pdf, attachmentName, stream);
        fileEntry.setDescription(utf8(ReportPdf::tr("Таблица измерений, по которой составлен отчёт")));
        // The attachment's name is also its key, so an embedded file already under that key is
        // replaced, not doubled.
        QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(attachmentName, fileEntry);
    }

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Qt's streams are compressed already: copied as they are, not decoded and compressed again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    // The buffer exists only after write(). The QByteArray makes its own copy, as the buffer goes
    // away with out.
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
}

} // namespace talviro
