#pragma once
// The editable report in Word's format: the OpenDocument text converted by LibreOffice (wordConverter()
// in lab_report.h tells whether it is installed).
#include <QByteArray>
#include <QString>

namespace talviro {

// UserError with failure and the reason when LibreOffice is missing or does not convert.
QByteArray convertedToWord(const QByteArray &odt, const QString &failure);

} // namespace talviro
