/*
 * Reads a department's profile, a text of [section] headings and "key = value" lines, and applies
 * what it says to a document's choices, limits and marks. readDepartmentProfile walks the lines
 * once, carrying the current section and the variant being filled; each known key goes through
 * splitKeyLine and readValue to the reader of its kind. The first fault throws a ProfileError with
 * its line, while a bad number or title_page in [report] only adds a note and keeps the default.
 * Rules that span several lines are checked later: a variant's constants when its section ends,
 * the marks after the last line. The functions after it only look up or merge the finished
 * profile.
 */
#include "sheets/department_profile.h"

#include "sheets/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "sheets/errors.h"
#include "sheets/number_text.h"

namespace sheets {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kAnalysisSection = "analysis";
constexpr std::string_view kDepartmentSection = "department";
constexpr std::string_view kConfidenceKey = "confidence";
constexpr std::string_view kScreenKey = "outlier_screen";
constexpr std::string_view kLimitKeyPrefix = "error_"; // then the quantity's name
constexpr std::string_view kNameKey = "name";
constexpr std::string_view kUniversityKey = "university";
constexpr std::string_view kGradesSection = "grades";
constexpr std::string_view kPointsKey = "points";
constexpr std::string_view kDeductionKeyPrefix = "deduct_"; // then the problem's name
// From the highest mark down. The position is shared by MarkRule::fivePoint and markLines, and
// markOf computes the mark as 5 minus it, so the order can't change alone.
constexpr std::array<std::string_view, 3> kMarkKeys{"mark_5", "mark_4", "mark_3"};
constexpr std::string_view kPassKey = "pass";
constexpr std::string_view kAttemptKey = "attempt";
constexpr std::string_view kLimitsSection = "limits";
constexpr std::string_view kVariantSectionPrefix = "variant "; // then the variant's name
constexpr std::string_view kInterfaceSection = "interface";
constexpr std::string_view kLanguageKey = "language";

// Never returns, so a reader can end with a call to it in place of a return value.
[[noreturn]] void fail(int line, const CodedText &fault)
{
    // Line 0 stands for the whole file; the fault is then a sentence of its own.
    if (line > 0)
        throw ProfileError(line, CodedText(TextCode::LineFault, {std::to_string(line), fault}));
    throw ProfileError(0, CodedText(TextCode::FileFault, {fault}));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Returns a view into the same characters, valid only as long as the caller's text.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A text of the file in a message: in guillemets, cut after 40 characters.
std::string shown(std::string_view text)
{
    constexpr int kShownCharacters = 40;
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size()) {
        // Only bytes that start a character are counted (continuation bytes are 10xxxxxx), so the
        // cut never splits one. With 41 two-byte Cyrillic letters the loop stops at byte 80,
        // before the 41st, and an ellipsis follows; exactly 40 letters are shown whole.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == kShownCharacters)
            break;
        ++end;
    }
    return "«" + std::string(text.substr(0, end)) + (end < text.size() ? "…»" : "»");
}

bool isUtf8(std::string_view text) { return !firstInvalidUtf8(text); }

// Takes codes up to 0xFFFF, so three bytes are enough; readValue refuses larger ones and
// surrogates before calling. For 0x44F (я) the two-byte branch gives 0xC0 | 0x11 = 0xD1 and 0x80 |
// 0x0F = 0x8F.
void appendUtf8(std::string &out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The lines of the text with their numbers; LF, CRLF and a lone CR each end a line, as QSettings reads.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        // CRLF is one line end. Counted as two, it would add an empty line after each real one,
        // and the numbers in messages would drift from what an editor shows.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end is still a line; a file that ends with a line end gets no extra
    // empty one.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

struct KeyLine {
    std::string_view key;
    std::string_view value; // as written, up to a comment; blanks and quotes still in it
};

// A line "key = value ; comment": the first '=' and ';' outside quotes count; a backslash escapes the
// character after it. The caller has taken blank lines, comments and section headings away.
KeyLine splitKeyLine(std::string_view line, int number)
{
    std::optional<std::size_t> equals;
    std::size_t end = line.size();
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Holds inside and outside quotes: the character after a backslash is stepped over, so \"
        // does not toggle the quotes and \; does not start a comment. A backslash at the end of
        // the line is refused, which lets readValue take the next character without a check.
        if (c == '\\') {
            if (i + 1 == line.size())
                fail(number, CodedText(TextCode::ProfileContinuation));
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes && !equals) {
            // Later equals signs belong to the value: "name = a=b" gives the value " a=b".
            equals = i;
        } else if (c == ';' && !inQuotes) {
            end = i;
            break;
        }
    }
    if (inQuotes)
        fail(number, CodedText(TextCode::ProfileQuoteNotClosed));
    // A ';' before any '=' ends the scan with equals unset, so "name ; = x" is refused here too.
    if (!equals || *equals > end)
        fail(number, CodedText(TextCode::ProfileLineUnknown));
    const std::string_view key = trimmed(line.substr(0, *equals));
    if (key.empty())
        fail(number, CodedText(TextCode::ProfileNoKey));
    // For the line name = "a;b" ; note the '=' is at 5 and the comment starts at 13, so the value
    // is the 7 characters from 6 on: the quoted part with a blank on each side. Both views point
    // into the profile's text.
    return {key, line.substr(*equals + 1, end - *equals - 1)};
}

// A value as QSettings reads it: blanks before it and, outside quotes, after it dropped; the parts in
// double quotes kept as they are; backslash escapes (\" \\ \n \t \xHHHH \ooo and the rest of C's)
// replaced. A comma outside quotes is refused: QSettings would read a list of values there.
std::string readValue(std::string_view raw, std::string_view key, int number)
{
    std::string value;
    bool inQuotes = false, quoted = false;
    std::size_t keep = 0; // trailing blanks past this length are dropped when the value is not quoted
    std::size_t i = 0;
    while (i < raw.size() && isBlank(raw[i]))
        ++i;
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '"') {
            // Quotes may open and close several times in a value; the marks are dropped and the
            // parts joined. Blanks after a closing quote are skipped, so they don't become part of
            // the value.
            inQuotes = !inQuotes;
            quoted = true;
            if (!inQuotes)
                while (i < raw.size() && isBlank(raw[i]))
                    ++i;
            keep = value.size();
        } else if (c == ',' && !inQuotes) {
            fail(number, CodedText(TextCode::ProfileCommaList, {std::string(key)}));
        } else if (c == '\\') {
            const char e = raw[i++]; // splitKeyLine saw that a character follows
            static constexpr std::string_view kFrom = "abfnrtv\"?'\\", kTo = "\a\b\f\n\r\t\v\"?'\\";
            // kFrom and kTo are parallel: the letter at a position in the first stands for the
            // character at the same position in the second, so both must grow together.
            if (const auto at = kFrom.find(e); at != std::string_view::npos) {
                value += kTo[at];
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const int base = e == 'x' ? 16 : 8;
                unsigned code = e == 'x' ? 0 : static_cast<unsigned>(e - '0');
                // An octal escape has its first digit in e already, hence the count of 1; after \x
                // at least one digit must still come.
                std::size_t digits = e == 'x' ? 0 : 1;
                // Takes as many digits as follow, not a fixed number. \x41 gives 4 * 16 + 1 = 65
                // and \101 gives ((1 * 8) + 0) * 8 + 1 = 65, both the letter A.
                for (; i < raw.size(); ++i, ++digits) {
                    const char d = raw[i];
                    const int v = d >= '0' && d <= '9'                  ? d - '0'
                                  : base == 16 && d >= 'a' && d <= 'f' ? d - 'a' + 10
                                  : base == 16 && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                                       : -1;
                    if (v < 0 || v >= base)
                        break;
                    code = code * static_cast<unsigned>(base) + static_cast<unsigned>(v);
                    // Stopping as soon as the code passes 0xFFFF keeps a long run of digits from
                    // wrapping round to a small, valid-looking code.
                    if (code > 0xFFFF)
                        break;
                }
                // The range 0xD800 to 0xDFFF is the surrogates, which have no UTF-8 form of their
                // own; letting one through would put invalid UTF-8 into the value.
                if (digits == 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
                    fail(number, CodedText(TextCode::ProfileBadCode, {std::string(key), std::string(1, e)}));
                appendUtf8(value, code);
            } else {
                fail(number, CodedText(TextCode::ProfileBadEscape, {std::string(key), std::string(1, e)}));
            }
            // A character written as an escape counts as meant, even a tab: in an unquoted value
            // a\t followed by two blanks, keep is 2, so the blanks go and the tab stays.
            keep = value.size();
        } else {
            value += c;
        }
    }
    if (!quoted)
        while (value.size() > keep && isBlank(value.back()))
            value.pop_back();
    return value;
}

