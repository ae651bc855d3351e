/*
 * Turns an OpenDocument text into DOCX by running LibreOffice on files in a temporary folder. The
 * bytes are written out, soffice is run and waited for, and the result is read back; each failed
 * step ends in throwUserError() with the caller's failure text and a reason.
 */
#include "windows/report/word_conversion.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "windows/platform/user_error.h"
#include "windows/report/lab_report.h"

namespace talviro {

namespace {
struct WordConversion {
    Q_DECLARE_TR_FUNCTIONS(WordConversion)
};
} // namespace

QString wordConverter()
{
    // Searches the PATH; an empty string means not found.
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The OpenDocument text converted to Word's format by LibreOffice, run headless in a profile of its own.
QByteArray convertedToWord(const QByteArray &odt, const QString &failure)
{
    const QString office = wordConverter();
    if (office.isEmpty())
        throwUserError(failure, WordConversion::tr("для формата DOCX нужен LibreOffice (soffice), он не установлен"));
    // Removed with its contents when the function is left, by return or by exception.
    QTemporaryDir work;
    if (!work.isValid())
        throwUserError(failure, WordConversion::tr("не удалось завести временную папку"));
    QFile source(work.filePath(QStringLiteral("report.odt")));
    if (!source.open(QIODevice::WriteOnly) || source.write(odt) != odt.size())
        throwUserError(failure, WordConversion::tr("не удалось записать временный файл"));
    // Flushes the buffered bytes to disk before soffice opens the file.
    source.close();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With a separate profile, a LibreOffice the user already has open does not take over the
    // request.
    process.start(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                           QStringLiteral("--outdir"), work.path(), source.fileName()});
    // Blocks for up to two minutes; a process that did not start also fails here.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throwUserError(failure, WordConversion::tr("LibreOffice не преобразовал отчёт в DOCX"));
    // soffice keeps the base name, so report.odt gives report.docx.
    QFile converted(work.filePath(QStringLiteral("report.docx")));
    if (!converted.open(QIODevice::ReadOnly))
        throwUserError(failure, WordConversion::tr("LibreOffice не преобразовал отчёт в DOCX"));
    return converted.readAll();
}

} // namespace talviro
