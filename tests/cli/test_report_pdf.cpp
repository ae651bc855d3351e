// A report PDF in the recheck: the document it carries and the fingerprint it states, read back from
// PDFs made here with qpdf, what is said of a file that is no such report, and the flags of a batch.
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <optional>
#include <string>

#include "cli/check_run.h"
#include "cli/report_pdf.h"
#include "cli_test_support.h"
#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "sheets/report_fingerprint.h"

namespace {

// Describes a PDF to be built: pdfOf() turns it into bytes with qpdf, and the tests hand these to
// cli::readReportPdf or write them to a folder for cli::checkBatch. Tests fill it by position, so
// the order of its fields matters. The reader's tests look at the document, the stated fingerprint
// and the problem text; the batch test then shows how these become statuses, flags and notes, with
// fingerprintOf() giving the value a document should have.
struct Pdf {
    std::optional<std::string> attached; // under the program's name
    // Without a value the PDF gets no information dictionary from pdfOf() at all.
    std::optional<std::string> fingerprint;
    std::string otherAttachment;         // under another name
    bool encrypted = false;
};

std::string pdfOf(const Pdf &p)
{
    QPDF pdf;
    pdf.emptyPDF();
    if (p.fingerprint) {
        // The PDF format wants the trailer's /Info to be a reference, so the dictionary is made an
        // indirect object first.
        QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        info.replaceKey("/TalviroFingerprint", QPDFObjectHandle::newUnicodeString(*p.fingerprint));
        pdf.getTrailer().replaceKey("/Info", info);
    }
    QPDFEmbeddedFileDocumentHelper attachments(pdf);
    // The name serves twice: as the key in the PDF's list of attachments and as the file name in
    // the specification.
    const auto attach = [&](const std::string &name, const std::string &bytes) {
        attachments.replaceEmbeddedFile(
            name, QPDFFileSpecObjectHelper::createFileSpec(pdf, name, QPDFEFStreamObjectHelper::createEFStream(pdf, bytes)));
    };
    // An empty string still attaches a file of no bytes, unlike nullopt; the other attachment
    // below is left out when empty.
    if (p.attached)
        attach(std::string(cli::kReportAttachment), *p.attached);
    if (!p.otherAttachment.empty())
        attach("notes.csv", p.otherAttachment);
    QPDFWriter writer(pdf);
    // The output has to be chosen before write(), and the buffer can be fetched only after it.
    writer.setOutputMemory();
    // The user password is not empty, so the file cannot be opened without it. With an empty one,
    // readers would open the encrypted file as usual.
    if (p.encrypted)
        writer.setR6EncryptionParameters("secret", "owner", true, true, true, true, true, true, qpdf_r3p_full, true);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    // The length is given because PDF bytes may contain zeros, at which a plain C string would
    // end.
    return std::string(reinterpret_cast<const char *>(buffer->getBuffer()), buffer->getSize());
}

TEST(ReportPath, PdfInAnyCase)
{
    for (const char *path : {"a.pdf", "a.PDF", "dir/x.Pdf", "x.pdF"})
        EXPECT_TRUE(cli::isReportPath(path)) << path;
    // ".pdf" is a name without an extension, "apdf" lacks the dot, and in "a.pdf.csv" the last
    // extension counts.
    for (const char *path : {".pdf", "pdf", "a.csv", "a.pdf.csv", "apdf", "a.pd", ""})
        EXPECT_FALSE(cli::isReportPath(path)) << path;
}

TEST(ReadReportPdf, TheAttachedDocumentAndTheStatedFingerprint)
{
    const std::string document = cli_test::documentText(cli_test::ownReadings(0), "Петров");
    // The attachment under the other name must not be taken for the document. The fingerprint is
    // returned as stated; comparing it with the document is left to the batch check.
    const cli::ReportContents both = cli::readReportPdf(pdfOf({document, "7F3A-09C2", "other", false}));
    EXPECT_EQ(both.document, document);
    EXPECT_EQ(both.statedFingerprint, "7F3A-09C2");
    EXPECT_FALSE(both.problem);

    // A readable PDF without a document is no problem to the reader: the missing document alone
    // tells it. A missing fingerprint reads as an empty string.
    const cli::ReportContents bare = cli::readReportPdf(pdfOf({std::nullopt, std::nullopt, "other", false}));
    EXPECT_FALSE(bare.document);
    EXPECT_EQ(bare.statedFingerprint, "");
    EXPECT_FALSE(bare.problem);

    // An attachment of no bytes is a document that is empty, not a missing one.
    const cli::ReportContents empty = cli::readReportPdf(pdfOf({std::string(), std::nullopt, {}, false}));
    EXPECT_EQ(empty.document, "");
    EXPECT_FALSE(empty.problem);
}

TEST(ReadReportPdf, WhatIsNoReport)
{
    // A good PDF that the cases below shift and cut, so that only the change can be the cause of a
    // refusal.
    const std::string pdf = pdfOf({"x", "1111-2222", {}, false});
    const struct {
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"", "не отчёт Тальвиро: файл не в формате PDF"},
        {"Количество опытов;\n", "не отчёт Тальвиро: файл не в формате PDF"},
        {std::string(1024, ' ') + pdf, "не отчёт Тальвиро: файл не в формате PDF"}, // the header comes too late
        {std::string(cli::kMaxReportBytes + 1, ' '), "не отчёт Тальвиро: файл больше 32 МиБ"},
        {pdfOf({"x", {}, {}, true}), "не отчёт Тальвиро: файл PDF зашифрован"},
    };
    // The oversized case is all spaces and so no PDF either; that its message speaks of the size
    // shows that the size is checked first. With 1024 spaces in front, the header begins just past
    // the first kilobyte.
    for (const auto &c : cases) {
        const cli::ReportContents contents = cli::readReportPdf(c.bytes);
        // Only the first 40 bytes are printed, as one case is over 32 MiB long.
        EXPECT_EQ(contents.problem, c.problem) << c.bytes.substr(0, 40);
        EXPECT_FALSE(contents.document);
    }
    // Within the first kilobyte the header is found; a PDF cut short is damaged.
    EXPECT_EQ(cli::readReportPdf(std::string(1000, ' ') + pdf).document, "x");
    // The first half keeps the header but loses the cross-reference data and the trailer, which
    // stand at the end.
    const cli::ReportContents cut = cli::readReportPdf(pdf.substr(0, pdf.size() / 2));
    // Stops the test here when there is no message, since the next line dereferences it. Only the
    // start of the message is compared; the detail in brackets is left open.
    ASSERT_TRUE(cut.problem);
    EXPECT_TRUE(cut.problem->starts_with("не отчёт Тальвиро: файл PDF повреждён (")) << *cut.problem;
    EXPECT_FALSE(cut.document);
}