// Text that is no number and a number confidenceLevelOf does not accept give the same fault. What
// is stored is the level that function returns, not the number as typed.
double readConfidence(const std::string &text, int number)
{
    if (const std::optional<double> p = readTypedNumber(text))
        if (const std::optional<double> level = confidenceLevelOf(*p))
            return *level;
    fail(number, CodedText(TextCode::ConfidenceInvalid, {shown(text)}));
}

// The quantity indexes kQuantityNames for the message, so it must not be the -1 that
// readDepartmentProfile uses for "no quantity".
double readLimit(const std::string &text, int quantity, int number)
{
    const std::optional<double> limit = readLimitOfError(text);
    if (!limit)
        fail(number, CodedText(TextCode::LimitInvalid,
                               {std::string(kQuantityNames[static_cast<std::size_t>(quantity)]), shown(text)}));
    return *limit;
}

// Accepts true, false, 1 and 0, with Latin letters in either case; other words, such as yes or on,
// are refused.
bool readSwitch(const std::string &text, int number)
{
    std::string lower = text;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true" || lower == "1")
        return true;
    if (lower == "false" || lower == "0")
        return false;
    fail(number, CodedText(TextCode::ProfileScreenInvalid, {shown(text)}));
}

std::string readName(const std::string &text, TextCode whose, int number)
{
    // An escape such as \n can put a control character into a value that sits on one line. The
    // cast matters where char is signed: the bytes of Cyrillic letters would be negative there and
    // count as below 0x20.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            fail(number, CodedText(TextCode::ProfileControlInName, {CodedText(whose)}));
    return text;
}

