// Тальвиро: start-up. Builds the window set, shows the measurement window and runs the event loop
// until the measurement window is closed; `--report OUT.pdf DOCUMENT` writes a document's lab report
// instead, without a window, `--check-sheet OUT.pdf PATH...` a group's check sheet and `--reports OUTDIR
// PATH...` every student's report.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>

#include "windows/forms/window_set.h"
#include "windows/platform/core_text.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/error_box.h"
#include "windows/platform/language.h"
#include "windows/session/check_sheet_command.h"
#include "windows/session/department_profile_file.h"
#include "windows/session/feature_module.h"
#include "windows/session/recovery_keeper.h"
#include "windows/session/report_command.h"

namespace {

QString translated(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

// A message on standard error, after the program's name.
void complain(const QString &message)
{
    std::fprintf(stderr, "talviro: %s\n", qUtf8Printable(message));
}

// The last line of defence: every handler already runs inside runHandler, and an error that escapes
// any other event handling is reported the same way instead of crossing the event loop.
class TalviroApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            talviro::reportCurrentException();
            return false;
        }
    }
};

bool isLanguageName(const char *text)
{
    return talviro::languageNamed(QString::fromLocal8Bit(text)).has_value();
}

// The value of --lang, read before the application's texts are made (the last one given counts).
std::optional<QString> languageArgument(int argc, char *argv[])
{
    std::optional<QString> value;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            break;
        if (std::strcmp(argument, "--lang") == 0 && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[++i]);
        else if (std::strncmp(argument, "--lang=", 7) == 0)
            value = QString::fromLocal8Bit(argument + 7);
    }
    return value;
}

// The windows' language: --lang, else the department profile's, else the desktop's. A --lang of
// another name is refused once the command line is parsed; until then the desktop's stands.
talviro::Language chosenLanguage(const std::optional<QString> &argument)
{
    if (argument)
        if (const std::optional<talviro::Language> named = talviro::languageNamed(*argument))
            return *named;
    if (!argument) {
        const talviro::LoadedProfile loaded = talviro::loadDepartmentProfile();
        if (loaded.failure.isEmpty()) {
            if (loaded.profile.language == sheets::InterfaceLanguage::English)
                return talviro::Language::English;
            if (loaded.profile.language == sheets::InterfaceLanguage::Russian)
                return talviro::Language::Russian;
        }
    }
    return talviro::systemLanguage();
}

