// talviro-calc: the headless calculator. Loads measurement-sheet documents, runs the friction
// calculation and, with a Student coefficient, the statistical processing, exactly as the two
// "Рассчитать" buttons do, and prints a summary or the sheets themselves; or, after the friction
// calculation, the analysis of the results as text or JSON.
#include <langinfo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/analysis_report.h"
#include "sheets/analysis.h"
#include "sheets/department_profile.h"
#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/processing.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"

namespace {

constexpr const char *kProgram = "talviro-calc";

constexpr const char *kUsage =
    "Использование: talviro-calc [--decimal-separator C] [--student T] [--processing-only] [--sheets] ФАЙЛ...\n"
    "       talviro-calc --analysis | --json [--confidence P] [--instrument-error ИМЯ=ЗНАЧЕНИЕ]...\n"
    "                    [--exclude СТРОКА]... [--profile ПРОФИЛЬ] [--decimal-separator C] ФАЙЛ...\n"
    "\n"
    "Считает документы таблицы измерений (CSV): коэффициенты трения и средние по сериям,\n"
    "а с ключом --student — и статистическую обработку обеих серий.\n"
    "С ключом --analysis или --json после расчёта коэффициентов выполняет анализ результатов\n"
    "(ГОСТ Р 8.736-2011): случайная и приборная погрешности, критерий Граббса, граница погрешности,\n"
    "сравнение серий по критерию Уэлча. Выбор, сохранённый в документе, действует, пока его\n"
    "не заменит ключ; выбор из профиля кафедры — пока его не заменят документ или ключ.\n"
    "\n"
    "  --decimal-separator C  десятичный разделитель (один символ); иначе — разделитель локали\n"
    "  --student T            коэффициент Стьюдента, текст как в поле окна обработки\n"
    "  --processing-only      только статистическая обработка текстов документа (нужен --student)\n"
    "  --sheets               вывести обе таблицы и результаты (только для одного ФАЙЛА)\n"
    "  --analysis             анализ результатов, текстом\n"
    "  --json                 анализ результатов, по объекту JSON в строке на файл\n"
    "  --confidence P         доверительная вероятность: 0,90, 0,95 или 0,99\n"
    "  --instrument-error ИМЯ=ЗНАЧЕНИЕ\n"
    "                         предел погрешности величины D1, D2, l1, l2, H, R или a\n"
    "                         (пустое значение — величина точная); можно повторять\n"
    "  --exclude СТРОКА       исключить опыт в строке листа 1–20 (не больше 3 на серию);\n"
    "                         можно повторять\n"
    "  --profile ПРОФИЛЬ      профиль кафедры (INI): P, проверка Граббса, пределы погрешности\n"
    "                         и название кафедры по умолчанию\n"
    "  --help                 эта справка\n"
    "  --version              версия программы\n"
    "\n"
    "Коды выхода: 0 — успех, 1 — ошибка расчёта, 2 — неверный вызов или файл не является документом.\n";

struct Options {
    std::optional<char> separator;
    std::optional<std::string> student;
    bool processingOnly = false;
    bool sheets = false;
    bool analysis = false;
    bool json = false;
    // The analysis choices given on the command line; each replaces the document's own.
    std::optional<double> confidence;
    std::array<std::optional<std::optional<double>>, sheets::kQuantityCount> instrumentError{};
    std::optional<std::vector<int>> excluded;
    std::optional<std::string> profile; // the path of the department profile
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

struct UsageError {
    std::string message;
};

// An option's number: with a decimal comma or a point, as a student types it.
std::optional<double> readTypedNumber(const std::string &text)
{
    for (const char separator : {',', '.'}) {
        try {
            return static_cast<double>(sheets::readNumber(text, separator));
        } catch (const sheets::CalcError &) {
        }
    }
    return std::nullopt;
}

double parseConfidence(const std::string &value)
{
    if (const std::optional<double> p = readTypedNumber(value))
        for (double level : sheets::kConfidenceLevels)
            if (std::fabs(*p - level) < 1e-9)
                return level;
    throw UsageError{"доверительная вероятность может быть только 0,90, 0,95 или 0,99, а не «" + value + "»"};
}

void parseInstrumentError(const std::string &value, Options &options)
{
    const auto eq = value.find('=');
    const std::string name = value.substr(0, eq);
    const auto known = std::find(sheets::kQuantityNames.begin(), sheets::kQuantityNames.end(), name);
    if (eq == std::string::npos || known == sheets::kQuantityNames.end())
        throw UsageError{"ключу --instrument-error нужно ИМЯ=ЗНАЧЕНИЕ, где ИМЯ — D1, D2, l1, l2, H, R или a, а не «" +
                         value + "»"};
    auto &slot = options.instrumentError[static_cast<std::size_t>(known - sheets::kQuantityNames.begin())];
    if (slot)
        throw UsageError{"погрешность " + name + " задана дважды"};
    const std::string text = value.substr(eq + 1);
    if (text.empty()) {
        slot.emplace(std::nullopt); // exact, whatever the document says
        return;
    }
    const std::optional<double> limit = readTypedNumber(text);
    if (!limit || !std::isfinite(*limit) || *limit < 0.0)
        throw UsageError{"погрешность " + name + " должна быть неотрицательным числом, а не «" + text + "»"};
    slot.emplace(*limit == 0.0 ? 0.0 : *limit);
}

void parseExclude(const std::string &value, Options &options)
{
    int row = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), row);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || row < 1 || row > 20)
        throw UsageError{"ключу --exclude нужен номер строки листа от 1 до 20, а не «" + value + "»"};
    std::vector<int> &rows = options.excluded ? *options.excluded : options.excluded.emplace();
    if (std::find(rows.begin(), rows.end(), row) != rows.end())
        throw UsageError{"опыт в строке " + std::to_string(row) + " исключён дважды"};
    const int first = row <= 10 ? 1 : 11;
    const auto inSeries = std::count_if(rows.begin(), rows.end(), [first](int r) { return r >= first && r < first + 10; });
    if (inSeries >= sheets::kMaxExclusionsPerSeries)
        throw UsageError{"в серии можно исключить не больше " + std::to_string(sheets::kMaxExclusionsPerSeries) +
                         " опытов"};
    rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
}

