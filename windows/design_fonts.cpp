/*
 * Builds the program's sans and serif fonts from a family name and a character height, and
 * registers the Liberation families as substitutes for them.
 */
#include "windows/design_fonts.h"

namespace windows {

namespace {

QFont designFont(const QString &family, int characterHeight, bool bold, bool italic)
{
    QFont font(family);
    // Pixels, not points, so the screen's dpi does not change the height; Qt ignores a height of
    // zero or less.
    font.setPixelSize(characterHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont sansFont(int characterHeight, bool bold, bool italic)
{
    return designFont(QStringLiteral("MS Sans Serif"), characterHeight, bold, italic);
}

QFont serifFont(int characterHeight, bool bold, bool italic)
{
    return designFont(QStringLiteral("Times New Roman"), characterHeight, bold, italic);
}

} // namespace windows
