/*
 * Gives plain windows the Enter and Esc keys of a dialog through event filters installed on the
 * window itself. Each filter is a child of its window and is destroyed with it. A key that a
 * filter acts on is consumed by returning true; other events go on to the base class.
 */
#include "windows/widgets/default_button.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace talviro {

namespace {

class DefaultButtonFilter : public QObject {
public:
    DefaultButtonFilter(QWidget *window, QPushButton *button)
        : QObject(window), m_window(window), m_button(button)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The button's state is tested at each key press, so Enter passes on while the button is
        // disabled, hidden or already deleted.
        if (watched == m_window && event->type() == QEvent::KeyPress && m_button && m_button->isEnabled() &&
            m_button->isVisible()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter on the numeric keypad carries KeypadModifier; masking it out lets both Enter
            // keys work, while Ctrl+Enter still fails the test below.
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (enter && modifiers == Qt::NoModifier) {
                m_button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    // Becomes null by itself when the button is destroyed before the window.
    QPointer<QPushButton> m_button;
};

class CloseOnEscapeFilter : public QObject {
public:
    explicit CloseOnEscapeFilter(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_window->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

void installCloseOnEscape(QWidget *window)
{
    window->installEventFilter(new CloseOnEscapeFilter(window));
}

void installDefaultButton(QWidget *window, QPushButton *button)
{
    button->setDefault(true);
    window->installEventFilter(new DefaultButtonFilter(window, button));
}

void pressOnEnter(QPushButton *button)
{
    // QPushButton reacts to Enter and Return only when it is auto-default or default, and outside
    // a QDialog auto-default starts off.
    button->setAutoDefault(true);
}

} // namespace talviro