// Options may stand before or after the files; "--" ends them. A value may follow as the next
// argument or after '='.
Options parseArguments(int argc, char **argv)
{
    Options options;
    std::vector<std::string> seen;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        const bool repeatable = arg == "--instrument-error" || arg == "--exclude";
        const bool takesValue = arg == "--decimal-separator" || arg == "--student" || arg == "--confidence" ||
                                arg == "--profile" || repeatable;
        const bool known = takesValue || arg == "--processing-only" || arg == "--sheets" || arg == "--analysis" ||
                           arg == "--json" || arg == "--help" || arg == "--version";
        if (!known)
            throw UsageError{"неизвестный ключ «" + arg + "»"};
        if (!repeatable && std::find(seen.begin(), seen.end(), arg) != seen.end())
            throw UsageError{"ключ «" + arg + "» повторён"};
        seen.push_back(arg);
        if (!takesValue && inlineValue)
            throw UsageError{"ключ «" + arg + "» не принимает значения"};
        std::string value;
        if (takesValue) {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < argc)
                value = argv[++i];
            else
                throw UsageError{"ключу «" + arg + "» нужно значение"};
        }
        if (arg == "--decimal-separator") {
            if (value.size() != 1)
                throw UsageError{"десятичным разделителем может быть только один однобайтовый символ, а не «" + value + "»"};
            options.separator = value[0];
        } else if (arg == "--student") {
            options.student = value;
        } else if (arg == "--processing-only") {
            options.processingOnly = true;
        } else if (arg == "--sheets") {
            options.sheets = true;
        } else if (arg == "--analysis") {
            options.analysis = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--confidence") {
            options.confidence = parseConfidence(value);
        } else if (arg == "--instrument-error") {
            parseInstrumentError(value, options);
        } else if (arg == "--exclude") {
            parseExclude(value, options);
        } else if (arg == "--profile") {
            if (value.empty())
                throw UsageError{"ключу --profile нужен путь к файлу профиля кафедры"};
            options.profile = value;
        } else if (arg == "--help") {
            options.help = true;
        } else {
            options.version = true;
        }
    }
    if (options.help || options.version)
        return options;
    if (options.files.empty())
        throw UsageError{"не указан ни один файл"};
    if (options.processingOnly && !options.student)
        throw UsageError{"ключу --processing-only нужен ключ --student"};
    if (options.sheets && options.files.size() != 1)
        throw UsageError{"ключ --sheets допускает только один файл"};
    const auto given = [&seen](const char *name) { return std::find(seen.begin(), seen.end(), name) != seen.end(); };
    if (options.analysis && options.json)
        throw UsageError{"ключи --analysis и --json нельзя задать вместе"};
    if (options.analysis || options.json) {
        for (const char *other : {"--student", "--processing-only", "--sheets"})
            if (given(other))
                throw UsageError{std::string("ключ ") + other + " нельзя задать вместе с ключом " +
                                 (options.analysis ? "--analysis" : "--json")};
    } else {
        for (const char *choice : {"--confidence", "--instrument-error", "--exclude", "--profile"})
            if (given(choice))
                throw UsageError{std::string("ключу ") + choice + " нужен ключ --analysis или --json"};
    }
    return options;
}

