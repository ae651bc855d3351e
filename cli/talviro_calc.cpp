// talviro-calc: the headless calculator. Loads measurement-sheet documents, runs the friction
// calculation and, with a Student coefficient, the statistical processing, exactly as the two
// "Рассчитать" buttons do, and prints a summary or the sheets themselves.
#include <langinfo.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"

namespace {

constexpr const char *kProgram = "talviro-calc";

constexpr const char *kUsage =
    "Использование: talviro-calc [--decimal-separator C] [--student T] [--processing-only] [--sheets] ФАЙЛ...\n"
    "\n"
    "Считает документы таблицы измерений (CSV): коэффициенты трения и средние по сериям,\n"
    "а с ключом --student — и статистическую обработку обеих серий.\n"
    "\n"
    "  --decimal-separator C  десятичный разделитель (один символ); иначе — разделитель локали\n"
    "  --student T            коэффициент Стьюдента, текст как в поле окна обработки\n"
    "  --processing-only      только статистическая обработка текстов документа (нужен --student)\n"
    "  --sheets               вывести обе таблицы и результаты (только для одного ФАЙЛА)\n"
    "  --help                 эта справка\n"
    "  --version              версия программы\n"
    "\n"
    "Коды выхода: 0 — успех, 1 — ошибка расчёта, 2 — неверный вызов или файл не является документом.\n";

struct Options {
    std::optional<char> separator;
    std::optional<std::string> student;
    bool processingOnly = false;
    bool sheets = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

struct UsageError {
    std::string message;
};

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
        const bool takesValue = arg == "--decimal-separator" || arg == "--student";
        const bool known = takesValue || arg == "--processing-only" || arg == "--sheets" || arg == "--help" ||
                           arg == "--version";
        if (!known)
            throw UsageError{"неизвестный ключ «" + arg + "»"};
        if (std::find(seen.begin(), seen.end(), arg) != seen.end())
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

// A document's bytes; reading stops one byte past the size limit, which the loader then rejects.
std::string readFileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw sheets::DocumentError(0, "Не удаётся открыть файл.");
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= sheets::kMaxDocumentBytes && in.read(buffer, sizeof buffer).gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        throw sheets::DocumentError(0, "Не удаётся прочитать файл.");
    if (bytes.size() > sheets::kMaxDocumentBytes + 1)
        bytes.resize(sheets::kMaxDocumentBytes + 1);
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
    CalcIO io;
    std::optional<std::string> error; // the error box text when a calculation failed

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

    // Every file is loaded before anything is computed or printed, so a file that is not a document
    // leaves stdout empty.
    std::vector<Work> works;
    for (const std::string &file : options.files) {
        works.emplace_back(options.student.value_or(std::string()));
        try {
            sheets::loadDocument(readFileBytes(file), works.back().measurement);
        } catch (const sheets::DocumentError &e) {
            std::cerr << kProgram << ": " << file << ": " << e.what() << '\n';
            return 2;
        }
    }

    for (std::size_t k = 0; k < works.size(); ++k) {
        Work &work = works[k];
        work.run(options, separator);
        if (options.sheets)
            printSheets(std::cout, work);
        else
            printSummary(std::cout, options.files[k], work, options, separator);
        if (work.error) {
            std::cout.flush();
            std::cerr << *work.error << '\n';
            return 1; // the first error ends the run
        }
    }
    return 0;
}
