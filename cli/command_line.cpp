/*
 * Turns the argument vector into one Options value. parseArguments walks the arguments with
 * getopt_long, hands values with a format of their own to small parsers, records each option's id
 * in a set, and once the mode is known lets checkCombinations judge the whole call. Misuse ends in
 * a thrown UsageError with a translated message, so a caller gets either options that passed these
 * checks or a request for help or the version. languageArgument is a separate scan that leaves
 * getopt's state alone. That state (optind, optarg, optopt) is global, so parseArguments must not
 * run on two threads at once.
 */
#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "sheets/analysis.h"

namespace cli {

// The limits quoted here are plain text: the confidence levels, rows 1–20 and three exclusions a
// series are enforced by the parsers below, so a change there has to be made here and in the
// translations too.
const char *const kUsage = N_(
    "Использование: talviro-calc [--decimal-separator C] [--student T] [--processing-only] [--sheets] ФАЙЛ...\n"
    "       talviro-calc --analysis | --json [--confidence P] [--instrument-error ИМЯ=ЗНАЧЕНИЕ]...\n"
    "                    [--exclude СТРОКА]... [--profile ПРОФИЛЬ] [--decimal-separator C] ФАЙЛ...\n"
    "       talviro-calc --check [--profile ПРОФИЛЬ | --no-profile] [--grades ВЕДОМОСТЬ.csv\n"
    "                    [--grades-format csv|moodle]] [--json] [--jobs N] [--decimal-separator C] ПУТЬ...\n"
    "\n"
    "Считает документы таблицы измерений (CSV): коэффициенты трения и средние по сериям,\n"
    "а с ключом --student — и статистическую обработку обеих серий.\n"
    "С ключом --analysis или --json после расчёта коэффициентов выполняет анализ результатов\n"
    "(ГОСТ Р 8.736-2011): случайная и приборная погрешности, критерий Граббса, граница погрешности,\n"
    "сравнение серий по критерию Уэлча. Выбор, сохранённый в документе, действует, пока его\n"
    "не заменит ключ; выбор из профиля кафедры — пока его не заменят документ или ключ.\n"
    "С ключом --check проверяет работы группы: каждый документ (или все *.csv и *.pdf папки, с\n"
    "вложенными папками) — расчёт, анализ и совпадение сохранённых результатов с данными; по всем\n"
    "документам — совпадающие показания, показания из примера методички, показания с равным шагом,\n"
    "слишком малый разброс и один студент в нескольких документах; с вариантами в профиле —\n"
    "константы варианта и пределы погрешности лаборатории. Отчёт PDF проверяется по приложенной к\n"
    "нему таблице; отчёт, чей отпечаток данных не сходится с ней, отмечается. Строка таблицы —\n"
    "студент: засчитывается последняя (или лучшая) из его работ. Вместо ФАЙЛА «-» читает документ\n"
    "со стандартного ввода.\n"
    "\n"
    "  --decimal-separator C  десятичный разделитель (один символ) чисел документов и вывода; иначе\n"
    "                         документ читается со своим, а вывод пишется с разделителем локали\n"
    "  --student T            коэффициент Стьюдента, текст как в поле окна обработки\n"
    "  --processing-only      только статистическая обработка текстов документа (нужен --student)\n"
    "  --sheets               вывести обе таблицы и результаты (только для одного ФАЙЛА)\n"
    "  --analysis             анализ результатов, текстом\n"
    "  --json                 анализ результатов (или проверка), по объекту JSON в строке на файл\n"
    "  --confidence P         доверительная вероятность: 0,90, 0,95 или 0,99\n"
    "  --instrument-error ИМЯ=ЗНАЧЕНИЕ\n"
    "                         предел погрешности величины D1, D2, l1, l2, H, R или a\n"
    "                         (пустое значение — величина точная); можно повторять\n"
    "  --exclude СТРОКА       исключить опыт в строке листа 1–20 (не больше 3 на серию);\n"
    "                         можно повторять\n"
    "  --profile ПРОФИЛЬ      профиль кафедры (INI): P, проверка Граббса, пределы погрешности,\n"
    "                         варианты, баллы и оценки проверки, название кафедры; без ключа —\n"
    "                         talviro/profile.ini в папке настроек пользователя, затем в /etc/xdg\n"
    "  --no-profile           не читать профиль кафедры\n"
    "  --check                проверка работ группы\n"
    "  --grades ВЕДОМОСТЬ.csv записать ведомость для журнала оценок (с --check), строка на студента\n"
    "  --grades-format csv|moodle\n"
    "                         csv — таблица кафедры (по умолчанию); moodle — файл импорта оценок\n"
    "                         Moodle (e-mail, номер зачётной книжки, ФИО, баллы, отзыв)\n"
    "  --jobs N               число одновременно проверяемых документов (с --check);\n"
    "                         по умолчанию — по числу процессоров\n"
    "  --lang ru|en           язык сообщений и вывода; без ключа — по LANGUAGE и локали\n"
    "                         (русский, если они не называют английский)\n"
    "  -h, --help             эта справка\n"
    "  -V, --version          версия программы\n"
    "\n"
    "Коды выхода: 0 — успех (с --check: все работы верны и без предупреждений), 1 — ошибка расчёта\n"
    "(с --check: есть работы с ошибками или предупреждениями), 2 — неверный вызов или файл\n"
    "не является документом.\n");

namespace {

// Long-only ids start at 1000, above any character code, so they cannot collide with the letters
// of short options or with the '?' and ':' that getopt_long returns for faults. Help and version
// use their letters as ids, which brings -h and --help to the same case.
enum OptionId {
    kSeparator = 1000, kStudent, kProcessingOnly, kSheets, kAnalysis, kJson, kConfidence, kInstrumentError,
    kExclude, kProfile, kNoProfile, kCheck, kGrades, kGradesFormat, kJobs, kLanguage, kHelp = 'h', kVersion = 'V',
};

// With a null flag pointer getopt_long returns the last field, the id the switch in parseArguments
// works on. The entry of zeros ends the table and must stay last. A new option needs an id, an
// entry here, a case in that switch and, if it is limited to some modes, a place in
// checkCombinations.
const option kLongOptions[] = {
    {"decimal-separator", required_argument, nullptr, kSeparator},
    {"student", required_argument, nullptr, kStudent},
    {"processing-only", no_argument, nullptr, kProcessingOnly},
    {"sheets", no_argument, nullptr, kSheets},
    {"analysis", no_argument, nullptr, kAnalysis},
    {"json", no_argument, nullptr, kJson},
    {"confidence", required_argument, nullptr, kConfidence},
    {"instrument-error", required_argument, nullptr, kInstrumentError},
    {"exclude", required_argument, nullptr, kExclude},
    {"profile", required_argument, nullptr, kProfile},
    {"no-profile", no_argument, nullptr, kNoProfile},
    {"check", no_argument, nullptr, kCheck},
    {"grades", required_argument, nullptr, kGrades},
    {"grades-format", required_argument, nullptr, kGradesFormat},
    {"jobs", required_argument, nullptr, kJobs},
    {"lang", required_argument, nullptr, kLanguage},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// Gives the full long spelling for messages, whatever the user typed: -h comes out as --help, and
// an abbreviation getopt_long accepted as the whole name.
std::string optionName(int id)
{
    if (id == kHelp)
        return "--help";
    if (id == kVersion)
        return "--version";
    // The terminating entry has a null name, which must not reach the std::string.
    for (const option &o : kLongOptions)
        if (o.name != nullptr && o.val == id)
            return std::string("--") + o.name;
    return "?";
}

// The value returned is the level confidenceLevelOf answers with, not the number as typed. Text
// that is no number and a number that is no level both fall through to the same message.
double parseConfidence(const std::string &value)
{
    if (const std::optional<double> p = sheets::readTypedNumber(value))
        if (const std::optional<double> level = sheets::confidenceLevelOf(*p))
            return *level;
    throw UsageError{formatted(_("доверительная вероятность может быть только 0,90, 0,95 или 0,99, а не «%1»"), {value})};
}

// Each slot is an optional within an optional: empty means the option was not given for that
// quantity, filled with an empty inner value means exact, and filled with a number is the limit.
// For "H=0,5" the name is "H" and the text "0,5".
void parseInstrumentError(const std::string &value, Options &options)
{
    const auto eq = value.find('=');
    // A missing '=' is treated as an unknown name, so one message covers both. The result indexes
    // instrumentError below, so each quantity needs a slot there.
    const std::optional<int> quantity =
        eq == std::string::npos ? std::nullopt : sheets::quantityNamed(std::string_view(value).substr(0, eq));
    if (!quantity)
        throw UsageError{formatted(
            _("ключу --instrument-error нужно ИМЯ=ЗНАЧЕНИЕ, где ИМЯ — D1, D2, l1, l2, H, R или a, а не «%1»"), {value})};
    const std::string name = value.substr(0, eq);
    auto &slot = options.instrumentError[static_cast<std::size_t>(*quantity)];
    // Tests the outer optional, so "H=" followed by "H=0,5" counts as given twice, although the
    // first left no number.
    if (slot)
        throw UsageError{formatted(_("погрешность %1 задана дважды"), {name})};
    const std::string text = value.substr(eq + 1);
    if (text.empty()) {
        // emplace fills the outer optional and leaves the inner one empty; assigning std::nullopt
        // to the slot would clear it, as if the option had never been given.
        slot.emplace(std::nullopt); // exact, whatever the document says
        return;
    }
    const std::optional<double> limit = sheets::readLimitOfError(text);
    if (!limit)
        throw UsageError{formatted(_("погрешность %1 должна быть неотрицательным числом, а не «%2»"), {name, text})};
    slot.emplace(*limit);
}

void parseExclude(const std::string &value, Options &options)
{
    int row = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), row);
    // from_chars stops at the first character it cannot use, so the end is compared too: "5x"
    // reads as 5 but is refused. A number too large for int is reported through the error code.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || row < 1 || row > 20)
        throw UsageError{formatted(_("ключу --exclude нужен номер строки листа от 1 до 20, а не «%1»"), {value})};
    // The list is created with the first valid row, so an absent list still tells "no --exclude
    // given" from a choice made here.
    std::vector<int> &rows = options.excluded ? *options.excluded : options.excluded.emplace();
    if (std::find(rows.begin(), rows.end(), row) != rows.end())
        throw UsageError{formatted(_("опыт в строке %1 исключён дважды"), {std::to_string(row)})};
    // Rows 1–10 are one series and 11–20 the other: row 14 gives first = 11, and the rows from 11
    // to 20 already excluded are counted.
    const int first = row <= 10 ? 1 : 11;
    const auto inSeries = std::count_if(rows.begin(), rows.end(), [first](int r) { return r >= first && r < first + 10; });
    // The count is taken before the new row goes in, hence >=: a series already at the limit takes
    // no more.
    if (inSeries >= sheets::kMaxExclusionsPerSeries)
        throw UsageError{trn("в серии можно исключить не больше %n опыта", "в серии можно исключить не больше %n опытов",
                             "в серии можно исключить не больше %n опытов", sheets::kMaxExclusionsPerSeries)};
    // Keeps the rows ascending in whatever order they were given: 7 added to {3, 12} makes {3, 7,
    // 12}.
    rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
}

// Zero is refused because runCheck reads jobs == 0 as "not given" and then uses the processor
// count. A minus sign is refused as well, since from_chars does not accept one for an unsigned
// type.
unsigned parseJobs(const std::string &value)
{
    constexpr unsigned kMostJobs = 1024;
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs)
        throw UsageError{formatted(_("ключу --jobs нужно целое число от 1 до %1, а не «%2»"), {std::to_string(kMostJobs), value})};
    return jobs;
}

