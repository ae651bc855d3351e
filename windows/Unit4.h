/*
 * Declares a widget class and a program-wide pointer to it.
 */
#pragma once
// The Student-table window.
#include <QWidget>

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
};

// Needs exactly one definition in a source file.
extern TForm4 *Form4;
