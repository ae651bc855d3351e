/*
 * Translates between the CSV records that follow the sheet and a DocumentExtras, in both
 * directions. Reading goes record by record: shape first, then whether the key is known, then
 * repetition, and last the text by the rules of its key; the first fault throws. Writing walks the
 * same extras in a fixed order and refuses values that the reading side would reject or change.
 * Both directions share the key constants, the detail table and isKnownKey, so a key altered or
 * added there affects reading and writing together.
 */
#include "sheets/document_records.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "sheets/errors.h"
#include "sheets/number_text.h"

namespace sheets::detail {

namespace {

// Pairs a key with the WorkDetails member that holds its text, so one table drives both reading
// and writing and a new detail needs only a new row.
struct DetailKey {
    std::string_view key;
    std::string WorkDetails::*text;
};

// The work's details in the order they are written.
constexpr std::array<DetailKey, 8> kDetailKeys{{
    {"Студент", &WorkDetails::student},
    {"Группа", &WorkDetails::group},
    {"Преподаватель", &WorkDetails::teacher},
    {"Дата опыта", &WorkDetails::date},
    {"Вариант", &WorkDetails::variant},
    {"Номер зачётной книжки", &WorkDetails::recordBook},
    {"Электронная почта", &WorkDetails::email},
    {"Дата отчёта", &WorkDetails::reportDate},
}};

constexpr std::string_view kSeparatorKey = "Десятичный разделитель";
constexpr std::string_view kStudentKey = "Коэффициент Стьюдента";
constexpr std::string_view kConfidenceKey = "Доверительная вероятность";
// The trailing blank is part of the match, and what follows it must be a quantity name and nothing
// else.
constexpr std::string_view kLimitKeyPrefix = "Погрешность "; // then the quantity's name
constexpr std::string_view kExcludedKey = "Исключён опыт";

// A permitted level with the exact text written for it. The text has a decimal comma whatever
// separator the document states for its numbers.
struct ConfidenceLevel {
    double value;
    std::string_view text;
};
constexpr std::array<ConfidenceLevel, 3> kConfidenceLevels{{{0.90, "0,90"}, {0.95, "0,95"}, {0.99, "0,99"}}};

constexpr int kFirstExperimentRow = 1;
constexpr int kLastExperimentRow = 20;

// The pointer leads into the static table, so it stays valid; null means the key is not one of the
// details.
const DetailKey *detailKey(std::string_view key)
{
    for (const DetailKey &detail : kDetailKeys)
        if (detail.key == key)
            return &detail;
    return nullptr;
}

// The quantity whose limit of error the key names.
std::optional<int> limitKeyQuantity(std::string_view key)
{
    if (!key.starts_with(kLimitKeyPrefix))
        return std::nullopt;
    key.remove_prefix(kLimitKeyPrefix.size());
    return quantityNamed(key);
}

std::string limitKey(int quantity)
{
    return std::string(kLimitKeyPrefix) + std::string(kQuantityNames[static_cast<std::size_t>(quantity)]);
}

// Decides on reading whether a record is interpreted or kept as it is, and on writing whether one
// of the other records is refused. Using one test for both keeps a preserved record from coming
// back as a setting.
bool isKnownKey(std::string_view key)
{
    return detailKey(key) || key == kSeparatorKey || key == kStudentKey || key == kConfidenceKey ||
           limitKeyQuantity(key) || key == kExcludedKey;
}

// Returns the table's own value, which keyRecords later looks up by exact equality. An unreadable
// text gives an empty optional, equal to no level, and so ends as empty too.
std::optional<double> readConfidence(const std::string &text)
{
    const std::optional<double> value = readTypedNumber(text);
    for (const ConfidenceLevel &level : kConfidenceLevels)
        if (value == level.value)
            return level.value;
    return std::nullopt;
}

// The shortest text with a decimal comma that reads back as the value.
std::string writeLimit(double value)
{
    std::string text;
    // Precision grows until the text reads back as the same double: 0.25 fails at 1 and stops at 2
    // with "0,25". If no precision matched, the text of the last try would be returned.
    for (int precision = 1; precision <= 18; ++precision) {
        text = writeNumber(value, Notation::General, precision, 0, ',');
        if (static_cast<double>(readNumber(text, ',')) == value)
            break;
    }
    return text;
}

// A sheet row of an experiment as plain digits, blanks around allowed.
std::optional<int> readRow(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    int row = 0;
    // from_chars takes no leading blanks, hence the trimming above, and stops at the first
    // character that is not a digit. Comparing end with the text's end therefore rejects "7,5",
    // while " 7 " gives 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size() ||
        row < kFirstExperimentRow || row > kLastExperimentRow)
        return std::nullopt;
    return row;
}

// A typed text in a message: in guillemets, cut at a line break or after 40 characters.
std::string shown(std::string_view text)
{
    constexpr int kShownCharacters = 40;
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The break
        // comes at the first byte of the 41st character, so no character is split and a text of
        // exactly 40 gets no ellipsis.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == kShownCharacters)
            break;
        ++end;
    }
    return "«" + std::string(text.substr(0, end)) + (end < text.size() ? "…»" : "»");
}

} // namespace

