#include "windows/platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace talviro {

namespace {

Language installedLanguage = Language::Russian;
bool installed = false;

// Whether an entry of a language list names a language at all: "C", "POSIX" and empty entries do not.
bool namesLanguage(const QString &entry)
{
    return !entry.isEmpty() && entry.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0 &&
           !entry.startsWith(QLatin1String("C."), Qt::CaseInsensitive) &&
           entry.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) != 0;
}

bool isEnglish(const QString &entry)
{
    return entry.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
           entry.startsWith(QLatin1String("en_"), Qt::CaseInsensitive) ||
           entry.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
           entry.startsWith(QLatin1String("en."), Qt::CaseInsensitive) ||
           entry.startsWith(QLatin1String("en@"), Qt::CaseInsensitive);
}

void install(QCoreApplication &application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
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
    for (const QString &entry : languages) {
        const QString trimmedEntry = entry.trimmed();
        if (namesLanguage(trimmedEntry))
            return isEnglish(trimmedEntry) ? Language::English : Language::Russian;
    }
    return Language::Russian;
}

Language systemLanguage()
{
    const QString list = qEnvironmentVariable("LANGUAGE");
    const QStringList entries = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : entries)
        if (namesLanguage(entry.trimmed()))
            return languageOfList(entries);
    return languageOfList(QLocale::system().uiLanguages());
}

void installTranslations(QCoreApplication &application, Language language)
{
    if (installed)
        return;
    installed = true;
    installedLanguage = language;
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
