#pragma once
// The user's decimal separator, as the calculations need it: one character, read from the system
// locale and read again whenever the locale changes. Every call into the core passes the value
// current at that moment; the core itself keeps none.
#include <QLocale>
#include <QObject>

class QCoreApplication;

namespace talviro {

// The separator of a locale: its decimal point when that is a single ASCII character, else a point.
char decimalSeparatorOf(const QLocale &locale);

// A value with a fixed number of decimals and the given separator, as the windows and the report write
// the numbers they compute ("0,00249").
QString fixedText(double value, int decimals, char separator);

// Follows the system locale: reads the separator when made and again on every QEvent::LocaleChange the
// application sees.
class DecimalSeparatorWatch : public QObject {
public:
    explicit DecimalSeparatorWatch(QCoreApplication *application);

    char current() const { return m_separator; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    char m_separator;
};

} // namespace talviro