double readPoints(const std::string &text, std::string_view key, int number)
{
    const std::optional<double> points = readLimitOfError(text); // the same rule: finite, not below 0
    if (!points)
        fail(number, CodedText(TextCode::ProfilePointsInvalid, {std::string(key), shown(text)}));
    return *points;
}

// The problem a [grades] key deducts for, -1 for the full points, nothing for another key.
std::optional<int> gradeKeyProblem(std::string_view key)
{
    if (key == kPointsKey)
        return -1;
    if (!key.starts_with(kDeductionKeyPrefix))
        return std::nullopt;
    key.remove_prefix(kDeductionKeyPrefix.size());
    for (int k = 0; k < kCheckProblemCount; ++k)
        if (kCheckProblemNames[static_cast<std::size_t>(k)] == key)
            return k;
    return std::nullopt;
}

// The words are matched exactly, unlike those of readSwitch: "Best" is refused. The same holds for
// readLanguage.
AttemptRule readAttempt(const std::string &text, int number)
{
    if (text == "latest")
        return AttemptRule::Latest;
    if (text == "best")
        return AttemptRule::Best;
    fail(number, CodedText(TextCode::ProfileAttemptInvalid, {shown(text)}));
}

InterfaceLanguage readLanguage(const std::string &text, int number)
{
    if (text == "ru")
        return InterfaceLanguage::Russian;
    if (text == "en")
        return InterfaceLanguage::English;
    fail(number, CodedText(TextCode::ProfileLanguageInvalid, {shown(text)}));
}

// Puts no bound on the size or sign, only asks for a finite number. The key and the variant's name
// serve the message alone.
double readConstant(const std::string &text, std::string_view key, const std::string &variant, int number)
{
    const std::optional<double> value = readTypedNumber(text);
    if (!value || !std::isfinite(*value))
        fail(number, CodedText(TextCode::ProfileConstantInvalid, {std::string(key), variant, shown(text)}));
    return *value;
}

// The constant (its index from l1) a key of a [variant N] section names.
std::optional<int> constantKey(std::string_view key)
{
    const std::optional<int> quantity = quantityNamed(key);
    // The quantities before L1 are not constants of a variant, so their names count as unknown
    // keys here.
    if (!quantity || *quantity < static_cast<int>(Quantity::L1))
        return std::nullopt;
    return *quantity - static_cast<int>(Quantity::L1);
}

