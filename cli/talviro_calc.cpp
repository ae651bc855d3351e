// talviro-calc: the headless calculator. Loads measurement-sheet documents, runs the friction
// calculation and, with a Student coefficient, the statistical processing, exactly as the two
// "Рассчитать" buttons do, and prints a summary or the sheets themselves; or, after the friction
// calculation, the analysis of the results as text or JSON; or checks a whole batch (check_run.h).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/analysis_report.h"
#include "cli/check_run.h"
#include "cli/command_line.h"
#include "cli/core_text.h"
#include "cli/input_file.h"
#include "cli/locale_separator.h"
#include "cli/profile_location.h"
#include "cli/output_stream.h"
#include "cli/terminal_text.h"
#include "cli/translation.h"
#include "sheets/analysis.h"
#include "sheets/calculation_message.h"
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

using cli::Mode;
using cli::Options;

constexpr const char *kProgram = "talviro-calc";

// One document's run: both sheets as the windows hold them at start-up, then the calculations.
struct Work {
    sheets::TSheet measurement = sheets::makeMeasurementSheet();
    sheets::ProcessingResult processed; // the summary sheet and the result texts
    sheets::DocumentExtras extras; // the work's details and the analysis choices the document holds
    // The Student coefficient, typed with the output's separator and read with the document's.
    std::string student;
    std::optional<std::string> error; // the error box text when a calculation failed
    cli::AnalysisOutcome analysis;

    explicit Work(std::string studentText) : student(std::move(studentText))
    {
        sheets::fillMeasurementHeadings(measurement);
    }

    void convertStudent(char from, char to) { student = sheets::convertedNumberText(student, from, to); }

    // The calculations read and write the document's numbers with its separator; afterwards every text
    // of the sheets and the labels that is a number so written is given the output's separator.
    void run(const Options &options, char separator, char output)
    {
        sheets::SheetCell at;
        try {
            if (!options.processingOnly)
                sheets::computeFriction(measurement, separator, at);
            at = {};
            if (options.student) {
                try {
                    processed = sheets::runProcessing(measurement, student, separator, std::move(processed));
                } catch (const sheets::ProcessingError &stopped) {
                    processed = stopped.written();
                    stopped.rethrowError();
                }
            }
        } catch (const sheets::CalcError &e) {
            if (at.row < 0 && e.kind() == sheets::ErrorKind::ConvertError &&
                e.message() == sheets::EConvertError(student).message()) {
                // The coefficient as the user typed it, with the output's separator.
                const std::string typed = sheets::convertedNumberText(student, separator, output);
                error = cli::formatted(_("коэффициент Стьюдента %1 — не число"), {sheets::quotedText(typed)});
                if (sheets::convertedNumberText(typed, output == ',' ? '.' : ',', output) != typed)
                    *error += cli::formatted(_("; десятичный разделитель — %1"), {cli::coreText(sheets::separatorName(output))});
                *error += '.';
            } else {
                error = cli::coreText(
                    sheets::boxSentence(sheets::calculationMessage(e, at, measurement, separator).sentence()));
            }
        }
        sheets::convertNumberTexts(measurement, separator, output);
        sheets::convertNumberTexts(processed.summary, separator, output);
        for (std::string *text :
             {&processed.dryMean, &processed.dryError, &processed.wetMean, &processed.wetError})
            *text = sheets::convertedNumberText(*text, separator, output);
        convertStudent(separator, output);
    }