// The option the last getopt_long call stopped at, as the user wrote it, without a value after '='.
std::string offendingOption(char **argv, int index, int shortOption)
{
    // Short options can be joined in one argument, as in "-hx", so the letter is named rather than
    // the argument.
    if (shortOption != 0)
        return std::string("-") + static_cast<char>(shortOption);
    std::string text = argv[index];
    if (const auto eq = text.find('='); eq != std::string::npos)
        text.resize(eq);
    return text;
}

// Needs files and mode already set. It looks at the ids seen, not only at the resulting fields, to
// tell what the user typed. The first fault found is the one reported, so the order of the tests
// decides the message.
void checkCombinations(const Options &options, const std::set<int> &seen)
{
    const auto given = [&seen](int id) { return seen.count(id) != 0; };
    const auto together = [](int first, int second) {
        return UsageError{formatted(_("ключ %1 нельзя задать вместе с ключом %2"), {optionName(first), optionName(second)})};
    };
    if (options.files.empty())
        throw UsageError{_("не указан ни один файл")};
    if (std::count(options.files.begin(), options.files.end(), "-") > 1)
        throw UsageError{_("стандартный ввод («-») можно указать только один раз")};
    if (options.processingOnly && !options.student)
        throw UsageError{_("ключу --processing-only нужен ключ --student")};
    if (options.sheets && options.files.size() != 1)
        throw UsageError{_("ключ --sheets допускает только один файл")};
    // With --check, --json is a choice of output and is allowed; --analysis is then refused by the
    // list below.
    if (given(kAnalysis) && given(kJson) && !given(kCheck))
        throw together(kAnalysis, kJson);
    if (given(kProfile) && given(kNoProfile))
        throw together(kProfile, kNoProfile);
    if (given(kGradesFormat) && !given(kGrades))
        throw UsageError{_("ключу --grades-format нужен ключ --grades")};
    if (given(kCheck)) {
        for (int other : {kStudent, kProcessingOnly, kSheets, kAnalysis, kConfidence, kInstrumentError, kExclude})
            if (given(other))
                throw together(other, kCheck);
    } else {
        for (int other : {kGrades, kGradesFormat, kJobs})
            if (given(other))
                throw UsageError{formatted(_("ключу %1 нужен ключ --check"), {optionName(other)})};
        if (options.mode == Mode::Analysis || options.mode == Mode::Json) {
            // The test above has ruled out --analysis together with --json, so the message can
            // name whichever of the two was given.
            for (int other : {kStudent, kProcessingOnly, kSheets})
                if (given(other))
                    throw together(other, given(kAnalysis) ? kAnalysis : kJson);
        } else {
            // The plain summary takes none of the analysis choices, and that includes the profile
            // options.
            for (int choice : {kConfidence, kInstrumentError, kExclude, kProfile, kNoProfile})
                if (given(choice))
                    throw UsageError{formatted(_("ключу %1 нужен ключ --analysis или --json"), {optionName(choice)})};
        }
    }
}

} // namespace