// A variant being read: which constants it has so far, and the line of its heading.
struct VariantInProgress {
    std::size_t index = 0;
    // A missing constant has no line of its own, so its fault is reported at the heading.
    int line = 0;
    // Kept apart from the values, because a stored constant alone can't show whether the profile
    // gave it.
    std::array<bool, kVariantConstantCount> given{};
};

// Runs when the next heading comes and once more at the end of the file. Every constant is
// required and the first one missing is reported; limits stay optional. With no variant open it
// does nothing.
void checkVariantComplete(const DepartmentProfile &profile, const std::optional<VariantInProgress> &variant)
{
    if (!variant)
        return;
    // The + 2 below turns a constant's index back into a quantity's, so it has to match the
    // position of Quantity::L1 that constantKey subtracts.
    for (int c = 0; c < kVariantConstantCount; ++c)
        if (!variant->given[static_cast<std::size_t>(c)])
            fail(variant->line, CodedText(TextCode::ProfileConstantMissing,
                                          {profile.variants[variant->index].name,
                                           std::string(kQuantityNames[static_cast<std::size_t>(c) + 2])}));
}

// The marks the [grades] keys set, checked once the file is read: the lines of mark_5, mark_4, mark_3
// and pass (0 when not given).
void settleMarks(MarkRule &marks, const std::array<int, 3> &markLines, int passLine, int gradesLine)
{
    // The line numbers double as flags: lines count from 1, so 0 can only mean that the key was
    // not given. A key with an empty value leaves its line at 0 as well.
    const bool anyMark = markLines[0] || markLines[1] || markLines[2];
    if (anyMark && passLine)
        fail(passLine, CodedText(TextCode::ProfileMarksAndPass));
    if (passLine) {
        marks.scale = MarkScale::PassFail;
        return;
    }
    // With neither marks nor a pass threshold the scale keeps its default.
    if (!anyMark)
        return;
    for (std::size_t k = 0; k < 3; ++k)
        if (!markLines[k])
            fail(gradesLine, CodedText(TextCode::ProfileMarkMissing, {std::string(kMarkKeys[k])}));
    // Each threshold must be strictly above the next, since markOf takes the first one reached.
    // With mark_5 = 90 and mark_4 = 90 no result could get a 4; the fault is put at the lower of
    // the two lines, where the conflict appears.
    for (std::size_t k = 0; k + 1 < 3; ++k)
        if (!(marks.fivePoint[k] > marks.fivePoint[k + 1]))
            fail(std::max(markLines[k], markLines[k + 1]),
                 CodedText(TextCode::ProfileMarkOrder, {std::string(kMarkKeys[k]), std::string(kMarkKeys[k + 1])}));
    marks.scale = MarkScale::FivePoint;
}

std::optional<int> limitKeyQuantity(std::string_view key)
{
    if (!key.starts_with(kLimitKeyPrefix))
        return std::nullopt;
    key.remove_prefix(kLimitKeyPrefix.size());
    return quantityNamed(key);
}

// The [report] section: the page, the type and the title page of the lab report.
constexpr std::string_view kReportSection = "report";
constexpr std::string_view kUnitsSection = "units";

// A new key needs an enumerator, a row in kReportKeys and a case in readReportValue. The row alone
// makes the key known, and without its case the value would be dropped with no message.
enum class ReportKey {
    MarginLeft, MarginRight, MarginTop, MarginBottom, FontFamily, FontSize, LineSpacing, TitlePage,
    Ministry, WorkNumber, WorkTitle, Discipline, City, TeacherPosition
};
constexpr std::pair<std::string_view, ReportKey> kReportKeys[] = {
    {"margin_left", ReportKey::MarginLeft},   {"margin_right", ReportKey::MarginRight},
    {"margin_top", ReportKey::MarginTop},     {"margin_bottom", ReportKey::MarginBottom},
    {"font_family", ReportKey::FontFamily},   {"font_size", ReportKey::FontSize},
    {"line_spacing", ReportKey::LineSpacing}, {"title_page", ReportKey::TitlePage},
    {"ministry", ReportKey::Ministry},        {"work_number", ReportKey::WorkNumber},
    {"work_title", ReportKey::WorkTitle},     {"discipline", ReportKey::Discipline},
    {"city", ReportKey::City},                {"teacher_position", ReportKey::TeacherPosition},
};

