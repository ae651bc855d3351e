// The recheck of one document over arbitrary bytes, as a student could hand it in. Properties:
// - nothing escapes the check;
// - the table line holds no control character (C0, DEL, C1) and is valid UTF-8, whatever the document
//   holds, so it cannot act on the teacher's terminal;
// - the JSON line is valid UTF-8 with no raw control character either;
// - no text cell of the grades file begins with a character a spreadsheet reads as a formula, and the
//   points stay within 0 and the full points.
//
// Input: a flags byte (bit 0: ',' or '.'), then the document's bytes.
#include <sstream>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "cli/check_report.h"
#include "cli/document_check.h"
#include "cli/gradebook.h"
#include "cli/grades_file.h"
#include "fuzz/fuzz_support.h"
#include "sheets/utf8.h"

namespace {

// No C0 control, DEL or C1 control (U+0080-U+009F, C2 80-C2 9F in UTF-8).
void requireNoControls(std::string_view text, std::string_view property)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        const bool c1 = c == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) < 0xA0;
        if (c < 0x20 || c == 0x7F || c1)
            fuzz::fail(property, fuzz::quoted(text));
    }
    if (sheets::firstInvalidUtf8(text))
        fuzz::fail(property, fuzz::quoted(text));
}

void requireNoFormula(std::string_view text)
{
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        fuzz::fail("a grades cell would be a formula", fuzz::quoted(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char sep = (data[0] & 1) ? ',' : '.';
    // Each document read with its own separator, or with the one given; the output's is the seat's.
    const cli::NumberSeparators separators{(data[0] & 2) ? std::optional<char>(sep) : std::nullopt, sep};
    const cli::DocumentText text{std::string(reinterpret_cast<const char *>(data + 1), size - 1), {}};
    const sheets::DepartmentProfile profile;

    const cli::DocumentCheck check = cli::checkDocument("work.csv", text, profile, separators);
    requireNoControls(cli::checkJson(check, profile.department), "the JSON line holds a raw control character");
    (void)cli::fingerprintDocument(text, separators);

    // The document as the one row of a gradebook, and the teacher's table of it.
    cli::Gradebook book(profile, 1);
    book.keep(0, check);
    book.arrange();
    fuzz::require(book.rowCount() == 1, "not one row for one document");
    const auto groups = book.groupSummaries();
    const cli::BatchSummary summary = book.summary([](std::size_t) { return std::string("work.csv"); });
    const std::vector<cli::BatchWarning> clusters;
    std::ostringstream table;
    cli::printGradebook(table, {book, groups, clusters, summary, false}, [](std::size_t) { return std::string("work.csv"); },
                        sep);
    const std::string tableText = table.str();
    for (std::size_t begin = 0; begin < tableText.size();) {
        const std::size_t end = tableText.find('\n', begin);
        requireNoControls(std::string_view(tableText).substr(begin, end - begin),
                          "the table holds a control character or is not UTF-8");
        begin = end == std::string::npos ? tableText.size() : end + 1;
    }

    const cli::GradebookRow row = book.row(0);
    for (const std::string_view cell : {row.student, row.group, row.variant, row.recordBook, row.email, row.feedback,
                                    row.results[0], row.results[1]})
        requireNoFormula(cli::spreadsheetSafe(cell));
    fuzz::require(row.points >= 0.0 && row.points <= profile.grades.fullPoints, "points outside 0 and the full points");
    return 0;
}
