#include "windows/widgets/window_fonts.h"

namespace talviro {

namespace {

QFont namedFont(const QString &family, int characterHeight, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(characterHeight);
    font.setBold(bold);
    font.setItalic(italic);
    // Liberation Sans and Serif hold every letter the windows show (Latin, Cyrillic, digits), so no
    // other family is ever merged in; not asking for the fallback list saves a font lookup per style.
    font.setStyleStrategy(QFont::NoFontMerging);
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
    return namedFont(QStringLiteral("MS Sans Serif"), characterHeight, bold, italic);
}

QFont serifFont(int characterHeight, bool bold, bool italic)
{
    return namedFont(QStringLiteral("Times New Roman"), characterHeight, bold, italic);
}

} // namespace talviro
