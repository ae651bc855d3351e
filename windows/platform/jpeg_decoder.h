#pragma once
// Decoding of JPEG pictures with libjpeg into greyscale images.
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace talviro {

// Decodes a whole JPEG stream held in memory into an 8-bit greyscale image (colour pictures are
// converted to grey by libjpeg). A damaged or truncated stream never ends the program: the result
// is then a null image and *error (when given) holds libjpeg's message.
QImage decodeGreyJpeg(QByteArrayView data, QString *error = nullptr);

} // namespace talviro
