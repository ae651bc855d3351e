/*
 * Takes the decimal separator from the system locale, follows locale changes and formats numbers
 * with a given separator.
 */
#include "windows/platform/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>

namespace talviro {

char decimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    // The result is a single ASCII char, so a longer or non-ASCII decimal point falls back to '.'.
    if (point.size() != 1 || point.at(0).unicode() > 0x7f)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

QString fixedText(double value, int decimals, char separator)
{
    // QString::number ignores the locale: 2.5 with two decimals gives "2.50", then "2,50" for a
    // comma.
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(separator));
    return text;
}

DecimalSeparatorWatch::DecimalSeparatorWatch(QCoreApplication *application)
    : QObject(application), m_separator(decimalSeparatorOf(QLocale::system()))
{
    application->installEventFilter(this);
}

bool DecimalSeparatorWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        m_separator = decimalSeparatorOf(QLocale::system());
    return QObject::eventFilter(watched, event);
}

} // namespace talviro
