#pragma once
// The lab report: an A4 PDF with real, selectable text, made from the two sheets, the processing
// window's result texts as they stand and the session's analysis. It computes nothing of the
// calculations; it only states them.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

#include <optional>

#include "sheets/analysis.h"
#include "sheets/analysis_choices.h"
#include "sheets/department_profile.h"
#include "sheets/sheet.h"

namespace talviro {

// What the report takes from the session besides the two sheets: the processing's result texts.
struct LabReportTexts {
    // The Student coefficient the results were computed with, as typed (the session's Student text at
    // the last processing run that completed; the field may have been changed since).
    QString studentText;
    QString dryMean;
    QString dryError;
    QString wetMean;
    QString wetError;
    // Who did the work: on the first page with the signature lines, the student as the PDF's author.
    sheets::WorkDetails details;
    // The session's analysis of the results, or why there is none (the report then says so).
    std::optional<sheets::Analysis> analysis;
    QString analysisFailure;
    // The department named by the seat's profile, on the first page; empty for none.
    QString department;
    // The university named by the profile, above the department; empty for none.
    QString university;
    // The department's form of the report (margins, type, title page) and the units of D1 … a.
    sheets::ReportStyle style;
    std::array<std::string, sheets::kQuantityCount> units{};
    // The document the report is made from, attached to the PDF as talviro-document.csv; none when empty.
    QByteArray document;
    // Its fingerprint (sheets::reportFingerprint), in every page's footer and in the metadata; none when empty.
    QString fingerprint;
};

// The name of the document attached to a report.
inline constexpr const char *kReportAttachmentName = "talviro-document.csv";

// The report's parts, in order: the title page (or, without one, a title block at the top of page 1); the
// goal of the work, the measurement sheet and the constants; the friction formula with a worked
// calculation for experiment 1, the formulas of the processing and the summary sheet; the results and the
// chart; the analysis of the results with its steps, the conclusion (dry against wet) and the signature
// block. They run on from page to page in the department's page style; the pages are numbered in the
// middle of their foot from page 2.
// Writes the report of the measurement sheet (11 x 21) and the summary sheet (8 x 21) to path as PDF:
//  - every cell text as it stands (blanks at either end trimmed); empty sheets give empty tables. An
//    experiment the analysis left out is greyed and struck through in both tables, with "искл." by its
//    number and, below the table, the reason; a series with exclusions shows the mean of the experiments
//    in use in its x̄ cell, marked;
//  - experiment 1 worked out from the texts of row 1 (or why it cannot be);
//  - with an analysis, for each series its result x = x̄ ± Δ, P in bold — the one result the chart, the
//    analysis and the conclusion state too — with n, the exclusions, ε and Θ, and the processing
//    window's Δx named as the random part at the typed t. Without one, why, and the processing's result
//    rounded as a lab report states it (from the summary sheet's x̄ and Δx texts) labelled as the random
//    error alone, with the P of the Student coefficient; a part whose texts are empty or not numbers is
//    stated as missing;
//  - the chart of the sheets' values with the analysis laid over it;
//  - the analysis and, from it, the conclusion: which error bounds each result and what would reduce it,
//    whether the intervals x̄ ± Δ overlap, whether the difference is significant at P and, only then, how
//    many times the means differ;
//  - numbers written with the decimal separator given; `when` is the date printed;
//  - the PDF's Title, Author (the student), Subject (the work's title), Keywords (group, variant) and
//    language, the same in the Info dictionary and the XMP; the document and its fingerprint attached.
// Returns the notes of what was set aside (a face that is not installed, replaced by the default).
// A path ending in .odt gets the same parts as an OpenDocument text (headings, paragraphs, tables, the
// chart as a picture, the page style; the fingerprint as its last line, nothing attached), one ending in
// .docx that text converted by LibreOffice (wordConverter()); either can be edited in an office suite.
// The PDF is made in memory, then written with writeFileAtomically: the file is complete, or an existing
// file at path is left byte for byte as it was. Throws UserError "Не удалось записать отчёт в файл
// «path»: <reason>." when the PDF cannot be made or written (a folder in the way, a full disk, ...).
QStringList writeLabReport(const QString &path, const sheets::TSheet &measurement, const sheets::TSheet &summary,
                    const LabReportTexts &texts, char decimalSeparator,
                    const QDateTime &when = QDateTime::currentDateTime());

// The LibreOffice program that converts a report to .docx; empty when none is installed.
QString wordConverter();

} // namespace talviro
