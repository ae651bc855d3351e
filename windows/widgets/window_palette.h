#pragma once
// The windows' colours. The windows set some colours of their own (blue group titles, black grid
// texts, the cream summary group) and are laid out for a light desktop, so they bring a light palette
// of their own and do not take the desktop's: under a dark theme they look as under a light one.
#include <QPalette>

namespace talviro {

// Light button-face windows, white cells with black text, blue highlight with white text.
QPalette windowPalette();

} // namespace talviro
