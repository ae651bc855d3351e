#pragma once
// The Print command of both working windows: the printer-setup dialog on the printer the two windows
// share, then one page holding a picture of the window's client area.
#include <QRect>
#include <memory>

class QPrinter;
class QWidget;

namespace talviro {

// The printer both working windows share, preset to the system default printer (or, with no printer
// installed, to Qt's PDF output). The window set keeps one, so a choice made with OK in the dialog stays
// for the next print from either window. Asking the print system for its default takes a while: make it
// on the first Print command.
std::unique_ptr<QPrinter> makeSharedPrinter();

// The client area of a top-level window in its own coordinates: the whole window below its menu bar
// (a QMainWindow's menu bar or a QMenuBar that is a direct child, e.g. set with QLayout::setMenuBar).
QRect clientAreaRect(const QWidget *window);

// Prints the client area of window on printer as one page: all controls as drawn now, at the top-left
// corner of the printable area, scaled printer dpi / the window's logical dpi (nominal size on paper, not
// fitted to the page). Throws UserError (Russian message) when the printer is not valid, the
// page cannot be started, or the print system refuses the job.
void printWindow(QPrinter &printer, QWidget *window);

// The whole Print command for window, which is the top-level
// working window (the menu bar is left out of the picture by clientAreaRect):
//  1. runs the printer-setup dialog, a QPrintDialog on printer parented to window with object
//     name "PrinterSetupDialog1", modally;
//  2. Cancel: returns, nothing printed, nothing shown;
//  3. OK: printWindow(printer, window), then shows "AntiError Printer Defence Working!!!  :)" in
//     a plain message box (caption the application title, no icon, one OK), whether printing worked or
//     not; a printing failure is then rethrown as UserError, for the window's error guard.
// Never closes or hides a window.
void runPrintCommand(QWidget *window, QPrinter &printer);

// The text of the box shown after every print attempt (two spaces before ":)").
inline constexpr const char *kPrintMessage = "AntiError Printer Defence Working!!!  :)";

} // namespace talviro