std::optional<ReportKey> reportKeyNamed(std::string_view key)
{
    for (const auto &[name, k] : kReportKeys)
        if (name == key)
            return k;
    return std::nullopt;
}

// Whether a key of [report] or [units] is one the program reads.
bool isReportOrUnitsKey(std::string_view section, std::string_view key)
{
    return (section == kReportSection && reportKeyNamed(key)) || (section == kUnitsSection && quantityNamed(key));
}

// A number of the [report] section within [low, high]; otherwise a note, and the default stays.
void readReportNumber(double &into, const std::string &text, std::string_view key, double low, double high,
                      std::optional<TextCode> unit, int number, std::vector<CodedText> &notes)
{
    const std::optional<double> value = readTypedNumber(text);
    // Both bounds are allowed values. The finite check refuses infinities and NaN whatever the
    // bounds are.
    if (value && std::isfinite(*value) && *value >= low && *value <= high) {
        into = *value;
        return;
    }
    // Whole numbers as they are, others to a tenth, with a decimal comma.
    const auto written = [](double v) {
        // Working in whole tenths avoids printing binary fractions: 12.5 gives 125, written
        // "12,5", and 3.0 gives 30, written "3".
        const long tenths = std::lround(v * 10.0);
        std::string t = std::to_string(tenths / 10);
        if (tenths % 10 != 0)
            t += "," + std::to_string(std::labs(tenths % 10));
        return t;
    };
    const auto withUnit = [&](double v) { return unit ? CodedText(*unit, {written(v)}) : CodedText(written(v)); };
    // The last argument is the value still standing in the style, so the reader learns what is
    // used instead. The unit follows the upper bound and that value, not the lower bound.
    notes.push_back({TextCode::ProfileReportNumber,
                     {std::to_string(number), std::string(key), shown(text), written(low), withUnit(high), withUnit(into)}});
}

// One [report] key's value; a value of the wrong kind leaves the default with a note.
void readReportValue(ReportStyle &style, std::string_view key, const std::string &value, int number,
                     std::vector<CodedText> &notes)
{
    // The key must be one reportKeyNamed knows, or the dereference is undefined;
    // readDepartmentProfile makes sure of it through isReportOrUnitsKey.
    switch (*reportKeyNamed(key)) {
    case ReportKey::MarginLeft: return readReportNumber(style.marginLeftMm, value, key, 0, kMaxReportMarginMm, TextCode::ProfileUnitMm, number, notes);
    case ReportKey::MarginRight: return readReportNumber(style.marginRightMm, value, key, 0, kMaxReportMarginMm, TextCode::ProfileUnitMm, number, notes);
    case ReportKey::MarginTop: return readReportNumber(style.marginTopMm, value, key, 0, kMaxReportMarginMm, TextCode::ProfileUnitMm, number, notes);
    case ReportKey::MarginBottom: return readReportNumber(style.marginBottomMm, value, key, 0, kMaxReportMarginMm, TextCode::ProfileUnitMm, number, notes);
    case ReportKey::FontSize: return readReportNumber(style.fontSize, value, key, kMinReportFontSize, kMaxReportFontSize, TextCode::ProfileUnitPt, number, notes);
    case ReportKey::LineSpacing: return readReportNumber(style.lineSpacing, value, key, 1.0, 3.0, std::nullopt, number, notes);
    case ReportKey::TitlePage: {
        std::string lower = value;
        for (char &c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        // The outer test accepts the four spellings, the assignment then tells true from false.
        // Anything else is only noted, while readSwitch would stop the reading.
        if (lower == "true" || lower == "1" || lower == "false" || lower == "0")
            style.titlePage = lower == "true" || lower == "1";
        else
            notes.push_back({TextCode::ProfileTitlePage, {std::to_string(number), shown(value)}});
        return;
    }
    // The text keys don't share the lenience of the numbers: a control character in one of them
    // throws and ends the reading.
    case ReportKey::FontFamily: style.fontFamily = readName(value, TextCode::NameOfFont, number); return;
    case ReportKey::Ministry: style.ministry = readName(value, TextCode::NameOfMinistry, number); return;
    case ReportKey::WorkNumber: style.workNumber = readName(value, TextCode::NameOfWorkNumber, number); return;
    case ReportKey::WorkTitle: style.workTitle = readName(value, TextCode::NameOfWork, number); return;
    case ReportKey::Discipline: style.discipline = readName(value, TextCode::NameOfDiscipline, number); return;
    case ReportKey::City: style.city = readName(value, TextCode::NameOfCity, number); return;
    case ReportKey::TeacherPosition: style.teacherPosition = readName(value, TextCode::NameOfPosition, number); return;
    }
}

// As in readReportValue, the key must already be known: quantityNamed is dereferenced without a
// check.
void readUnitValue(std::array<std::string, kQuantityCount> &units, std::string_view key, const std::string &value,
                   int number)
{
    units[static_cast<std::size_t>(*quantityNamed(key))] = readName(value, TextCode::NameOfUnit, number);
}

} // namespace

