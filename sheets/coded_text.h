#pragma once
// The core's texts as codes with their arguments. The core writes no finished sentence: it returns a
// CodedText, and each layer renders it in the language of its interface (windows/platform/core_text.h
// through Qt's translator, cli/core_text.h through gettext). The one table in coded_text.cpp gives each
// code its Russian source template, marked for the catalogues (translatable.h).
//
// A template holds %1 … %9 for its arguments and %n for its count. An argument is itself a CodedText:
// a literal (a number with its digits as shown, a cell's text, a quantity's name) or a code of its own
// (a list of experiments, the reason of an exclusion). A text with a count agrees with it: the Russian
// template of such a code has three forms (one, few, many), the catalogues one per form of the language.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

enum class TextCode : std::uint16_t {
    Literal, // no template: the literal as it is

    // Joins and small words
    ListItem, ListLast, Sentences, Sentence, WhereWhy,
    SeriesDry, SeriesWet, SeparatorComma, SeparatorPoint, SeparatorUnknown, WrittenWithComma, WrittenWithPoint,
    NoResult, TitledResult, Undefined,

    // The analysis's lines
    SeriesHeading, SeriesHeadingExcluded, ExperimentsExcluded,
    MeanStep, DeviationStep, MeanDeviationStep, RandomErrorStep, GrubbsStep, GrubbsNotRun, GrubbsOff, NoSuspects,
    SuspectKept, ExperimentExcluded, ReasonGross, ReasonGrossWithG, ReasonWithoutG, ReasonWithoutS0, ReasonUnknown,
    ContributionsAt, ContributionStep, ThetaNone, ThetaSingle, ThetaFactor, ThetaSum, ThetaQuantile, RatioStep,
    BoundRandom, BoundSystematic, BoundCombined, SigmaThetaStep, SigmaSumStep, CombinedFactorStep,
    CombinedBoundStep, RelativeStep, DominantRandomBare, DominantRandom, DominantRatio, DominantSystematic,
    DominantCombined, ErrorOfReading, ErrorOf, ComparisonHeading, DifferenceStep, WelchStep, IntervalStep,
    FisherStep, MeansRatioStep,

    // The comparison's sentence
    ComparisonSignificant, ComparisonNotSignificant, VariancesDiffer, VariancesSame, ComparisonImpossible,

    // Errors of the analysis
    CellMissing, MissingCoefficient, MissingReading, MissingConstant, ConfidenceOnly, TooFewLeft,
    SeriesOutOfRange, ZeroConstantA, InstrumentOutOfRange, InstrumentUndefined, LimitNotNonNegative,
    ExcludedRowOutside, TooManyExcluded, SeriesBoundOutOfRange, StudentNotPositive,

    // Messages of the friction calculation
    WhereRow, WhereRowColumn, ColumnNumber, EmptyNeedsNumber, NotANumber, NotANumberSeparator, ZeroA,
    MeanSumOverflow, RowOverflow, RowNonPositive, RowSwapped,

    // Errors of a document and of its key records
    LineFault, FileFault, NotUtf8, FieldSeparatorAmbiguous, QuoteNotClosed, TextAfterQuote, QuoteInField,
    CarriageReturn, SeparatorContradicts, DocumentTooLarge, TooManyFields, DocumentEnds, BlankRecord,
    KeyRecordFields, EmptyKey, ExcludedRowInvalid, ExcludedTwice, KeyRepeated, SeparatorRecordInvalid,
    ConfidenceInvalid, LimitInvalid,

    // Errors and notes of a department profile
    ProfileTooLarge, ProfileContinuation, ProfileQuoteNotClosed, ProfileLineUnknown, ProfileNoKey,
    ProfileCommaList, ProfileBadCode, ProfileBadEscape, ProfileScreenInvalid, ProfileControlInName,
    ProfilePointsInvalid, ProfileAttemptInvalid, ProfileLanguageInvalid, ProfileConstantInvalid, ProfileConstantMissing,
    ProfileMarksAndPass, ProfileMarkMissing, ProfileMarkOrder, ProfileReportNumber, ProfileTitlePage,
    ProfileBracketMissing, ProfileTextAfterSection, ProfileVariantNumber, ProfileVariantRepeated,
    ProfileKeyRepeated, ProfileConstantNotSet, ProfileUnitMm, ProfileUnitPt,
    NameOfFont, NameOfMinistry, NameOfWorkNumber, NameOfWork, NameOfDiscipline, NameOfCity, NameOfPosition,
    NameOfUnit, NameOfDepartment, NameOfUniversity,
};

struct CodedText {
    TextCode code = TextCode::Literal;
    std::vector<CodedText> args; // %1 … %9
    std::optional<long long> count; // %n, and the form of a text that agrees with a count
    std::string literal;            // the text of a Literal

    CodedText() = default;
    CodedText(std::string text) : literal(std::move(text)) {} // NOLINT: a literal stands for itself
    CodedText(const char *text) : literal(text) {}             // NOLINT
    CodedText(TextCode c, std::vector<CodedText> a = {}) : code(c), args(std::move(a)) {}
    CodedText(TextCode c, long long n, std::vector<CodedText> a = {}) : code(c), args(std::move(a)), count(n) {}

    bool empty() const { return code == TextCode::Literal && literal.empty(); }
    bool operator==(const CodedText &) const = default;
    // A text is not compared with a rendering: compare russianText(text), or the codes.
    bool operator==(const std::string &) const = delete;
    bool operator==(const char *) const = delete;
};

// The table's entry of a code: its language-neutral name (what talviro-calc's JSON writes as "code"),
// its Russian source template (the catalogues' key) and, for a text that agrees with a count, the
// Russian few and many forms (the source is the one form).
struct TextTemplate {
    TextCode code;
    const char *name;
    const char *source;
    const char *few = nullptr;
    const char *many = nullptr;
    bool counted() const { return few != nullptr; }
};
const TextTemplate &textTemplate(TextCode code);
// Every entry, in the order of TextCode.
const std::vector<TextTemplate> &textTemplates();
// "analysis.mean", "document.line_fault"; "" for a Literal.
std::string_view textCodeName(TextCode code);

// The Russian template of an entry for the count: the source, or its few or many form.
const char *russianTemplate(const TextTemplate &entry, std::optional<long long> count);

// A translation of a template: the entry and the count (unset for a text without one) give the
// translated template, or nothing when the catalogue has none (the Russian template stands then).
using TemplateLookup = std::function<std::optional<std::string>(const TextTemplate &, std::optional<long long>)>;

// The text rendered with the templates `lookup` gives, the arguments rendered the same way.
std::string renderText(const CodedText &text, const TemplateLookup &lookup);
// The text in Russian from the table alone: what every layer shows with Russian chosen.
std::string russianText(const CodedText &text);
// A template with %1 … %9 and %n replaced; '%' before any other character stays.
std::string fillTemplate(std::string_view pattern, const std::vector<std::string> &args, std::optional<long long> count);

// Each text in Russian.
std::vector<std::string> russianTexts(const std::vector<CodedText> &texts);
// The text in Russian, for test messages and logs.
std::ostream &operator<<(std::ostream &out, const CodedText &text);

// A list of numbers joined by the language: "5", "5 и 8", "1, 5 и 8".
CodedText listOf(const std::vector<int> &numbers);

} // namespace sheets