    // The friction calculation, then the analysis with the document's choices over the profile's
    // defaults, each option replacing its part of them.
    void analyse(const Options &options, const sheets::DepartmentProfile &profile, char separator, char output)
    {
        sheets::AnalysisChoices choices = sheets::effectiveChoices(extras.choices, profile);
        if (options.confidence)
            choices.confidence = options.confidence;
        for (std::size_t q = 0; q < choices.instrumentError.size(); ++q)
            if (options.instrumentError[q])
                choices.instrumentError[q] = *options.instrumentError[q];
        if (options.excluded)
            choices.excludedRows = *options.excluded;
        sheets::SheetCell at;
        try {
            sheets::computeFriction(measurement, separator, at);
            at = {};
            // Every number has been read; the analysis writes its own with the output's separator.
            sheets::convertNumberTexts(measurement, separator, output);
            analysis.analysis =
                sheets::analyseMeasurements(measurement, choices, output, sheets::analysisOptions(profile));
        } catch (const sheets::CalcError &e) {
            const sheets::CalculationMessage message = sheets::calculationMessage(e, at, measurement, separator);
            analysis.failure = cli::AnalysisFailure{cli::coreText(sheets::boxSentence(message.sentence())), at.row,
                                                    at.column, cli::messageCode(message.why)};
        } catch (const sheets::AnalysisError &e) {
            analysis.failure = cli::AnalysisFailure{cli::coreText(sheets::boxSentence(e.text())), e.row(), e.column(),
                                                    cli::messageCode(e.text())};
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
    const sheets::ProcessingResult &processed = work.processed;
    for (int r = 0; r < processed.summary.rowCount(); ++r)
        out << sheets::csvRecord(processed.summary, r) << '\n';
    out << '\n';
    sheets::TSheet results(4, 1);
    int k = 0;
    for (const std::string &text :
         {processed.dryMean, processed.dryError, processed.wetMean, processed.wetError})
        results.setCell(k++, 0, text);
    out << sheets::csvRecord(results, 0) << '\n';
}

void printSummary(std::ostream &out, const std::string &file, const Work &work, const Options &options,
                  char separator)
{
    out << file << '\n';
    if (work.error) {
        out << "  " << cli::formatted(_("ошибка: %1"), {*work.error}) << '\n';
        return;
    }
    struct Line {
        std::string name;
        int middleRow;
        const std::string &mean, &error;
    };
    const sheets::ProcessingResult &processed = work.processed;
    Line lines[] = {
        {_("Сухая, чистая:"), 5, processed.dryMean, processed.dryError},
        {_("Влажная, чистая:"), 15, processed.wetMean, processed.wetError},
    };
    // The names padded to one width, so that the results stand in a column.
    const auto characters = [](const std::string &text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    const std::size_t width = std::max(characters(lines[0].name), characters(lines[1].name));
    for (Line &line : lines)
        line.name += std::string(width - characters(line.name), ' ');
    for (const Line &line : lines) {
        out << "  " << line.name << ' ';
        if (options.student)
            out << "x = " << line.mean << " ± " << line.error
                << ", k_v = " << processed.summary.cell(sheets::scol::Relative, line.middleRow) << " %\n";
        else
            out << "x̄ = " << work.measurement.cell(sheets::mcol::Mean, line.middleRow) << '\n';
    }
    // The same results as a lab report states them (stateResult): the error to two significant digits
    // when its first digit is 1 or 2, else to one, the mean to the same place, and the confidence level
    // of the coefficient used.
    if (options.student) {
        out << "  " << _("Для отчёта:") << '\n';
        for (const sheets::CodedText &text :
             sheets::resultLines(work.measurement, processed.summary, work.student, separator))
            out << "    " << cli::coreText(text) << '\n';
    }
}

// Whether the mode's standard output is text for the terminal, shown through the terminal-safe writer.
// JSON escapes every control of its own; the sheets are the document's records, escaped only when
// they go to a terminal.
bool textOutput(const Options &options)
{
    if (options.mode == Mode::Json || (options.mode == Mode::Check && options.json))
        return false;
    if (options.sheets && options.mode == Mode::Summary && !options.help && !options.version)
        return ::isatty(STDOUT_FILENO) == 1;
    return true;
}

int run(const Options &options)
{
    if (options.help) {
        std::cout << _(cli::kUsage);
        return 0;
    }
    if (options.version) {
        std::cout << kProgram << ' ' << TALVIRO_VERSION << '\n';
        return 0;
    }
    // The output's separator: the one given, else the seat's. Each document is read with its own unless
    // one is given.
    char separator = '.';
    if (options.separator) {
        separator = *options.separator;
    } else {
        const cli::LocaleSeparator user = cli::userDecimalSeparator();
        separator = user.separator;
        if (user.warning)
            std::cerr << kProgram << ": " << *user.warning << '\n';
    }

    // The profile --profile names, else the seat's, as the window finds it; none with --no-profile or
    // for the plain summary, which does not use it. One that does not read stops the run before anything
    // is written.
    sheets::DepartmentProfile profile;
    std::optional<std::string> profilePath = options.profile;
    if (!profilePath && !options.noProfile && options.mode != Mode::Summary)
        profilePath = cli::findDepartmentProfile();
    if (profilePath) {
        try {
            profile = sheets::readDepartmentProfile(cli::readInputFile(*profilePath, sheets::kMaxProfileBytes));
        } catch (const cli::FileError &e) {
            std::cerr << kProgram << ": " << cli::formatted(_("профиль кафедры %1: %2"), {*profilePath, e.message}) << '\n';
            return 2;
        } catch (const sheets::ProfileError &e) {
            std::cerr << kProgram << ": " << cli::formatted(_("профиль кафедры %1: %2"), {*profilePath, cli::coreText(e.text())}) << '\n';
            return 2;
        }
    }

    if (options.mode == Mode::Check)
        return cli::runCheck(options, profile, separator, std::cout);

    // Every file is loaded before anything is computed or printed, so a file that is not a document
    // leaves stdout empty.
    std::vector<Work> works;
    for (const std::string &file : options.files) {
        works.emplace_back(options.student.value_or(std::string()));
        try {
            sheets::loadDocument(cli::readInputFile(file, sheets::kMaxDocumentBytes), works.back().measurement,
                                 works.back().extras);
        } catch (const cli::FileError &e) {
            std::cerr << kProgram << ": " << file << ": " << e.message << '\n';
            return 2;
        } catch (const sheets::DocumentError &e) {
            std::cerr << kProgram << ": " << file << ": " << cli::coreText(e.text()) << '\n';
            return 2;
        }
    }

    for (std::size_t k = 0; k < works.size(); ++k) {
        Work &work = works[k];
        const sheets::NumberForm form = sheets::documentNumberForm(work.measurement, work.extras, separator);
        const char documentSeparator = options.separator ? *options.separator : form.separator;
        if (form.mixed && !options.separator)
            std::cerr << kProgram << ": " << options.files[k] << ": "
                      << cli::formatted(form.stated ? _("числа записаны и с точкой, и с запятой; они читаются %1, как указано в документе")
                                                    : _("числа записаны и с точкой, и с запятой; они читаются %1, как записано большинство"),
                                        {cli::coreText(sheets::separatorWith(documentSeparator))})
                      << '\n';
        if (options.mode == Mode::Analysis || options.mode == Mode::Json) {
            work.analyse(options, profile, documentSeparator, separator);
            if (options.mode == Mode::Json)
                std::cout << cli::analysisJson(options.files[k], profile.department, work.extras.details,
                                               work.analysis)
                          << '\n';
            else
                cli::printAnalysisText(std::cout, options.files[k], profile.department, work.extras.details,
                                       work.analysis, separator);
        } else {
            work.convertStudent(separator, documentSeparator);
            work.run(options, documentSeparator, separator);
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
        if (!std::cout)
            return cli::kOutputFailed; // nothing more could be written
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Before anything is written: every message is in this language.
    cli::setLanguage(cli::languageArgument(argc, argv).value_or(cli::systemLanguage()));
    const bool outputOpen = cli::prepareStandardStreams();
    cli::StandardOutput output;
    if (!outputOpen)
        return output.finish(cli::kOutputFailed); // nothing could be written
    int code = 0;
    {
        // Every message may quote a text of a student's file.
        const cli::TerminalSafeStream safeErrors(std::cerr);
        Options options;
        try {
            options = cli::parseArguments(argc, argv);
        } catch (const cli::UsageError &e) {
            std::cerr << kProgram << ": " << e.message << '\n' << cli::formatted(_("Подробнее: %1 --help"), {kProgram})
                      << '\n';
            return cli::kUsageError;
        }
        if (options.language && *options.language != cli::currentLanguage())
            cli::setLanguage(*options.language); // given as an abbreviation, --la en
        std::optional<cli::TerminalSafeStream> safeOutput;
        if (textOutput(options))
            safeOutput.emplace(std::cout);
        code = run(options);
    }
    const int status = output.finish(code);
#ifdef __SANITIZE_ADDRESS__
    return status; // the leak check runs at exit
#else
    // The run is done and its output closed: the worker threads and the memory of a batch of thousands
    // go with the process at once, not a destructor at a time.
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}
