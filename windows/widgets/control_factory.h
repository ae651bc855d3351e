#pragma once
// Small helpers that the window constructors share.
#include <QColor>
#include <QString>
#include <initializer_list>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QWidget;

namespace talviro {

class SheetModel;

// A menu item without accelerator mark or shortcut.
QAction *newAction(QObject *parent, const char *name, const QString &caption);
QMenu *newMenu(QMenuBar *bar, const char *name, const QString &caption);

// A text button with the stock glyph of its kind, in the buttons' font (10 pt bold italic) and the
// given text colour; Enter presses it when it has the focus.
QPushButton *newTextButton(QWidget *parent, const char *name, const QString &text, const char *kind,
                           const QColor &color);

// The colour of a control's own text (caption, label, cell texts).
void setTextColor(QWidget *widget, const QColor &color);

// Tab order: each widget after the one before it.
void chainTabOrder(std::initializer_list<QWidget *> widgets);

// Makes a window visible and brings it to the front, without making it modal.
void showInFront(QWidget *window);

// Repaints a grid when it leaves scope, whether the code in between returned or threw.
class RepaintAfter {
public:
    explicit RepaintAfter(SheetModel *model) : m_model(model) {}
    ~RepaintAfter();
    RepaintAfter(const RepaintAfter &) = delete;
    RepaintAfter &operator=(const RepaintAfter &) = delete;

private:
    SheetModel *m_model;
};

} // namespace talviro
