/*
 * Form4 starts out null, and constructing a TForm4 does not set it.
 */
#include "windows/Unit4.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent) : QWidget(parent) {}
