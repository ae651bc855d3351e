#pragma once
// The language talviro-calc speaks, and its texts through gettext (text domain "talviro-calc").
// Russian is the source language: a text is written in the code in Russian and looked up in the
// English catalogue when English is chosen; the Russian catalogue carries only the Russian plural forms.
// Until setLanguage() is called every text is its Russian source, plural forms included.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

enum class Language { Russian, English };

// "ru" or "en", the values of --lang.
std::optional<Language> languageNamed(std::string_view code);

// The language of the environment: the first of LANGUAGE (its first entry that names a language),
// LC_ALL, LC_MESSAGES and LANG that names a language decides, English when it is English; Russian
// otherwise, also for "C" and "C.UTF-8".
Language systemLanguage();

// Chooses the language of every text from now on and binds the catalogues: those of the build tree when
// the program runs from it (<build>/locale beside <build>/cli), else <prefix>/share/locale. Called once,
// before any thread is started: it sets LANGUAGE and, when it is "C", the LC_MESSAGES locale.
void setLanguage(Language language);
Language currentLanguage();

// The text in the current language.
const char *tr(const char *text);
// The form of a counted text for n, "%n" in it replaced by n. The Russian source gives the forms for 1, 2
// and 5 ("%n работа", "%n работы", "%n работ"); gettext knows the first and the last as msgid and
// msgid_plural, and each catalogue has all the forms of its language. Without a catalogue the Russian
// forms are chosen here.
std::string trn(const char *one, const char *few, const char *many, unsigned long long n);

// The pattern with %1 … %9 replaced by the arguments, in one pass (an argument's own "%2" stays).
std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace cli

// The markers xgettext looks for: _() translates now, N_() only marks a text translated where it is used.
#define _(text) ::cli::tr(text)
#define N_(text) text