// The user's decimal symbol, as the program reads it: a point when the locale's is not one byte.
char localeSeparator()
{
    std::setlocale(LC_ALL, "");
    const char *radix = nl_langinfo(RADIXCHAR);
    const char separator = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : '.';
    std::setlocale(LC_NUMERIC, "C"); // nothing below may format numbers by the locale
    return separator;
}

// A file that cannot be opened or read; the message is a Russian sentence.
struct FileError {
    std::string message;
};

// A file's bytes; reading stops one byte past the size limit, which the reader of the text then rejects.
std::string readFileBytes(const std::string &path, std::size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError{"Не удаётся открыть файл."};
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit && in.read(buffer, sizeof buffer).gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        throw FileError{"Не удаётся прочитать файл."};
    if (bytes.size() > limit + 1)
        bytes.resize(limit + 1);
    return bytes;
}

class CalcIO : public sheets::ProcessingIO {
public:
    explicit CalcIO(std::string student) : m_student(std::move(student)) {}
    std::string studentText() const override { return m_student; }
    void setResultLabel(sheets::ResultLabel label, const std::string &text) override
    {
        m_labels[static_cast<std::size_t>(label)] = text;
    }
    const std::string &label(sheets::ResultLabel label) const { return m_labels[static_cast<std::size_t>(label)]; }

private:
    std::string m_student;
    std::array<std::string, 4> m_labels;
};

// One document's run: both sheets as the windows hold them at start-up, then the calculations.
struct Work {
    sheets::TSheet measurement = sheets::makeMeasurementSheet();
    sheets::TSheet summary = sheets::makeSummarySheet();
    sheets::DocumentExtras extras; // the work's details and the analysis choices the document holds
    CalcIO io;
    std::optional<std::string> error; // the error box text when a calculation failed
    cli::AnalysisOutcome analysis;

    explicit Work(std::string student) : io(std::move(student))
    {
        sheets::fillMeasurementHeadings(measurement);
        sheets::fillSummaryHeadings(summary);
    }

    void run(const Options &options, char separator)
    {
        try {
            if (!options.processingOnly)
                sheets::computeFriction(measurement, separator);
            if (options.student)
                sheets::runProcessing(measurement, summary, io, separator);
        } catch (const sheets::CalcError &e) {
            error = sheets::errorBoxText(e.message());
        }
    }

    // The friction calculation, then the analysis with the document's choices over the profile's
    // defaults, each option replacing its part of them.
    void analyse(const Options &options, const sheets::DepartmentProfile &profile, char separator)
    {
        sheets::AnalysisChoices choices = sheets::effectiveChoices(extras.choices, profile);
        if (options.confidence)
            choices.confidence = options.confidence;
        for (std::size_t q = 0; q < choices.instrumentError.size(); ++q)
            if (options.instrumentError[q])
                choices.instrumentError[q] = *options.instrumentError[q];
        if (options.excluded)
            choices.excludedRows = *options.excluded;
        try {
            sheets::computeFriction(measurement, separator);
            analysis.analysis =
                sheets::analyseMeasurements(measurement, choices, separator, sheets::analysisOptions(profile));
        } catch (const sheets::CalcError &e) {
            analysis.failure = cli::AnalysisFailure{sheets::errorBoxText(e.message())};
        } catch (const sheets::AnalysisError &e) {
            analysis.failure = cli::AnalysisFailure{sheets::errorBoxText(e.message()), e.row(), e.column()};
        }
        if (analysis.failure)
            error = analysis.failure->message;
    }
};