// Works out the expected fingerprint from the document's text: the headings are filled in first,
// the document is loaded over them, and the sheet is hashed together with the details. A
// fingerprint written out by hand would have to follow each change of the test documents.
std::string fingerprintOf(const std::string &document)
{
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(sheet);
    sheets::DocumentExtras extras;
    sheets::loadDocument(document, sheet, extras);
    return sheets::reportFingerprint(sheet, extras.details);
}

// Reports among the documents of a batch: one whose fingerprint agrees is its document, one whose does
// not is flagged, one without a document is no table.
TEST(ReportsInABatch, Flags)
{
    cli_test::TemporaryFolder f;
    const std::string a = cli_test::documentText(cli_test::ownReadings(0), "Андреев");
    const std::string b = cli_test::documentText(cli_test::ownReadings(1), "Борисов");
    const std::string c = cli_test::documentText(cli_test::ownReadings(2), "Васильев");
    f.write("1.pdf", pdfOf({a, fingerprintOf(a), {}, false}));
    f.write("2.PDF", pdfOf({b, "0000-0000", {}, false}));
    f.write("3.pdf", pdfOf({c, std::nullopt, {}, false}));
    // States a fingerprint and carries an attachment, but not under the program's name, so it has
    // no document.
    f.write("4.pdf", pdfOf({std::nullopt, "0000-0000", "notes", false}));
    f.write("5.pdf", "not a pdf");
    const sheets::DepartmentProfile profile;
    std::optional<cli::CheckedBatch> batch = cli::checkBatch({f.path().string()}, profile, '.', 1);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->files.size(), 5u);
    // Files 1 to 3 share the first status although two of them are flagged: a wrong fingerprint
    // does not change the status. Files 4 and 5 are no tables.
    EXPECT_EQ(batch->summary.statuses, (std::array<std::size_t, 4>{3, 0, 2, 0}));
    // 2.PDF states another fingerprint and 3.pdf states none; both count as changed.
    EXPECT_EQ(batch->summary.flagged[static_cast<std::size_t>(sheets::CheckProblem::ReportChanged)], 2u);
    // Only 4.pdf; 5.pdf is no PDF at all and does not get this flag.
    EXPECT_EQ(batch->summary.flagged[static_cast<std::size_t>(sheets::CheckProblem::NoDocument)], 1u);
    // Looked up by file name, so the checks do not depend on the order of the rows.
    std::map<std::string, std::string> statusOf;
    std::map<std::string, std::string> notesOf;
    for (std::size_t k = 0; k < batch->book->rowCount(); ++k) {
        const cli::GradebookRow row = batch->book->row(k);
        // Cuts off the folder and the slash after it, leaving "1.pdf".
        const std::string file = batch->files[row.document].substr(f.path().string().size() + 1);
        statusOf[file] = std::string(row.statusText);
        notesOf[file] = std::string(row.notes);
    }
    EXPECT_EQ(statusOf["1.pdf"], "верно");
    EXPECT_EQ(notesOf["1.pdf"], "");
    // Each note ends with a line break, and the text gives both fingerprints so that they can be
    // compared by eye.
    EXPECT_EQ(notesOf["2.PDF"], "отчёт не сходится с приложенной таблицей (в отчёте отпечаток 0000-0000, у приложенной "
                                "таблицы " + fingerprintOf(b) + ")\n");
    EXPECT_EQ(notesOf["3.pdf"], "отчёт не сходится с приложенной таблицей (отчёт не называет отпечатка данных, у "
                                "таблицы " + fingerprintOf(c) + ")\n");
    EXPECT_EQ(statusOf["4.pdf"], "не таблица измерений: в отчёте нет приложенной таблицы измерений (talviro-document.csv)");
    EXPECT_EQ(notesOf["4.pdf"], "в отчёте нет таблицы измерений\n");
    // The reader's problem text is carried whole into the status, after the words for a file that
    // is no table.
    EXPECT_EQ(statusOf["5.pdf"], "не таблица измерений: не отчёт Тальвиро: файл не в формате PDF");
}

} // namespace
