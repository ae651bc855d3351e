#pragma once
// The user's decimal separator, as the calculations need it: one character, read from the system
// locale and read again whenever the locale changes. Every call into the core passes the value
// current at that moment; the core itself keeps none.
#include <QLocale>

class QCoreApplication;

namespace talviro {

// The separator of a locale: its decimal point when that is a single ASCII character, else a point.
char decimalSeparatorOf(const QLocale &locale);

// The current separator of the system locale.
char decimalSeparator();

// Reads the separator now and again on every QEvent::LocaleChange the application sees.
void watchDecimalSeparator(QCoreApplication *application);

} // namespace talviro