void printSheets(std::ostream &out, const Work &work)
{
    for (int r = 0; r < work.measurement.rowCount(); ++r)
        out << sheets::csvRecord(work.measurement, r) << '\n';
    out << '\n';
    for (int r = 0; r < work.summary.rowCount(); ++r)
        out << sheets::csvRecord(work.summary, r) << '\n';
    out << '\n';
    sheets::TSheet labels(4, 1);
    for (int k = 0; k < 4; ++k)
        labels.setCell(k, 0, work.io.label(static_cast<sheets::ResultLabel>(k)));
    out << sheets::csvRecord(labels, 0) << '\n';
}

void printSummary(std::ostream &out, const std::string &file, const Work &work, const Options &options,
                  char separator)
{
    out << file << '\n';
    if (work.error) {
        out << "  ошибка: " << *work.error << '\n';
        return;
    }
    struct Line {
        const char *name;
        int middleRow;
        sheets::ResultLabel mean, error;
    };
    const Line lines[] = {
        {"Сухая, чистая:  ", 5, sheets::ResultLabel::DryMean, sheets::ResultLabel::DryError},
        {"Влажная, чистая:", 15, sheets::ResultLabel::WetMean, sheets::ResultLabel::WetError},
    };
    for (const Line &line : lines) {
        out << "  " << line.name << ' ';
        if (options.student)
            out << "x = " << work.io.label(line.mean) << " ± " << work.io.label(line.error)
                << ", k_v = " << work.summary.cell(sheets::scol::Relative, line.middleRow) << " %\n";
        else
            out << "x̄ = " << work.measurement.cell(sheets::mcol::Mean, line.middleRow) << '\n';
    }
    // The same results as a lab report states them: the error to one or two significant digits, the
    // mean to its place, and the confidence level of the coefficient used.
    if (options.student) {
        out << "  Для отчёта:\n";
        for (const std::string &text : sheets::resultLines(work.summary, work.io.studentText(), separator))
            out << "    " << text << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parseArguments(argc, argv);
    } catch (const UsageError &e) {
        std::cerr << kProgram << ": " << e.message << "\nПодробнее: " << kProgram << " --help\n";
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << kProgram << ' ' << TALVIRO_VERSION << '\n';
        return 0;
    }
    const char separator = options.separator ? *options.separator : localeSeparator();

    sheets::DepartmentProfile profile;
    if (options.profile) {
        try {
            profile = sheets::readDepartmentProfile(readFileBytes(*options.profile, sheets::kMaxProfileBytes));
        } catch (const FileError &e) {
            std::cerr << kProgram << ": профиль кафедры " << *options.profile << ": " << e.message << '\n';
            return 2;
        } catch (const sheets::ProfileError &e) {
            std::cerr << kProgram << ": профиль кафедры " << *options.profile << ": " << e.what() << '\n';
            return 2;
        }
    }

    // Every file is loaded before anything is computed or printed, so a file that is not a document
    // leaves stdout empty.
    std::vector<Work> works;
    for (const std::string &file : options.files) {
        works.emplace_back(options.student.value_or(std::string()));
        try {
            sheets::loadDocument(readFileBytes(file, sheets::kMaxDocumentBytes), works.back().measurement,
                                 works.back().extras);
        } catch (const FileError &e) {
            std::cerr << kProgram << ": " << file << ": " << e.message << '\n';
            return 2;
        } catch (const sheets::DocumentError &e) {
            std::cerr << kProgram << ": " << file << ": " << e.what() << '\n';
            return 2;
        }
    }

    for (std::size_t k = 0; k < works.size(); ++k) {
        Work &work = works[k];
        if (options.analysis || options.json) {
            work.analyse(options, profile, separator);
            if (options.json)
                std::cout << cli::analysisJson(options.files[k], profile.department, work.extras.details,
                                               work.analysis)
                          << '\n';
            else
                cli::printAnalysisText(std::cout, options.files[k], profile.department, work.extras.details,
                                       work.analysis, separator);
        } else {
            work.run(options, separator);
            if (options.sheets)
                printSheets(std::cout, work);
            else
                printSummary(std::cout, options.files[k], work, options, separator);
        }
        if (work.error) {
            std::cout.flush();
            std::cerr << *work.error << '\n';
            return 1; // the first error ends the run
        }
    }
    return 0;
}