// Only a document alone (or nothing) opens the windows: every option but --lang is a job without them
// (a report, the help text, the version) or bad usage, and so are two documents. For those the program draws
// offscreen unless a platform is chosen, so they work, and their messages reach the terminal, without a
// display.
void drawOffscreenWithoutWindows(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    int documents = 0;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0) {
            documents += argc - i - 1;
            break;
        }
        // --lang ru|en goes with the windows too; another value is bad usage, told without them.
        if (std::strcmp(argument, "--lang") == 0 && i + 1 < argc && isLanguageName(argv[i + 1])) {
            ++i;
            continue;
        }
        if (std::strncmp(argument, "--lang=", 7) == 0 && isLanguageName(argument + 7))
            continue;
        if (argument[0] == '-' && argument[1] != '\0') {
            documents = 2;
            break;
        }
        ++documents;
    }
    if (documents > 1)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int writeReport(const QString &reportPath, const QStringList &documents, std::optional<char> separator)
{
    if (documents.isEmpty()) {
        complain(translated(QT_TRANSLATE_NOOP(
            "CommandLine", "для --report нужна таблица измерений (talviro --report ОТЧЁТ.pdf ТАБЛИЦА)")));
        return 2;
    }
    QString failure;
    try {
        const talviro::LoadedProfile profile = talviro::loadDepartmentProfile();
        for (const QString &message : {profile.failure, profile.notice})
            if (!message.isEmpty())
                std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        const std::unique_ptr<talviro::FeatureModule> features = talviro::loadFeatureModule();
        QStringList notes;
        failure = talviro::writeReportOf(documents.first(), reportPath, *features,
                                         separator.value_or(talviro::decimalSeparatorOf(QLocale::system())),
                                         profile.profile, separator, &notes);
        for (const QString &note : notes)
            std::fprintf(stderr, "%s\n", qUtf8Printable(note));
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", qUtf8Printable(failure));
    return 1;
}

// The profile --profile names, else the seat's; false, with the message written, when it does not read.
bool profileFor(const QString &path, sheets::DepartmentProfile &profile)
{
    if (path.isEmpty()) {
        const talviro::LoadedProfile loaded = talviro::loadDepartmentProfile();
        if (!loaded.failure.isEmpty()) {
            std::fprintf(stderr, "talviro: %s\n", qUtf8Printable(loaded.failure));
            return false;
        }
        profile = loaded.profile;
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(translated(QT_TRANSLATE_NOOP("CommandLine", "профиль кафедры %1: %2"))
                     .arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(sheets::kMaxProfileBytes) + 1);
    try {
        profile = sheets::readDepartmentProfile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const sheets::ProfileError &error) {
        std::fprintf(stderr, "talviro: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "профиль кафедры %1: %2")
                                        .arg(path, talviro::coreText(error.text()))));
        return false;
    }
    return true;
}

int writeGroupOutput(bool sheet, const QString &out, const QStringList &paths, const QString &profilePath)
{
    if (paths.isEmpty()) {
        complain(sheet ? translated(QT_TRANSLATE_NOOP("CommandLine",
                                                      "для --check-sheet нужны работы (talviro --check-sheet "
                                                      "ВЕДОМОСТЬ.pdf ПАПКА...)"))
                       : translated(QT_TRANSLATE_NOOP("CommandLine",
                                                      "для --reports нужны работы (talviro --reports "
                                                      "ПАПКА_ОТЧЁТОВ ПАПКА...)")));
        return 2;
    }
    sheets::DepartmentProfile profile;
    if (!profileFor(profilePath, profile))
        return 2;
    try {
        const std::unique_ptr<talviro::FeatureModule> features = talviro::loadFeatureModule();
        const char sep = talviro::decimalSeparatorOf(QLocale::system());
        if (sheet) {
            const QString failure = features->writeCheckSheetOf(paths, out, sep, profile, talviro::currentLanguage());
            if (failure.isEmpty())
                return 0;
            std::fprintf(stderr, "talviro: %s\n", qUtf8Printable(failure));
            return 1;
        }
        bool failed = false;
        const QStringList problems = features->writeReportsOf(paths, out, sep, profile, talviro::currentLanguage(), failed);
        for (const QString &problem : problems)
            std::fprintf(stderr, "talviro: %s\n", qUtf8Printable(problem));
        return problems.isEmpty() ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "talviro: %s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    drawOffscreenWithoutWindows(argc, argv);
    TalviroApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TALVIRO_VERSION));
    const std::optional<QString> languageValue = languageArgument(argc, argv);
    // The language first: the option texts of --help are in it, and so are Qt's own.
    talviro::prepareApplication(application, chosenLanguage(languageValue));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Тальвиро: коэффициент трения ленты конвейера о барабан и статистическая обработка."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Показать эту справку."));
    // -V as talviro-calc has it (and as most tools do, -v being "verbose" there).
    const QCommandLineOption version(
        {QStringLiteral("V"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Показать версию программы."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption report(
        QStringLiteral("report"),
        QCoreApplication::translate("CommandLine", "Записать отчёт о работе DOCUMENT в файл PDF (или ODT, "
                                                   "DOCX — по расширению OUT), не показывая окон."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(report);
    const QCommandLineOption checkSheet(
        QStringLiteral("check-sheet"),
        QCoreApplication::translate(
            "CommandLine",
            "Проверить работы группы (документы или папки PATH) и записать ведомость в файл PDF."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(checkSheet);
    const QCommandLineOption reports(
        QStringLiteral("reports"),
        QCoreApplication::translate(
            "CommandLine",
            "Записать отчёт каждой работы группы (PATH) в папку OUTDIR, по имени студента и группе."),
        QStringLiteral("OUTDIR"));
    parser.addOption(reports);
    const QCommandLineOption profileOption(
        QStringLiteral("profile"),
        QCoreApplication::translate(
            "CommandLine", "Профиль кафедры для --check-sheet и --reports (иначе профиль рабочего места)."),
        QStringLiteral("PROFILE"));
    parser.addOption(profileOption);
    const QCommandLineOption separator(
        QStringLiteral("decimal-separator"),
        QCoreApplication::translate(
            "CommandLine",
            "С --report: десятичный разделитель (один символ), с которым читаются числа документа и "
            "пишутся числа отчёта; иначе числа документа читаются с его разделителем, а отчёта "
            "пишутся с разделителем локали."),
        QStringLiteral("C"));
    parser.addOption(separator);
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        QCoreApplication::translate(
            "CommandLine",
            "Язык окон: ru (русский) или en (английский); иначе язык из профиля кафедры или системы."),
        QStringLiteral("LANG"));
    parser.addOption(languageOption);
    parser.addPositionalArgument(
        QStringLiteral("DOCUMENT"),
        QCoreApplication::translate("CommandLine", "Таблица измерений (.csv), которую открыть при запуске."),
        QStringLiteral("[DOCUMENT]"));
    // Bad usage ends with status 2, as talviro-calc's does (QCommandLineParser::process would give 1).
    if (!parser.parse(QCoreApplication::arguments())) {
        complain(parser.errorText());
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(translated(QT_TRANSLATE_NOOP("CommandLine", "Подробнее: talviro --help"))));
        return 2;
    }
    if (parser.isSet(languageOption) && !talviro::languageNamed(parser.value(languageOption))) {
        complain(translated(QT_TRANSLATE_NOOP("CommandLine", "--lang задаётся как ru или en, а не «%1»"))
                     .arg(parser.value(languageOption)));
        return 2;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.isSet(checkSheet) || parser.isSet(reports)) {
        if (parser.isSet(checkSheet) && parser.isSet(reports)) {
            complain(translated(
                QT_TRANSLATE_NOOP("CommandLine", "--check-sheet и --reports задаются по отдельности")));
            return 2;
        }
        if (parser.isSet(separator)) {
            complain(translated(QT_TRANSLATE_NOOP("CommandLine",
                                                  "--decimal-separator задаётся только вместе с --report: "
                                                  "работы группы читаются каждая со своим разделителем")));
            return 2;
        }
        const bool sheet = parser.isSet(checkSheet);
        return writeGroupOutput(sheet, parser.value(sheet ? checkSheet : reports), parser.positionalArguments(),
                                parser.value(profileOption));
    }
    if (parser.isSet(profileOption)) {
        complain(translated(QT_TRANSLATE_NOOP(
            "CommandLine", "ключ --profile задаётся только с --check-sheet или --reports")));
        return 2;
    }
    if (parser.positionalArguments().size() > 1) {
        complain(translated(QT_TRANSLATE_NOOP("CommandLine", "можно открыть только одну таблицу измерений")));
        return 2;
    }
    std::optional<char> forcedSeparator;
    if (parser.isSet(separator)) {
        const QByteArray value = parser.value(separator).toUtf8();
        if (!parser.isSet(report) || value.size() != 1 || parser.values(separator).size() > 1) {
            complain(translated(QT_TRANSLATE_NOOP(
                "CommandLine",
                "--decimal-separator задаётся один раз, одним символом и только вместе с --report")));
            return 2;
        }
        forcedSeparator = value[0];
    }
    if (parser.isSet(report))
        return writeReport(parser.value(report), parser.positionalArguments(), forcedSeparator);

    talviro::WindowSet windows;
    // Closing the main window ends the program, whatever other window is open.
    QObject::connect(&windows, &talviro::WindowSet::finished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.show();
    // The department profile and the recovery copy are set up by the first turn of the event loop, once
    // the window is on its way to the screen: nothing can be typed before that. A document named on the
    // command line opens after them, so a restored copy is asked about first.
    const QStringList documents = parser.positionalArguments();
    QTimer::singleShot(0, &windows, [&windows, documents] {
        windows.readDepartmentProfile();
        windows.startRecovery(talviro::RecoveryKeeper::defaultFolder());
        if (!documents.isEmpty())
            windows.openDocument(documents.first());
    });

    const int status = QApplication::exec();
    windows.finish();
    return status;
}