// what() carries the Russian text, while the coded text is kept so that a layer can render the
// fault in the language of its interface.
ProfileError::ProfileError(int line, const CodedText &text)
    : std::runtime_error(russianText(text)), m_line(line), m_text(text)
{
}

DepartmentProfile readDepartmentProfile(std::string_view text)
{
    // Checked before anything is parsed, so an oversized file costs no work. The message gives the
    // limit in units of 1024 bytes.
    if (text.size() > kMaxProfileBytes)
        fail(0, CodedText(TextCode::ProfileTooLarge, {std::to_string(kMaxProfileBytes / 1024)}));
    // Left in place, the mark would stick to the first line, and a heading there would no longer
    // begin with '['.
    if (text.starts_with(kBom))
        text.remove_prefix(kBom.size());

    DepartmentProfile profile;
    std::string section;                  // the current section's name, empty before the first one
    std::map<std::string, int> seenAt;    // "section/key" of each known key read, and its line
    std::map<std::string, int> variantAt; // each variant's name and the line of its heading
    std::optional<VariantInProgress> variant; // the [variant N] section being read
    std::array<int, 3> markLines{};
    int passLine = 0, gradesLine = 0;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        // Tested before comments are skipped, so a bad byte inside a comment also stops the
        // reading.
        if (!isUtf8(lines[k]))
            fail(number, CodedText(TextCode::NotUtf8));
        const std::string_view line = trimmed(lines[k]);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // The first ']' closes the heading, so a section's name can't contain one.
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos)
                fail(number, CodedText(TextCode::ProfileBracketMissing));
            const std::string_view rest = trimmed(line.substr(close + 1));
            if (!rest.empty() && rest.front() != ';' && rest.front() != '#')
                fail(number, CodedText(TextCode::ProfileTextAfterSection, {shown(rest)}));
            section = std::string(trimmed(line.substr(1, close - 1)));
            // The variant that just ended must be checked before the new one takes its place; a
            // later check would no longer know which constants it had.
            checkVariantComplete(profile, variant);
            variant.reset();
            // A section may be opened again; the first heading stays the one reported when a mark
            // is missing.
            if (section == kGradesSection && gradesLine == 0)
                gradesLine = number;
            // The section's name is already trimmed, so a heading without a variant name is just
            // "variant" and needs the second test to be refused below. Starting one character
            // before the prefix's end covers both: "variant 5" gives " 5", trimmed to "5", and
            // "variant" gives an empty name.
            if (section.starts_with(kVariantSectionPrefix) || section == trimmed(kVariantSectionPrefix)) {
                const std::string name(trimmed(std::string_view(section).substr(kVariantSectionPrefix.size() - 1)));
                if (name.empty())
                    fail(number, CodedText(TextCode::ProfileVariantNumber));
                // Unlike other sections, a variant can't be reopened. The names are compared
                // trimmed, so extra blanks before the number don't make a new variant.
                if (const auto seen = variantAt.find(name); seen != variantAt.end())
                    fail(number, CodedText(TextCode::ProfileVariantRepeated, {name, std::to_string(seen->second)}));
                variantAt.emplace(name, number);
                // The index is taken before push_back, so it is that of the entry added next. An
                // index also stays valid when the vector moves its elements.
                variant = VariantInProgress{profile.variants.size(), number, {}};
                profile.variants.push_back(LabVariant{name, {}, {}});
            }
            continue;
        }

        const KeyLine entry = splitKeyLine(line, number);
        // The error_ keys are read in three places with different targets: [analysis] fills
        // instrumentError, [limits] the limits common to all variants, and a variant section its
        // own limits.
        const bool limitsSection = section == kAnalysisSection || section == kLimitsSection || variant;
        const int quantity = limitsSection ? limitKeyQuantity(entry.key).value_or(-1) : -1;
        const int constant = variant ? constantKey(entry.key).value_or(-1) : -1;
        // -1 already means the full points, so a key that is neither those nor a deduction needs a
        // value of its own.
        constexpr int kNoGradeKey = -2;
        const int problem = section == kGradesSection ? gradeKeyProblem(entry.key).value_or(kNoGradeKey) : kNoGradeKey;
        const auto mark = std::find(kMarkKeys.begin(), kMarkKeys.end(), entry.key);
        const bool gradesKey = section == kGradesSection && (problem != kNoGradeKey || mark != kMarkKeys.end() ||
                                                              entry.key == kPassKey || entry.key == kAttemptKey);
        const bool known =
            (section == kAnalysisSection && (entry.key == kConfidenceKey || entry.key == kScreenKey)) ||
            quantity >= 0 || constant >= 0 ||
            (section == kDepartmentSection && (entry.key == kNameKey || entry.key == kUniversityKey)) || gradesKey ||
            isReportOrUnitsKey(section, entry.key) || (section == kInterfaceSection && entry.key == kLanguageKey);
        // The skip comes before readValue, so a value this program doesn't use may hold commas or
        // unknown escapes. Its line must still pass splitKeyLine.
        if (!known)
            continue; // another version's key, or one for another program
        // A variant's section name includes the variant, so the same constant in two variants is
        // no repeat, while a key given again in a reopened [grades] is.
        const std::string where = section + "/" + std::string(entry.key);
        if (const auto seen = seenAt.find(where); seen != seenAt.end())
            fail(number, CodedText(TextCode::ProfileKeyRepeated,
                                   {std::string(entry.key), section, std::to_string(seen->second)}));
        seenAt.emplace(where, number);

        const std::string value = readValue(entry.value, entry.key, number);
        // From here each branch relies on the key being known in its section. That is why the
        // later ones test only the key or an index, and the last one can take quantity as valid.
        if (section == kReportSection || section == kUnitsSection) {
            if (value.empty())
                continue; // an empty value leaves the default
            if (section == kReportSection)
                readReportValue(profile.report, entry.key, value, number, profile.notes);
            else
                readUnitValue(profile.units, entry.key, value, number);
        } else if (section == kDepartmentSection) {
            // This branch comes before the general test for an empty value, so an empty name or
            // university is stored as given.
            if (entry.key == kNameKey)
                profile.department = readName(value, TextCode::NameOfDepartment, number);
            else
                profile.university = readName(value, TextCode::NameOfUniversity, number);
        } else if (variant && constant >= 0) {
            LabVariant &lab = profile.variants[variant->index];
            // A constant has no default to fall back on, so an empty value is a fault here and not
            // skipped as elsewhere.
            if (value.empty())
                fail(number, CodedText(TextCode::ProfileConstantNotSet, {std::string(entry.key), lab.name}));
            lab.constants[static_cast<std::size_t>(constant)] = readConstant(value, entry.key, lab.name, number);
            variant->given[static_cast<std::size_t>(constant)] = true;
        } else if (value.empty())
            continue; // an empty value leaves the default
        else if (variant)
            profile.variants[variant->index].limits[static_cast<std::size_t>(quantity)] = readLimit(value, quantity, number);
        else if (section == kLimitsSection)
            profile.labLimits[static_cast<std::size_t>(quantity)] = readLimit(value, quantity, number);
        else if (mark != kMarkKeys.end()) {
            const auto m = static_cast<std::size_t>(mark - kMarkKeys.begin());
            profile.marks.fivePoint[m] = readPoints(value, entry.key, number);
            // Recorded only after the value was read, for settleMarks to judge the marks together.
            markLines[m] = number;
        } else if (entry.key == kPassKey) {
            profile.marks.pass = readPoints(value, entry.key, number);
            passLine = number;
        } else if (entry.key == kAttemptKey)
            profile.attempt = readAttempt(value, number);
        else if (entry.key == kLanguageKey)
            profile.language = readLanguage(value, number);
        else if (problem == -1)
            profile.grades.fullPoints = readPoints(value, entry.key, number);
        else if (problem >= 0)
            profile.grades.deduction[static_cast<std::size_t>(problem)] = readPoints(value, entry.key, number);
        else if (entry.key == kConfidenceKey)
            profile.confidence = readConfidence(value, number);
        else if (entry.key == kScreenKey)
            profile.outlierScreen = readSwitch(value, number);
        else
            profile.instrumentError[static_cast<std::size_t>(quantity)] = readLimit(value, quantity, number);
    }
    // The last variant has no heading after it to trigger the check.
    checkVariantComplete(profile, variant);
    settleMarks(profile.marks, markLines, passLine, gradesLine);
    return profile;
}

