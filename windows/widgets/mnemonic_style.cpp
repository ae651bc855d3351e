#include "windows/widgets/mnemonic_style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

namespace talviro {

namespace {

class MnemonicStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    bool altHeld() const { return m_altHeld; }
    void setAltHeld(bool held)
    {
        if (held == m_altHeld)
            return;
        m_altHeld = held;
        // Only menus show mnemonics; they are repainted with or without the underlines.
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->isVisible() && (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget)))
                widget->update();
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return m_altHeld && QProxyStyle::styleHint(hint, option, widget, returnData);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    bool m_altHeld = false;
};

// Follows the Alt key through the whole application: its own press and release, the modifiers of every
// other key, and the application losing the keyboard (a release that never reaches it).
class AltWatch : public QObject {
public:
    AltWatch(MnemonicStyle *style, QObject *parent) : QObject(parent), m_style(style) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (m_style) {
                const auto *key = static_cast<QKeyEvent *>(event);
                m_style->setAltHeld(key->key() == Qt::Key_Alt ? event->type() == QEvent::KeyPress
                                                              : bool(key->modifiers() & Qt::AltModifier));
            }
            break;
        case QEvent::ApplicationDeactivate:
            if (m_style)
                m_style->setAltHeld(false);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<MnemonicStyle> m_style;
};

} // namespace

void underlineMnemonicsWhileAltIsHeld(QApplication &application)
{
    auto *style = new MnemonicStyle(); // wraps the style the application would use
    QApplication::setStyle(style);     // the application takes it over
    application.installEventFilter(new AltWatch(style, &application));
}

} // namespace talviro
