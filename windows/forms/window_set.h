#pragma once
// The program's four windows, created once in the order Form1, About, Form3, Form4 and living until
// the program ends. Form1 is the main window: closing it ends the program whatever else is open;
// closing any other window only hides it.
class QApplication;

namespace talviro {

// What the program sets up before its first window: Qt's own Russian texts (dialog buttons and
// dialogs), the design fonts and the decimal separator that follows the locale.
void prepareApplication(QApplication &application);

// Creates the four windows, each running its creation handler. Shows none of them; the caller ends
// the program when the main window reports that it was closed (talviro::MeasurementWindow::closed).
void createWindowSet();

// Destroys the four windows in the reverse order and clears the instances.
void destroyWindowSet();

} // namespace talviro
