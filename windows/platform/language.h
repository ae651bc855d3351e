#pragma once
// The language of the windows: Russian (the texts as written in the sources) or English (the
// translations of talviro_en). The program takes --lang first, then the department profile's
// [interface] language, then the user's desktop.
#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace talviro {

enum class Language { Russian, English };

// "ru" or "en" (any letter case); nothing for another text.
std::optional<Language> languageNamed(const QString &name);

// The language a list of the user's languages asks for, first to last ("en_US", "ru-RU", "C"): English
// when the first entry that names a language names English, Russian otherwise (also when none does:
// "C" and "POSIX" name none).
Language languageOfList(const QStringList &languages);

// The desktop's choice: $LANGUAGE (a list split at ':') when it names a language, else the system
// locale's interface languages (LC_ALL, LC_MESSAGES, LANG).
Language systemLanguage();

// Installs the translations of language into the application: the program's own catalogue and Qt's
// (dialog buttons, the file dialog; none for English, Qt's own language). Installed once, before the
// first window is built; later calls change nothing.
void installTranslations(QCoreApplication &application, Language language);

// The language installed, Russian before installTranslations. The help viewer and the report ask it.
Language currentLanguage();

} // namespace talviro
