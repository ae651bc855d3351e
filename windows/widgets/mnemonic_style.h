#pragma once
// Menu mnemonics (the letter after '&' in a caption, reached with Alt) are underlined only while Alt is
// held, as on the desktops the program's users know; the captions read the same otherwise.
class QApplication;

namespace talviro {

// Wraps the application's style so that it underlines mnemonics only while Alt is held, and repaints
// the menus when Alt is pressed or released. Call once, before the first window is built.
void underlineMnemonicsWhileAltIsHeld(QApplication &application);

} // namespace talviro