std::string shownText(std::string_view text)
{
    return shown(text);
}

// Looks at the key alone. loadDocument uses it to find a line number after readKeyRecords has
// already checked the record's text.
bool isSeparatorRecord(const DocumentRecord &record)
{
    return !record.fields.empty() && record.fields[0] == kSeparatorKey;
}

bool isBlank(const DocumentRecord &record)
{
    for (const std::string &field : record.fields)
        if (!field.empty())
            return false;
    return true;
}

// Fills a local result and returns it only when every record has passed, so a fault leaves the
// caller's extras as they were.
DocumentExtras readKeyRecords(std::span<const DocumentRecord> records)
{
    DocumentExtras extras;
    std::map<std::string, int, std::less<>> knownKeyLines;   // where each known key was given
    std::array<int, kLastExperimentRow + 1> excludedLines{}; // where each row was left out, 0: not
    for (const DocumentRecord &record : records) {
        const int line = record.line;
        if (isBlank(record))
            documentFault(line, CodedText(TextCode::BlankRecord));
        // The fields up to the last one that holds text.
        std::size_t used = record.fields.size();
        // Stops at two fields so that a key with an empty text still counts as a key record. A row
        // "key;text;;" comes down to 2, while "key;text;;x" stays at 4 and is refused.
        while (used > 2 && record.fields[used - 1].empty())
            --used;
        if (used != 2)
            documentFault(line, CodedText(TextCode::KeyRecordFields, {std::to_string(used)}));
        const std::string &key = record.fields[0];
        const std::string &text = record.fields[1];
        if (key.empty())
            documentFault(line, CodedText(TextCode::EmptyKey));
        // Unknown keys are kept in file order, without a check for repetition, so that saving
        // writes them back.
        if (!isKnownKey(key)) {
            extras.otherRecords.emplace_back(key, text);
            continue;
        }

        if (key == kExcludedKey) { // the one known key given once per row
            const std::optional<int> row = readRow(text);
            if (!row)
                documentFault(line, CodedText(TextCode::ExcludedRowInvalid, {shown(text)}));
            // Indexed by the row number itself, which readRow has limited to 1-20; element 0 stays
            // unused. Lines count from 1, so 0 can mark a row not yet seen.
            int &excludedAt = excludedLines[static_cast<std::size_t>(*row)];
            if (excludedAt != 0)
                documentFault(line, CodedText(TextCode::ExcludedTwice, {std::to_string(*row), std::to_string(excludedAt)}));
            excludedAt = line;
            continue;
        }
        // try_emplace leaves an existing entry alone, so on a repeated key the message names the
        // line where it was first given.
        const auto [first, isFirst] = knownKeyLines.try_emplace(key, line);
        if (!isFirst)
            documentFault(line, CodedText(TextCode::KeyRepeated, {key, std::to_string(first->second)}));

        if (const DetailKey *detail = detailKey(key)) {
            extras.details.*detail->text = text;
        } else if (key == kSeparatorKey) {
            if (text != "," && text != ".")
                documentFault(line, CodedText(TextCode::SeparatorRecordInvalid, {shown(text)}));
            extras.decimalSeparator = text[0];
        } else if (key == kStudentKey) {
            extras.studentCoefficient = text;
        } else if (key == kConfidenceKey) {
            extras.choices.confidence = readConfidence(text);
            if (!extras.choices.confidence)
                documentFault(line, CodedText(TextCode::ConfidenceInvalid, {shown(text)}));
        } else {
            // Dereferencing is valid because isKnownKey accepted the key and the branches above
            // took all other known keys. A new known key needs its own branch before this one.
            const int quantity = *limitKeyQuantity(key);
            auto &limit = extras.choices.instrumentError[static_cast<std::size_t>(quantity)];
            limit = readLimitOfError(text);
            if (!limit)
                documentFault(line, CodedText(TextCode::LimitInvalid,
                                              {std::string(kQuantityNames[static_cast<std::size_t>(quantity)]),
                                               shown(text)}));
        }
    }
    // Collecting by row number gives ascending order whatever the file's order: records for 7 and
    // then 3 yield 3, 7. keyRecords demands that order when saving.
    for (int row = kFirstExperimentRow; row <= kLastExperimentRow; ++row)
        if (excludedLines[static_cast<std::size_t>(row)] != 0)
            extras.choices.excludedRows.push_back(row);
    return extras;
}

