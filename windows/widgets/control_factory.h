#pragma once
// Small helpers that the window constructors share.
#include <QColor>
#include <QString>
#include <initializer_list>

#include "windows/widgets/picture_button.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QWidget;

namespace talviro {

// A menu item without a shortcut; an '&' in the caption marks its Alt mnemonic.
QAction *newAction(QObject *parent, const char *name, const QString &caption);
QMenu *newMenu(QMenuBar *bar, const char *name, const QString &caption);

// A text button with a stock glyph, in the buttons' font (10 pt bold italic) and the
// given text colour; Enter presses it when it has the focus.
QPushButton *newTextButton(QWidget *parent, const char *name, const QString &text, ButtonGlyph glyph,
                           const QColor &color);

// The colour of a control's own text (caption, label, cell texts).
void setTextColor(QWidget *widget, const QColor &color);

// Tab order: each widget after the one before it.
void chainTabOrder(std::initializer_list<QWidget *> widgets);

// Makes a window visible and brings it to the front, without making it modal.
void showInFront(QWidget *window);

} // namespace talviro