Options parseArguments(int argc, char **argv)
{
    Options options;
    std::set<int> seen;
    // Kept aside until all options are read, so the mode does not depend on their order.
    bool check = false, analysis = false;
    opterr = 0; // the messages below are ours
    optind = 1;
    for (;;) {
        // The leading ':' makes getopt_long return ':' for a missing value instead of '?', which
        // lets the two faults have different messages.
        const int id = getopt_long(argc, argv, ":hV", kLongOptions, nullptr);
        if (id == -1)
            break;
        // After a fault, argv[optind - 1] is the argument getopt_long stopped at (it has moved the files
        // it passed behind the options).
        const std::string at = argv[optind - 1];
        const bool longForm = at.starts_with("--");
        if (id == '?') {
            // A known long option given a value it does not take leaves its id in optopt.
            if (longForm && optopt != 0)
                throw UsageError{formatted(_("ключ «%1» не принимает значения"), {offendingOption(argv, optind - 1, 0)})};
            throw UsageError{formatted(_("неизвестный ключ «%1»"), {offendingOption(argv, optind - 1, longForm ? 0 : optopt)})};
        }
        // For a long option optopt holds its id, such as 1006 for --confidence, which is no
        // letter; 0 is passed so that the name comes from the argument itself.
        if (id == ':')
            throw UsageError{formatted(_("ключу «%1» нужно значение"), {offendingOption(argv, optind - 1, longForm ? 0 : optopt)})};
        const bool repeatable = id == kInstrumentError || id == kExclude;
        // The insertion comes first in the condition, so repeatable options are recorded too and
        // checkCombinations sees them. Since ids are compared, -h with --help is a repetition.
        if (!seen.insert(id).second && !repeatable)
            throw UsageError{formatted(_("ключ «%1» повторён"), {optionName(id)})};
        // optarg is null for options that take no value, and a std::string must not be built from
        // null.
        const std::string value = optarg != nullptr ? optarg : "";
        switch (id) {
        case kSeparator:
            // The size is in bytes, so a single character that UTF-8 encodes in several is
            // refused.
            if (value.size() != 1)
                throw UsageError{formatted(_("десятичным разделителем может быть только один однобайтовый символ, а не «%1»"), {value})};
            options.separator = value[0];
            break;
        case kStudent: options.student = value; break;
        case kProcessingOnly: options.processingOnly = true; break;
        case kSheets: options.sheets = true; break;
        case kAnalysis: analysis = true; break;
        case kJson: options.json = true; break;
        case kConfidence: options.confidence = parseConfidence(value); break;
        case kInstrumentError: parseInstrumentError(value, options); break;
        case kExclude: parseExclude(value, options); break;
        case kProfile:
            if (value.empty())
                throw UsageError{_("ключу --profile нужен путь к файлу профиля кафедры")};
            options.profile = value;
            break;
        case kNoProfile: options.noProfile = true; break;
        case kCheck: check = true; break;
        case kGradesFormat:
            if (value != "csv" && value != "moodle")
                throw UsageError{formatted(_("ключу --grades-format нужен формат csv или moodle, а не «%1»"), {value})};
            options.moodle = value == "moodle";
            break;
        case kGrades:
            if (value.empty())
                throw UsageError{_("ключу --grades нужен путь к файлу ведомости")};
            options.grades = value;
            break;
        case kJobs: options.jobs = parseJobs(value); break;
        case kLanguage:
            options.language = languageNamed(value);
            if (!options.language)
                throw UsageError{formatted(_("ключу --lang нужен язык ru или en, а не «%1»"), {value})};
            break;
        case kHelp: options.help = true; break;
        case kVersion: options.version = true; break;
        default: break;
        }
    }
    // A lone "-" is no option to getopt_long, so it arrives here as a file, as does whatever
    // follows "--".
    for (int k = optind; k < argc; ++k)
        options.files.emplace_back(argv[k]);
    // Returns before the combinations are checked, so --help works without a file. The mode is
    // left at its default, while faults in the options themselves have already been thrown.
    if (options.help || options.version)
        return options;
    // --check wins over the rest: with --json the mode is Check and options.json selects the
    // output.
    options.mode = check ? Mode::Check : analysis ? Mode::Analysis : options.json ? Mode::Json : Mode::Summary;
    checkCombinations(options, seen);
    return options;
}

// Reports nothing about a bad value: an unknown language leaves the result to languageNamed, and
// parseArguments raises the error. When --lang is repeated the last one counts here.
std::optional<Language> languageArgument(int argc, char **argv)
{
    std::optional<Language> language;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--")
            break;
        // The value is stepped over, so it is not itself examined as an option; a final --lang
        // without a value is ignored.
        if (argument == "--lang" && k + 1 < argc)
            language = languageNamed(argv[++k]);
        else if (argument.starts_with("--lang="))
            language = languageNamed(argument.substr(7));
    }
    return language;
}

} // namespace cli