// Gives an empty text when the profile sets no scale. On the five-point scale the thresholds fall,
// so the first one reached decides: with 90, 75 and 60, 80 points miss 90 but reach 75 at k = 1,
// giving 5 - 1 = "4", and 59 points give "2". Points equal to a threshold reach it.
std::string markOf(const MarkRule &rule, double points)
{
    switch (rule.scale) {
    case MarkScale::None: return {};
    case MarkScale::PassFail: return points >= rule.pass ? "зачтено" : "не зачтено";
    case MarkScale::FivePoint:
        for (std::size_t k = 0; k < rule.fivePoint.size(); ++k)
            if (points >= rule.fivePoint[k])
                return std::to_string(5 - static_cast<int>(k));
        return "2";
    }
    return {};
}

// The document's text is trimmed as the headings were, then compared exactly, case included. The
// pointer leads into profile.variants, so it lasts only while the profile lives and that vector is
// unchanged; null means no such variant.
const LabVariant *findVariant(const DepartmentProfile &profile, std::string_view documentVariant)
{
    const std::string_view name = trimmed(documentVariant);
    for (const LabVariant &variant : profile.variants)
        if (variant.name == name)
            return &variant;
    return nullptr;
}

// Merged quantity by quantity: a variant's limit replaces the common one only where it is set, and
// a quantity neither sets stays empty. The variant may be null, as findVariant returns it, and the
// common limits then stand alone.
std::array<std::optional<double>, kQuantityCount> labLimits(const DepartmentProfile &profile, const LabVariant *variant)
{
    std::array<std::optional<double>, kQuantityCount> limits = profile.labLimits;
    if (variant)
        for (std::size_t q = 0; q < limits.size(); ++q)
            if (variant->limits[q])
                limits[q] = variant->limits[q];
    return limits;
}

