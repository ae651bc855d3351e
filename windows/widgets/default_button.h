#pragma once
// Default buttons outside dialogs. Qt presses a default button only in a QDialog, so a window gets
// its own: Enter or Return that no control of the window uses (the control ignores the key, so it
// travels up to the window) clicks the window's default button. Controls that use Enter themselves
// (a focused button, the measurement grid) accept the key and it never arrives here.
class QPushButton;
class QWidget;

namespace talviro {

void installDefaultButton(QWidget *window, QPushButton *button);

// Esc that no control of the window uses (an open list, a field editor take it first) closes the window,
// as it closes a dialog.
void installCloseOnEscape(QWidget *window);

// Makes a button press itself on Enter and Return when it has the focus, as every button of the
// program does (Space presses every button anyway).
void pressOnEnter(QPushButton *button);

} // namespace talviro
