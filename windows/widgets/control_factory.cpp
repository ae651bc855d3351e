/*
 * Builds and adjusts widgets so that window constructors get object names, fonts, colours and key
 * handling in one uniform way.
 */
#include "windows/widgets/control_factory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "windows/widgets/default_button.h"
#include "windows/widgets/picture_button.h"
#include "windows/widgets/window_fonts.h"

namespace talviro {

QAction *newAction(QObject *parent, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu *newMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    // The menu and the action that stands for it in the bar are separate objects, so both get the
    // name.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QPushButton *newTextButton(QWidget *parent, const char *name, const QString &text, ButtonGlyph glyph,
                           const QColor &color)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(sansFont(kHeight10pt, true, true));
    // palette() gives a read-only reference, so a copy is changed and set back. Without a colour
    // group the colour applies to the disabled state too.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, color);
    button->setPalette(palette);
    button->setFocusPolicy(Qt::StrongFocus);
    setButtonGlyph(button, glyph);
    pressOnEnter(button);
    return button;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, edit fields and item views with Text, so both roles are set.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        // For {a, b, c} this links a to b, then b to c; an empty or one-widget list links nothing.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void showInFront(QWidget *window)
{
    if (!window)
        return;
    // Shown first, because a hidden window cannot be activated.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace talviro