// Builds the whole list before returning, so a value that is refused leaves no partial output.
std::vector<std::pair<std::string, std::string>> keyRecords(const DocumentExtras &extras)
{
    std::vector<std::pair<std::string, std::string>> records;
    if (const std::optional<char> separator = extras.decimalSeparator) {
        if (*separator != ',' && *separator != '.')
            throw std::invalid_argument("saveDocument: the decimal separator is neither ',' nor '.'");
        records.emplace_back(kSeparatorKey, std::string(1, *separator));
    }
    // Empty details are left out; on reading, a missing record leaves the same empty text.
    for (const DetailKey &detail : kDetailKeys)
        if (const std::string &text = extras.details.*detail.text; !text.empty())
            records.emplace_back(detail.key, text);
    if (!extras.studentCoefficient.empty())
        records.emplace_back(kStudentKey, extras.studentCoefficient);

    const AnalysisChoices &choices = extras.choices;
    if (choices.confidence) {
        const ConfidenceLevel *chosen = nullptr;
        for (const ConfidenceLevel &level : kConfidenceLevels)
            if (*choices.confidence == level.value)
                chosen = &level;
        if (!chosen)
            throw std::invalid_argument("saveDocument: the confidence level is not 0.90, 0.95 or 0.99");
        records.emplace_back(kConfidenceKey, chosen->text);
    }
    for (int q = 0; q < kQuantityCount; ++q) {
        const std::optional<double> &limit = choices.instrumentError[static_cast<std::size_t>(q)];
        if (!limit)
            continue;
        if (!std::isfinite(*limit) || !(*limit >= 0))
            throw std::invalid_argument("saveDocument: a limit of error is not a non-negative number");
        // Negative zero passes the check above, since it compares equal to 0; it is replaced by
        // plain zero so that no minus sign is written.
        records.emplace_back(limitKey(q), writeLimit(*limit == 0 ? 0.0 : *limit));
    }
    int previous = kFirstExperimentRow - 1;
    for (const int row : choices.excludedRows) {
        // Starting from 0, each row must exceed the one before, which excludes zero, negative,
        // repeated and descending rows in one test: 3, 3 fails at the second.
        if (row <= previous || row > kLastExperimentRow)
            throw std::invalid_argument("saveDocument: the excluded rows are not ascending rows 1-20");
        records.emplace_back(kExcludedKey, std::to_string(row));
        previous = row;
    }

    for (const auto &[key, text] : extras.otherRecords) {
        if (key.empty() || isKnownKey(key))
            throw std::invalid_argument("saveDocument: one of the other records has an empty or known key");
        records.emplace_back(key, text);
    }
    return records;
}

} // namespace sheets::detail
