#include "windows/platform/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>

namespace talviro {

namespace {

char g_separator = 0; // 0 until first read

class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange)
            g_separator = decimalSeparatorOf(QLocale::system());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

char decimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() > 0x7f)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

char decimalSeparator()
{
    if (g_separator == 0)
        g_separator = decimalSeparatorOf(QLocale::system());
    return g_separator;
}

void watchDecimalSeparator(QCoreApplication *application)
{
    g_separator = decimalSeparatorOf(QLocale::system());
    application->installEventFilter(new LocaleWatcher(application));
}

} // namespace talviro
