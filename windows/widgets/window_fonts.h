#pragma once
// The windows' fonts. The windows are laid out for two Windows families; we request them by name and
// map them to their metric twins, so every text keeps the width it was laid out for.
#include <QFont>

namespace talviro {

// Maps "MS Sans Serif" to Liberation Sans and "Times New Roman" to Liberation Serif. Call once,
// before the first window is built.
void installFontSubstitutions();

// A window font by its character height in pixels at 96 dpi (8 pt is 11 pixels, 10 pt is 13).
// Pixel sizes are device-independent: Qt scales them with the screen.
QFont sansFont(int characterHeight, bool bold = false, bool italic = false);
QFont serifFont(int characterHeight, bool bold = false, bool italic = false);

inline constexpr int kHeight8pt = 11;
inline constexpr int kHeight10pt = 13;

} // namespace talviro
