/*
 * Swaps the face names inside an OpenDocument file held in memory. The bytes go to a temporary
 * file because libzip is given the archive by path; content.xml is read whole, changed as text and
 * queued as the entry's new data, and the rewritten archive is read back. Each failure between
 * opening and closing the archive discards it before fail() throws, so no handle stays open.
 */
#include "windows/report/odf_fonts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

#include <zip.h>

namespace talviro {

namespace {

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(what);
}

} // namespace

QByteArray withFontFamily(const QByteArray &odt, const QString &family)
{
    // libzip rewrites an archive on disk; a folder of our own holds it meanwhile.
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("report.odt"));
    {
        // The inner block ends the QFile, which flushes and closes it before libzip opens the same
        // path.
        QFile file(path);
        if (!work.isValid() || !file.open(QIODevice::WriteOnly) || file.write(odt) != odt.size())
            fail("the temporary file cannot be written");
    }
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), 0, &error);
    if (!archive)
        fail("not a zip archive");
    const zip_int64_t index = zip_name_locate(archive, "content.xml", 0);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        zip_discard(archive);
        fail("no content.xml");
    }
    QByteArray content(static_cast<qsizetype>(stat.size), '\0');
    zip_file_t *entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    const bool read = entry && zip_fread(entry, content.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    if (entry)
        zip_fclose(entry);
    if (!read) {
        zip_discard(archive);
        fail("content.xml does not read");
    }
    QString text = QString::fromUtf8(content);
    text.replace(QRegularExpression(QStringLiteral("fo:font-family=\"[^\"]*\"")),
                 QStringLiteral("fo:font-family=\"%1\"").arg(family.toHtmlEscaped()));
    const QByteArray changed = text.toUtf8();
    // The trailing 0 leaves the buffer with us: libzip reads it when zip_close writes the archive,
    // so changed must live until then.
    zip_source_t *replacement =
        zip_source_buffer(archive, changed.constData(), static_cast<zip_uint64_t>(changed.size()), 0);
    if (!replacement || zip_file_replace(archive, static_cast<zip_uint64_t>(index), replacement, 0) != 0) {
        // A successful replacement takes over the source; only after a failure is it still ours to
        // free.
        zip_source_free(replacement);
        zip_discard(archive);
        fail("content.xml cannot be replaced");
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        fail("the archive cannot be written");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("the new archive does not read");
    return file.readAll();
}

} // namespace talviro
