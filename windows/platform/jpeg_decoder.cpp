/*
 * Decodes a JPEG in memory to grey by driving libjpeg, whose errors come back as a longjmp instead
 * of ending the process. decodeGreyJpeg owns the image and the error manager; decodeInto works on
 * them through pointers, so both outlive the jump.
 */
#include "windows/platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace talviro {
namespace {

// libjpeg's default error handler ends the process; ours jumps back to the decoder instead.
struct ErrorManager {
    // Must stay the first member: onJpegError casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg expects its error_exit never to return. The text is formatted before the jump, while
// info still holds the error's details.
extern "C" void onJpegError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

extern "C" void onJpegMessage(j_common_ptr, int) {}

// Only plain C state lives between setjmp and the jumps back to it, so no destructor is skipped.
// Fills *image, which the caller owns. Returns false with manager->message set on failure.
bool decodeInto(const unsigned char *bytes, unsigned long size, QImage *image, ErrorManager *manager)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&manager->base);
    manager->base.error_exit = onJpegError;
    manager->base.emit_message = onJpegMessage;
    manager->message[0] = '\0';
    // Set before jpeg_create_decompress, which can itself raise an error. Destroying info is valid
    // even then, because it was zero-initialised.
    if (setjmp(manager->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Belongs between reading the header, which sets the default colour space, and starting
    // decompression, which uses it.
    info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&info);
    // One component per pixel means that a decoded row is output_width bytes and fits a Grayscale8
    // scan line.
    if (info.output_components != 1 || info.output_width == 0 || info.output_height == 0) {
        std::snprintf(manager->message, sizeof manager->message, "unexpected JPEG output format");
        jpeg_destroy_decompress(&info);
        return false;
    }
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_Grayscale8);
    if (image->isNull()) {
        std::snprintf(manager->message, sizeof manager->message, "out of memory");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // jpeg_read_scanlines advances output_scanline, which serves as both loop counter and row
    // index.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeGreyJpeg(QByteArrayView data, QString *error)
{
    QImage image;
    ErrorManager manager{};
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("empty JPEG data");
        return {};
    }
    if (!decodeInto(reinterpret_cast<const unsigned char *>(data.data()),
                    static_cast<unsigned long>(data.size()), &image, &manager)) {
        if (error)
            *error = QString::fromLocal8Bit(manager.message);
        // Returns a fresh null image, because image may already hold some decoded rows.
        return {};
    }
    return image;
}

} // namespace talviro
