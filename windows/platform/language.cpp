/*
 * Chooses the interface language and loads its catalogues. systemLanguage and languageOfList turn
 * the user's preferences into a Language, and installTranslations records the choice in
 * process-wide state that currentLanguage reads. That state has no locking.
 */
#include "windows/platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "sheets/department_profile.h"

namespace talviro {

namespace {

Language installedLanguage = Language::Russian;
bool installed = false;

// The language an entry of a language list asks for, or nothing when it names none.
std::optional<Language> languageOfEntry(const QString &entry)
{
    const std::optional<sheets::InterfaceLanguage> asked =
        sheets::interfaceLanguageOf(entry.trimmed().toStdString());
    if (!asked)
        return std::nullopt;
    // Anything recognised other than English counts as Russian.
    return *asked == sheets::InterfaceLanguage::English ? Language::English : Language::Russian;
}

void install(QCoreApplication &application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    // A catalogue that cannot be loaded is dropped without a message, and its texts stay as
    // written in the sources.
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

std::optional<Language> languageNamed(const QString &name)
{
    if (name.compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0)
        return Language::Russian;
    if (name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        return Language::English;
    return std::nullopt;
}

Language languageOfList(const QStringList &languages)
{
    for (const QString &entry : languages)
        if (const std::optional<Language> asked = languageOfEntry(entry))
            return *asked;
    return Language::Russian;
}

Language systemLanguage()
{
    const QString list = qEnvironmentVariable("LANGUAGE");
    const QStringList entries = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // languageOfList answers Russian both when Russian is asked for and when nothing is named, so
    // this loop first checks that some entry names a language. "C:en_US" gives English; "C" alone
    // falls through to the system locale.
    for (const QString &entry : entries)
        if (languageOfEntry(entry))
            return languageOfList(entries);
    return languageOfList(QLocale::system().uiLanguages());
}

void installTranslations(QCoreApplication &application, Language language)
{
    if (installed)
        return;
    // Set before loading, so a catalogue that failed to load is not tried again by a later call.
    installed = true;
    installedLanguage = language;
    // Qt searches the translator installed last first, so the program's own catalogue goes in
    // after Qt's.
    if (language == Language::Russian) {
        // Qt's texts are English at source: Russian needs its catalogue, English none.
        install(application, QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The Russian catalogue holds only the plural forms of the texts with a count.
        install(application, QStringLiteral("talviro_ru"), QStringLiteral(":/i18n"));
    } else {
        install(application, QStringLiteral("talviro_en"), QStringLiteral(":/i18n"));
    }
}

Language currentLanguage()
{
    return installedLanguage;
}

} // namespace talviro
