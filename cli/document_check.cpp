/*
 * Checks one handed-in document and gives the teacher a status, a message, a fingerprint and a
 * list of warnings. checkDocument loads the sheet, takes the readings from it as saved, repeats
 * the friction calculation on a copy and compares the saved results with the computed ones.
 * Document, calculation and analysis errors are caught on the way and turned into a status and a
 * message in the check. Two separators are in play, the document's and the output's, and a helper
 * has to be given the one in which its sheet's texts are written at that moment.
 * fingerprintDocument goes through the load and the readings alone, without the calculation.
 */
#include "cli/document_check.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <span>

#include "cli/core_text.h"
#include "cli/translation.h"
#include "sheets/analysis.h"
#include "sheets/analysis_text.h"
#include "sheets/calculation_message.h"
#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/report_fingerprint.h"

namespace cli {

namespace {

// The sheet row of experiment 1 in the dry and the wet series, so they fill rows 1-10 and 11-20.
// The constants are compared with the variant's in these two rows.
constexpr int kSeriesFirstRows[] = {1, 11};
// Also the length of the worked tables below. differingCells has rows 1 to 20 and the mean rows 5
// and 15 written out, so a change here must reach it too.
constexpr std::size_t kSeriesSize = 10;

// The readings D1, D2 of the worked example in the lab manual, dry series then wet.
constexpr double kWorkedD1[2][kSeriesSize] = {{12, 11, 10, 9, 12, 10, 11, 9, 10, 12},
                                              {10, 9, 11, 10, 12, 9, 11, 10, 12, 10}};
// The same order as kWorkedD1: entry k of both tables is one experiment, and 33.5 is a reading
// like the others, not a correction.
constexpr double kWorkedD2[2][kSeriesSize] = {{40, 37, 33, 31, 39, 34, 36, 30, 33.5, 41},
                                              {55, 50, 60, 54, 66, 48, 61, 56, 65, 53}};

// FNV-1a over 64-bit words.
class Fingerprint {
public:
    // Takes the bytes from the lowest up by shifting, so the result does not depend on the
    // machine's byte order. The order of the calls matters: the same words added in another order
    // give another value.
    void add(std::uint64_t word)
    {
        for (int k = 0; k < 8; ++k) {
            m_hash ^= (word >> (8 * k)) & 0xFF;
            m_hash *= 0x100000001B3ULL;
        }
    }
    // Hashes the exact bits, so 12 and 12,0 count as one reading. 0.0 and -0.0 are equal but have
    // different bits; the test replaces both with +0.0.
    void add(double value) { add(std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : value)); }
    // Never 0, which stands for "none".
    std::uint64_t value() const { return m_hash == 0 ? 1 : m_hash; }

private:
    // Starts from a value other than 0, so that leading zero words still change the hash.
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

// The readings of a series as numbers, and the finest decimal place they are typed to.
struct SeriesReadings {
    // d1[k] and d2[k] belong to one experiment, the row k below the first of the series.
    std::array<double, kSeriesSize> d1{}, d2{};
    // The largest count over all twenty cells: a single 33,5 among whole numbers makes it 1, and
    // the reading step 0.1.
    int decimals = 0;
};

// Empty result for a text readNumber refuses with CalcError and for a number that is not finite
// once narrowed to double. Other exceptions pass through to the caller.
std::optional<double> numberIn(const sheets::TSheet &sheet, int column, int row, char sep)
{
    try {
        const double value = static_cast<double>(sheets::readNumber(sheet.cell(column, row), sep));
        if (std::isfinite(value))
            return value;
    } catch (const sheets::CalcError &) {
    }
    return std::nullopt;
}

// Digits after the separator of a number text, up to an exponent.
int decimalsOf(std::string_view text, char sep)
{
    // A text without this separator counts as whole, so the caller must pass the one the sheet is
    // written with.
    const auto at = text.find(sep);
    if (at == std::string_view::npos)
        return 0;
    int digits = 0;
    // Stops at the first character that is not a digit: "1,25e3" gives 2.
    for (std::size_t k = at + 1; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
        ++digits;
    return digits;
}

// All or nothing: one cell of the twenty that does not read drops the whole series, because the
// fingerprint and the uniformity test need ten complete pairs.
std::optional<SeriesReadings> readingsOf(const sheets::TSheet &sheet, int series, char sep)
{
    SeriesReadings readings;
    for (std::size_t k = 0; k < kSeriesSize; ++k) {
        // For example, series 1 and k = 4 give row 15.
        const int row = kSeriesFirstRows[series] + static_cast<int>(k);
        const std::optional<double> d1 = numberIn(sheet, sheets::mcol::D1, row, sep);
        const std::optional<double> d2 = numberIn(sheet, sheets::mcol::D2, row, sep);
        if (!d1 || !d2)
            return std::nullopt;
        readings.d1[k] = *d1;
        readings.d2[k] = *d2;
        // Counted from the text, because the number has lost its trailing zeros: "33,50" is typed
        // to two places, yet reads as 33.5.
        readings.decimals = std::max({readings.decimals, decimalsOf(sheet.cell(sheets::mcol::D1, row), sep),
                                      decimalsOf(sheet.cell(sheets::mcol::D2, row), sep)});
    }
    return readings;
}

// D1 and D2 go in by turns, experiment by experiment, so the same readings in other rows give
// another fingerprint. Documents and the worked example both pass through here, which is what
// makes their values comparable.
std::uint64_t readingsFingerprint(std::span<const double, kSeriesSize> d1, std::span<const double, kSeriesSize> d2)
{
    Fingerprint f;
    for (std::size_t k = 0; k < kSeriesSize; ++k) {
        f.add(d1[k]);
        f.add(d2[k]);
    }
    return f.value();
}

std::uint64_t readingsFingerprint(const SeriesReadings &r)
{
    return readingsFingerprint(r.d1, r.d2);
}

bool isWorkedExample(std::uint64_t fingerprint, int series)
{
    // Computed at the first call and kept; the language guarantees a single initialisation even
    // when several threads arrive together. A series is compared with its own half of the example,
    // so dry readings typed into the wet rows do not match.
    static const std::uint64_t worked[2] = {readingsFingerprint(kWorkedD1[0], kWorkedD2[0]),
                                            readingsFingerprint(kWorkedD1[1], kWorkedD2[1])};
    return fingerprint == worked[series];
}

// 0 means that no name is given, which cannot clash with a real hash since value() replaces 0 with
// 1. The name is folded first, so "A B" and "ab" are one student.
std::uint64_t studentFingerprint(std::string_view name)
{
    const std::string folded = foldedName(name);
    if (folded.empty())
        return 0;
    Fingerprint f;
    // A byte goes in as a whole 64-bit word. Reading it as unsigned char keeps the bytes of
    // Cyrillic letters, 0x80 and up, from being sign-extended where char is signed.
    for (unsigned char c : folded)
        f.add(static_cast<std::uint64_t>(c));
    return f.value();
}

// Compares values, not texts: "0,30" with a comma equals "0.3" with a point. There is no
// tolerance, so a difference in the last written digit counts, and a text that does not read on
// either side counts as different.
bool sameNumber(const std::string &a, char aSep, const std::string &b, char bSep)
{
    try {
        return sheets::readNumber(a, aSep) == sheets::readNumber(b, bSep);
    } catch (const sheets::CalcError &) {
        return false;
    }
}

// Whether values are all equal or step by one amount, within what decimal texts make of a difference.
std::optional<const char *> uniformity(const std::array<double, kSeriesSize> &v)
{
    // The first difference is the model for the other eight: 30, 32, 34 and so on gives 2.
    const double step = v[1] - v[0];
    // Decimal steps are not exact in binary: 0.3 - 0.2 and 0.2 - 0.1 differ slightly. The
    // tolerance therefore grows with the readings, to 4e-8 for a largest one of 40, and does not
    // fall below 1e-9.
    const double scale = std::max(1.0, *std::max_element(v.begin(), v.end(), [](double a, double b) {
        return std::fabs(a) < std::fabs(b);
    }));
    for (std::size_t k = 1; k + 1 < v.size(); ++k)
        if (std::fabs((v[k + 1] - v[k]) - step) > 1e-9 * scale)
            return std::nullopt;
    // Equal readings are the case of step 0 and pass the loop as well, so the two are told apart
    // here.
    return std::fabs(step) <= 1e-9 * scale ? _("все равны") : _("идут с равным шагом");
}

// Two significant digits, in the general format of the program's labels.
std::string shortText(double value, char sep)
{
    return sheets::writeNumber(value, sheets::Notation::General, 2, 2, sep);
}

// The smallest change of a coefficient that one reading step makes, over the experiments in use.
std::optional<double> smallestStepEffect(const sheets::TSheet &sheet, const sheets::SeriesAnalysis &series,
                                         const SeriesReadings &readings, char sep)
{
    // The point is indexed by Quantity. The constants are filled in once; D1 and D2 are
    // overwritten for every experiment below.
    sheets::FormulaPoint point{};
    // Takes column D1 + q as that of quantity q, so the sheet's columns and the values of Quantity
    // must keep the same order. A constant that does not read ends the estimate, and with it the
    // low-scatter warning.
    for (int q = static_cast<int>(sheets::Quantity::L1); q < sheets::kQuantityCount; ++q) {
        const std::optional<double> constant = numberIn(sheet, sheets::mcol::D1 + q, series.firstRow, sep);
        if (!constant)
            return std::nullopt;
        point[static_cast<std::size_t>(q)] = *constant;
    }
    // One unit of the finest place typed: 0 decimals give 1, 1 decimal gives 0.1.
    const double step = std::pow(10.0, -readings.decimals);
    std::optional<double> smallest;
    // series.rows holds sheet rows; taking firstRow off turns them into an index of the readings.
    for (int row : series.rows) {
        const auto k = static_cast<std::size_t>(row - series.firstRow);
        point[static_cast<std::size_t>(sheets::Quantity::D1)] = readings.d1[k];
        point[static_cast<std::size_t>(sheets::Quantity::D2)] = readings.d2[k];
        try {
            // An experiment whose partials cannot be computed is passed over and the others still
            // count. With no finite effect at all the result stays empty.
            const auto partials = sheets::frictionPartials(point);
            for (sheets::Quantity q : {sheets::Quantity::D1, sheets::Quantity::D2}) {
                // First-order estimate: a partial derivative of -0.02 and a step of 0.1 change the
                // coefficient by about 0.002.
                const double effect = std::fabs(partials[static_cast<std::size_t>(q)]) * step;
                if (std::isfinite(effect) && (!smallest || effect < *smallest))
                    smallest = effect;
            }
        } catch (const sheets::AnalysisError &) {
        }
    }
    return smallest;
}

// The constants of the document (the first rows of both series) that are not its variant's:
// "a = 3,14, а не 2,09", each constant once.
std::string otherConstants(const sheets::TSheet &sheet, const sheets::LabVariant &variant, char sep, char output)
{
    std::string text;
    for (int c = 0; c < sheets::kVariantConstantCount; ++c) {
        // Variant constant c is quantity L1 + c, that is, the one after D1 and D2; the + 2 in the
        // name lookup below says the same.
        const int column = sheets::mcol::D1 + static_cast<int>(sheets::Quantity::L1) + c;
        const double expected = variant.constants[static_cast<std::size_t>(c)];
        for (const int row : kSeriesFirstRows) {
            const std::optional<double> typed = numberIn(sheet, column, row, sep);
            // A constant that does not read is passed over without a warning here. The tolerance
            // is relative above 1: for an expected 20 it is 2e-8.
            if (!typed || std::fabs(*typed - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)))
                continue;
            text += (text.empty() ? "" : "; ") +
                    formatted(_("%1 = %2, а не %3"), {sheets::kQuantityNames[static_cast<std::size_t>(c) + 2],
                                                      sheets::writeGeneral(*typed, output),
                                                      sheets::writeGeneral(expected, output)});
            // The first row that differs is the one reported. A constant that is right in the dry
            // row is still looked at in the wet one.
            break;
        }
    }
    return text;
}

// The profile's variant of the document and the warnings about it; nullptr when it has none.
const sheets::LabVariant *checkVariant(DocumentCheck &check, const sheets::TSheet &sheet,
                                       const sheets::DepartmentProfile &profile, char sep, char output)
{
    // A profile without variants asks nothing of the document, so a missing variant raises no
    // warning then.
    if (profile.variants.empty())
        return nullptr;
    const sheets::LabVariant *variant = sheets::findVariant(profile, check.details.variant);
    if (!variant) {
        check.flags.push_back({sheets::CheckProblem::VariantUnknown, -1,
                               check.details.variant.empty()
                                   ? std::string(_("вариант не указан"))
                                   : formatted(_("варианта «%1» нет в профиле кафедры"), {check.details.variant}),
                               {}});
        return nullptr;
    }
    if (const std::string other = otherConstants(sheet, *variant, sep, output); !other.empty())
        check.flags.push_back({sheets::CheckProblem::VariantConstants, -1,
                               formatted(_("константы не соответствуют варианту %1: %2"), {variant->name, other}), {}});
    // Returned even when the constants differ: the variant the document names still goes into the
    // choice of the lab's limits.
    return variant;
}

// The analysis choices with the lab's limits of error in place of lower ones the document sets, and the
// warning that says so. A limit the document leaves unset takes the lab's quietly.
sheets::AnalysisChoices checkedChoices(DocumentCheck &check, const sheets::AnalysisChoices &own,
                                       const sheets::DepartmentProfile &profile, const sheets::LabVariant *variant,
                                       char output)
{
    // own is kept beside the merged choices, because the warning must concern limits the document
    // itself sets, not those that came from the profile.
    sheets::AnalysisChoices choices = sheets::effectiveChoices(own, profile);
    const auto lab = sheets::labLimits(profile, variant);
    std::string below;
    for (std::size_t q = 0; q < lab.size(); ++q) {
        // Without a lab limit for the quantity, the merged choice stands.
        if (!lab[q])
            continue;
        // With a lab limit of 0.1, a document's 0.05 is reported and replaced, its 0.2 is kept,
        // and an unset one becomes 0.1 with no report.
        if (own.instrumentError[q] && *own.instrumentError[q] < *lab[q])
            below += (below.empty() ? "" : "; ") +
                     formatted(_("%1 = %2, а в лаборатории %3"), {sheets::kQuantityNames[q],
                                                                  sheets::writeGeneral(*own.instrumentError[q], output),
                                                                  sheets::writeGeneral(*lab[q], output)});
        if (!own.instrumentError[q] || *own.instrumentError[q] < *lab[q])
            choices.instrumentError[q] = lab[q];
    }
    if (!below.empty()) {
        // Set when a limit the document gave was raised, not when an unset one was filled in.
        check.labLimits = true;
        check.flags.push_back({sheets::CheckProblem::LimitsBelowLab, -1,
                               formatted(_("пределы погрешности ниже лабораторных: %1; Δ рассчитана с лабораторными"), {below}),
                               {}});
    }
    return choices;
}

// The readings of both series; a series whose readings do not all read has none.
using DocumentReadings = std::array<std::optional<SeriesReadings>, 2>;

// The series are read independently: a bad cell in one leaves the other's readings usable.
DocumentReadings readingsOf(const sheets::TSheet &sheet, char sep)
{
    return {readingsOf(sheet, 0, sep), readingsOf(sheet, 1, sep)};
}

DocumentFingerprint fingerprintOf(const DocumentReadings &readings, const sheets::WorkDetails &details)
{
    DocumentFingerprint fingerprint;
    fingerprint.student = studentFingerprint(details.student);
    // A series that did not read keeps the values DocumentFingerprint starts with.
    for (int series = 0; series < 2; ++series)
        if (const std::optional<SeriesReadings> &r = readings[static_cast<std::size_t>(series)]) {
            const std::uint64_t value = readingsFingerprint(*r);
            fingerprint.readings[static_cast<std::size_t>(series)] = value;
            fingerprint.workedExample[static_cast<std::size_t>(series)] = isWorkedExample(value, series);
        }
    return fingerprint;
}

// How the student treated the gross-error screen: a suspect kept in the series, an experiment left out
// that the screen did not find.
void addScreenFlags(DocumentCheck &check, const sheets::SeriesAnalysis &a, int series, char sep)
{
    const auto g = [sep](double value) { return sheets::fixedDecimals(value, 3, sep); };
    for (int row : a.suspects) {
        // G is the distance from the mean in units of S: x = 0.52, mean 0.40 and S = 0.05 give
        // 2.400. The message counts experiments from 1 within the series, so row 13 of the wet one
        // is experiment 3.
        const double value = std::fabs(a.x[static_cast<std::size_t>(row - a.firstRow)] - a.mean) / a.s;
        check.flags.push_back({sheets::CheckProblem::OutlierKept, series,
                               formatted(_("опыт %1: G = %2 > G_T = %3"),
                                         {std::to_string(row - a.firstRow + 1), g(value), g(a.grubbsCritical)}),
                               {}});
    }
    // Exclusions with another reason raise nothing. One that carries no G is told as S = 0, since
    // G divides by S.
    for (const sheets::Exclusion &e : a.exclusions)
        if (e.reason == sheets::ExclusionReason::NoGrossError)
            check.flags.push_back({sheets::CheckProblem::ExclusionWithoutOutlier, series,
                                   e.g ? formatted(_("опыт %1: G = %2 ≤ G_T = %3"),
                                                   {std::to_string(e.row - a.firstRow + 1), g(*e.g), g(e.critical)})
                                       : formatted(_("опыт %1: S = 0"), {std::to_string(e.row - a.firstRow + 1)}),
                                   {}});
}

// The warnings a document raises alone; readings are those of the sheet read with sep.
void addOwnFlags(DocumentCheck &check, const sheets::TSheet &sheet, const DocumentReadings &all, char sep, char output)
{
    for (int series = 0; series < 2; ++series) {
        const std::optional<SeriesReadings> &readings = all[static_cast<std::size_t>(series)];
        // Without readings the series gets no warnings from here, the outlier ones included.
        if (!readings)
            continue;
        if (isWorkedExample(readingsFingerprint(*readings), series))
            check.flags.push_back({sheets::CheckProblem::WorkedExample, series, _("показания из примера методички"), {}});
        for (const auto &[name, values] : {std::pair{"D1", &readings->d1}, std::pair{"D2", &readings->d2}})
            if (const auto how = uniformity(*values))
                check.flags.push_back(
                    {sheets::CheckProblem::UniformReadings, series, formatted(_("показания %1 %2"), {name, *how}), {}});
        // The warnings above need just the readings and so appear even after a failed calculation;
        // those below need its S, rows and screen results.
        if (!check.analysis.analysis)
            continue;
        const sheets::SeriesAnalysis &a = check.analysis.analysis->series[static_cast<std::size_t>(series)];
        addScreenFlags(check, a, series, sep);
        // With an effect of 0.01 for one scale step, the warning comes when S is below 0.001. No
        // estimate, no warning.
        if (const auto effect = smallestStepEffect(sheet, a, *readings, sep); effect && a.s < 0.1 * *effect)
            check.flags.push_back({sheets::CheckProblem::LowScatter, series,
                                   formatted(_("разброс коэффициентов S = %1 меньше десятой доли изменения от одного "
                                               "деления шкалы (%2)"),
                                             {shortText(a.s, output), shortText(*effect, output)}),
                                   {}});
    }
}

// The cells of columns 9-10 the student saved that the calculation gives otherwise; empty ones are not
// compared (a document saved before "Рассчитать").
std::vector<DifferingCell> differingCells(const sheets::TSheet &saved, char savedSep, const sheets::TSheet &computed,
                                          char computedSep)
{
    // Filled row by row, the coefficient before the mean. The saved text is rewritten with the
    // computed sheet's separator, so that both numbers of a pair read alike.
    std::vector<DifferingCell> cells;
    const auto compare = [&](int column, int row) {
        const std::string &text = saved.cell(column, row);
        const std::string &result = computed.cell(column, row);
        if (!text.empty() && !sameNumber(text, savedSep, result, computedSep))
            cells.push_back({row, column, sheets::convertedNumberText(text, savedSep, computedSep), result});
    };
    for (int row = 1; row <= 20; ++row) {
        compare(sheets::mcol::Coefficient, row);
        // The mean is compared in one row per series, 5 for the dry and 15 for the wet.
        if (row == 5 || row == 15)
            compare(sheets::mcol::Mean, row);
    }
    return cells;
}

// Records the failure twice, in the check itself and in its analysis, with the same text and cell.
// The text is in the current language; the code beside it does not depend on the language.
void failFriction(DocumentCheck &check, const sheets::CodedText &message, sheets::SheetCell at)
{
    check.status = CheckStatus::CalculationError;
    check.message = coreText(message);
    check.row = at.row;
    check.column = at.column;
    check.analysis.failure = AnalysisFailure{check.message, at.row, at.column, messageCode(message)};
}

} // namespace

// The names are Russian and are not passed through _() here. The switch has no default, so a
// compiler can warn about a status left out; the last return serves a value outside the enum.
const char *checkStatusName(CheckStatus status)
{
    switch (status) {
    case CheckStatus::Correct: return "верно";
    case CheckStatus::CalculationError: return "ошибка";
    case CheckStatus::NotADocument: return "не таблица измерений";
    case CheckStatus::ResultsDiffer: return "результаты не сходятся";
    }
    return "";
}

// checkDocument does not put its status among the flags; this gives the problem that goes with it,
// and none for Correct.
std::optional<sheets::CheckProblem> statusProblem(CheckStatus status)
{
    switch (status) {
    case CheckStatus::Correct: return std::nullopt;
    case CheckStatus::CalculationError: return sheets::CheckProblem::CalculationError;
    case CheckStatus::NotADocument: return sheets::CheckProblem::NotADocument;
    case CheckStatus::ResultsDiffer: return sheets::CheckProblem::ResultsDiffer;
    }
    return std::nullopt;
}

// The checks together admit texts of exactly 10, 16 or 19 characters. Anything else, trailing
// characters included, gives an empty result, and checkDocument then uses the file's time.
std::optional<std::int64_t> reportTime(std::string_view text)
{
    // YYYY-MM-DD, then optionally " HH:MM" and ":SS".
    const auto digits = [&text](std::size_t at, std::size_t count) -> std::optional<int> {
        // Keeps the index inside the text, so a short one fails here rather than being read past
        // its end.
        if (at + count > text.size())
            return std::nullopt;
        int value = 0;
        for (std::size_t k = at; k < at + count; ++k) {
            if (text[k] < '0' || text[k] > '9')
                return std::nullopt;
            value = value * 10 + (text[k] - '0');
        }
        return value;
    };
    const auto at = [&text](std::size_t k, char c) { return k < text.size() && text[k] == c; };
    const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (!year || !month || !day || !at(4, '-') || !at(7, '-') || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    // Zeroed, so a date without a time means midnight.
    std::tm when{};
    when.tm_year = *year - 1900;
    when.tm_mon = *month - 1;
    when.tm_mday = *day;
    // Lets mktime find out whether summer time applied on that day; 0 would move summer times by
    // an hour.
    when.tm_isdst = -1;
    if (text.size() > 10) {
        const auto hour = digits(11, 2), minute = digits(14, 2);
        if (!at(10, ' ') || !hour || !at(13, ':') || !minute || *hour > 23 || *minute > 59)
            return std::nullopt;
        when.tm_hour = *hour;
        when.tm_min = *minute;
        if (text.size() > 16) {
            const auto second = digits(17, 2);
            // 60 is allowed for a leap second, which mktime carries into the next minute.
            if (!at(16, ':') || !second || *second > 60 || text.size() != 19)
                return std::nullopt;
            when.tm_sec = *second;
        }
    }
    // Read as local time of the machine that runs the check. -1 is how mktime reports failure, so
    // it is not taken as a time.
    const std::time_t seconds = std::mktime(&when);
    if (seconds == static_cast<std::time_t>(-1))
        return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

// Appends to what folded already holds, and the limit counts that too. It is tested before a
// letter is added, so a two-byte letter can end one byte past it.
void appendFoldedName(std::string &folded, std::string_view name, std::size_t limit)
{
    for (std::size_t k = 0; k < name.size() && folded.size() < limit; ++k) {
        const auto byte = static_cast<unsigned char>(name[k]);
        if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n')
            continue;
        if (byte >= 'A' && byte <= 'Z') {
            folded += static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xD0 && k + 1 < name.size()) { // А-П, Р-Я, Ё in UTF-8
            // Takes the second byte, which decides the case: А (D0 90) becomes а (D0 B0), while Р
            // (D0 A0) becomes р (D1 80), because the small letters from р on have another lead
            // byte. The small а-п fall to the last branch unchanged.
            const auto next = static_cast<unsigned char>(name[++k]);
            if (next >= 0x90 && next <= 0x9F)
                folded += "\xD0", folded += static_cast<char>(next + 0x20);
            else if (next >= 0xA0 && next <= 0xAF)
                folded += "\xD1", folded += static_cast<char>(next - 0x20);
            else if (next == 0x81) // Ё
                folded += "\xD0\xB5";
            else
                folded += "\xD0", folded += static_cast<char>(next);
        } else if (byte == 0xD1 && k + 1 < name.size() && static_cast<unsigned char>(name[k + 1]) == 0x91) { // ё
            // Both Ё and ё become е, so a name typed without the dots still matches.
            folded += "\xD0\xB5";
            ++k;
        } else {
            // Copies everything else byte by byte: small Latin letters, digits, the Cyrillic р-я,
            // and a lead byte at the very end of the text.
            folded += static_cast<char>(byte);
        }
    }
}

std::string foldedName(std::string_view name)
{
    std::string folded;
    appendFoldedName(folded, name);
    return folded;
}

// A forced separator wins over the document's own. Otherwise it is worked out from the sheet and
// the extras, so both must be loaded before the call.
char NumberSeparators::of(const sheets::TSheet &measurement, const sheets::DocumentExtras &extras) const
{
    return forced ? *forced : sheets::documentNumberForm(measurement, extras, output).separator;
}

DocumentFingerprint fingerprintDocument(const DocumentText &text, const NumberSeparators &separators)
{
    // A document that could not be had, like one that does not load below, gives a default
    // fingerprint instead of an error.
    if (text.problem)
        return {};
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::DocumentExtras extras;
    try {
        sheets::loadDocument(text.bytes, sheet, extras);
    } catch (const sheets::DocumentError &) {
        return {};
    }
    return fingerprintOf(readingsOf(sheet, separators.of(sheet, extras)), extras.details);
}

// The early returns leave the later fields at their defaults: a document that does not load has
// neither details nor a fingerprint.
DocumentCheck checkDocument(const std::string &file, const DocumentText &text, const sheets::DepartmentProfile &profile,
                            const NumberSeparators &separators, bool comparison)
{
    DocumentCheck check;
    check.file = file;
    if (text.problem) {
        check.status = CheckStatus::NotADocument;
        check.message = *text.problem;
        check.row = 0;
        check.handedIn = text.modified;
        // -1, -1 says that no cell is to blame, and the code is empty because the problem arrives
        // as finished text.
        check.analysis.failure = AnalysisFailure{check.message, -1, -1, {}};
        if (text.report && text.report->noDocument)
            check.flags.push_back({sheets::CheckProblem::NoDocument, -1, {}, {}});
        return check;
    }
    sheets::TSheet saved = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(saved);
    sheets::DocumentExtras extras;
    try {
        sheets::loadDocument(text.bytes, saved, extras);
    } catch (const sheets::DocumentError &e) {
        check.status = CheckStatus::NotADocument;
        const std::string why = coreText(e.text());
        check.message = text.report ? formatted(_("приложенная к отчёту таблица: %1"), {why}) : why;
        // The line of the text at which loading failed, not a row of the sheet.
        check.row = e.line();
        check.handedIn = text.modified;
        check.analysis.failure = AnalysisFailure{check.message, -1, -1, messageCode(e.text())};
        return check;
    }
    check.details = extras.details;
    const char sep = separators.of(saved, extras);
    // Taken from the sheet as saved, before any conversion, so the fingerprint describes what the
    // student typed.
    const DocumentReadings readings = readingsOf(saved, sep);
    check.fingerprint = fingerprintOf(readings, extras.details);
    // The report date in the document comes first; when it is absent or does not read, the file's
    // modification time stands in.
    check.handedIn = reportTime(extras.details.reportDate).value_or(text.modified);
    if (text.report) {
        // The report's numbers are those of its attachment only while the fingerprints agree.
        const std::string attached = sheets::reportFingerprint(saved, extras.details);
        const std::string &stated = text.report->statedFingerprint;
        if (stated != attached)
            check.flags.push_back({sheets::CheckProblem::ReportChanged, -1,
                                   stated.empty()
                                       ? formatted(_("отчёт не называет отпечатка данных, у таблицы %1"), {attached})
                                       : formatted(_("в отчёте отпечаток %1, у приложенной таблицы %2"), {stated, attached}),
                                   {}});
    }

    // The constants are read with the document's separator; what the warnings say, with the output's.
    const sheets::LabVariant *variant = checkVariant(check, saved, profile, sep, separators.output);
    // Must follow checkVariant, because the lab's limits depend on the variant found.
    const sheets::AnalysisChoices choices = checkedChoices(check, extras.choices, profile, variant, separators.output);

    // The friction calculation reads the document's numbers with its separator; once it has read them
    // all, the sheet is given the output's, with which the analysis writes what the teacher reads.
    sheets::TSheet sheet = saved;
    // Names the separator the sheet's texts have now. It changes only after the conversion has
    // succeeded, so after an earlier error the calls below still read the sheet correctly.
    char sheetSep = sep;
    sheets::SheetCell at;
    try {
        // Writes into the copy; saved keeps the student's own results for the comparison below.
        sheets::computeFriction(sheet, sep, at);
        sheets::convertNumberTexts(sheet, sep, separators.output);
        sheetSep = separators.output;
        sheets::AnalysisOptions options = sheets::analysisOptions(profile);
        options.comparison = comparison;
        check.analysis.analysis = sheets::analyseMeasurements(sheet, choices, sheetSep, options);
    } catch (const sheets::CalcError &e) {
        // The table and the feedback name the cell themselves.
        failFriction(check, sheets::boxSentence(sheets::calculationMessage(e, at, sheet, sep).why), at);
    } catch (const sheets::AnalysisError &e) {
        // The analysis error brings its own cell, so at is not used. The analysis result stays
        // empty, as the assignment was not reached.
        failFriction(check, sheets::boxSentence(e.text()), {e.row(), e.column()});
    }
    // Compared only when nothing has failed: after an error there may be no complete results to
    // set against the saved ones.
    if (check.status == CheckStatus::Correct) {
        check.differing = differingCells(saved, sep, sheet, sheetSep);
        if (!check.differing.empty())
            check.status = CheckStatus::ResultsDiffer;
    }
    // The readings as the sheet now has them: the same numbers unless its texts were given another
    // separator, which may make a cell written with that one read.
    addOwnFlags(check, sheet, sheetSep == sep ? readings : readingsOf(sheet, sheetSep), sheetSep, separators.output);
    return check;
}

} // namespace cli
