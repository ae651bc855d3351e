/*
 * Starts the global pointer at null; the constructor only passes its parent on.
 */
#include "windows/Unit2.h"

TAbout *About = nullptr;

TAbout::TAbout(QWidget *parent) : QWidget(parent) {}