// The document's own choice wins; the profile fills only what the document left unset. Both
// arguments stay unchanged.
AnalysisChoices effectiveChoices(const AnalysisChoices &document, const DepartmentProfile &profile)
{
    AnalysisChoices choices = document;
    if (!choices.confidence)
        choices.confidence = profile.confidence;
    for (std::size_t q = 0; q < choices.instrumentError.size(); ++q)
        if (!choices.instrumentError[q])
            choices.instrumentError[q] = profile.instrumentError[q];
    return choices;
}

AnalysisOptions analysisOptions(const DepartmentProfile &profile)
{
    return AnalysisOptions{.outlierScreen = profile.outlierScreen};
}

std::optional<InterfaceLanguage> interfaceLanguageOf(std::string_view entry)
{
    // Cuts a locale's name down to its language: "en_US.UTF-8" gives "en". Without a separator the
    // whole entry is taken.
    const std::string_view code = entry.substr(0, entry.find_first_of("_-.@"));
    // Only the entry's letters are lowered, so the names passed in must be in lower case.
    const auto is = [code](std::string_view name) {
        return code.size() == name.size() &&
               std::equal(code.begin(), code.end(), name.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    // An empty entry and the C and POSIX locales name no language, so the choice is left to the
    // caller.
    if (code.empty() || is("c") || is("posix"))
        return std::nullopt;
    // Any language other than English gets Russian: "de_DE" does, and so does "eng", because the
    // whole code must match.
    return is("en") ? InterfaceLanguage::English : InterfaceLanguage::Russian;
}

} // namespace sheets
