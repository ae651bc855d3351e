/*
 * Declares a bare QWidget subclass and the global pointer through which it is reached.
 */
#pragma once
// The About window.
#include <QWidget>

class TAbout : public QWidget {
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);
};

extern TAbout *About;
