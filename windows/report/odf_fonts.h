#pragma once
// Qt's OpenDocument writer names the face of every text style "Sans", whatever the document's formats
// say; this puts the face the report is set in back into the text document, with libzip.
#include <QByteArray>
#include <QString>

namespace talviro {

// The OpenDocument text odt with every fo:font-family of its content.xml set to family. Throws
// std::runtime_error when odt is not a zip archive holding content.xml.
QByteArray withFontFamily(const QByteArray &odt, const QString &family);

} // namespace talviro
