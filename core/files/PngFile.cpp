// SPDX-License-Identifier: MIT
#include "core/files/PngFile.h"

#include "core/files/AtomicFile.h"

#include <QIODevice>

#include <spng.h>

#include <memory>
#include <vector>

namespace PngFile {

namespace {

// A low zlib level and one fixed filter for every row; BandRows rows of pixels are asked for at a
// time, so only one band is held at once; 8 bits per channel.
constexpr int CompressionLevel = 2;
constexpr int RowFilter = SPNG_FILTER_CHOICE_UP;
constexpr int BandRows = 64;
constexpr std::uint8_t BitDepth = 8;

// Returns 0 only when the whole chunk was written; SPNG_IO_ERROR makes the encoder stop and return
// that error.
int writeToDevice(spng_ctx *, void *user, void *data, size_t length)
{
    auto *device = static_cast<QIODevice *>(user);
    const auto size = static_cast<qsizetype>(length);
    // A write that fails is reported by AtomicFile, which checks every write.
    return device->write(static_cast<const char *>(data), size) == size ? 0 : SPNG_IO_ERROR;
}

QString spngReason(int error)
{
    return QString::fromUtf8(spng_strerror(error));
}

// Writes 8-bit truecolor RGB with progressive encoding: the header and options are set, then rows
// are fed one at a time, so the whole picture never has to exist at once.
QString encode(QIODevice &device, QSize size, const PictureBand &band)
{
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(
        spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!context)
        return QStringLiteral("the PNG encoder could not start");
    spng_ctx *png = context.get();
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(size.width());
    header.height = static_cast<std::uint32_t>(size.height());
    header.bit_depth = BitDepth;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    int error = spng_set_png_stream(png, writeToDevice, &device);
    if (error == 0)
        error = spng_set_ihdr(png, &header);
    if (error == 0)
        error = spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, CompressionLevel);
    if (error == 0)
        error = spng_set_option(png, SPNG_FILTER_CHOICE, RowFilter);
    // A null buffer with SPNG_ENCODE_PROGRESSIVE starts the image without pixels; each row then
    // comes through spng_encode_row, and SPNG_ENCODE_FINALIZE has the end of the file written
    // after the last row.
    if (error == 0)
        error = spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG,
                                  SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);

    // Three bytes per pixel, matching the truecolor header.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.width()) * 3);
    // A height of 150 asks for bands at rows 0, 64 and 128, of 64, 64 and 22 rows.
    for (int first = 0; error == 0 && first < size.height(); first += BandRows) {
        const int count = std::min(BandRows, size.height() - first);
        QImage part = band(first, count);
        // A failed band stops the encoding; the context is freed by its unique_ptr.
        if (part.isNull())
            return QStringLiteral("There is not enough memory to make the picture.");
        if (part.format() != QImage::Format_RGB32)
            part = part.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < count && error == 0; ++y) {
            const uchar *from = part.constScanLine(y);
            // Bytes 2, 1 and 0 of each 32-bit pixel are red, green and blue where QRgb is stored
            // little-endian; the fourth byte is dropped.
            for (std::size_t x = 0; x < row.size(); x += 3, from += 4) {
                row[x] = from[2];
                row[x + 1] = from[1];
                row[x + 2] = from[0];
            }
            // After the last row spng_encode_row returns SPNG_EOI, which the check below turns
            // into success.
            error = spng_encode_row(png, row.data(), row.size());
        }
    }
    // The last row ends the image.
    if (error == SPNG_EOI)
        error = 0;
    return error == 0 ? QString() : spngReason(error);
}

// Writes an 8-bit palette PNG: the colour table becomes the palette with alpha dropped, and each
// scan line is handed over as is, so picture must hold one byte per pixel.
QString encodeIndexed(QIODevice &device, const QImage &picture)
{
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(
        spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!context)
        return QStringLiteral("the PNG encoder could not start");
    spng_ctx *png = context.get();
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(picture.width());
    header.height = static_cast<std::uint32_t>(picture.height());
    header.bit_depth = BitDepth;
    header.color_type = SPNG_COLOR_TYPE_INDEXED;
    spng_plte palette{};
    const QList<QRgb> table = picture.colorTable();
    palette.n_entries = static_cast<std::uint32_t>(table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        palette.entries[i].red = static_cast<std::uint8_t>(qRed(table[i]));
        palette.entries[i].green = static_cast<std::uint8_t>(qGreen(table[i]));
        palette.entries[i].blue = static_cast<std::uint8_t>(qBlue(table[i]));
    }
    int error = spng_set_png_stream(png, writeToDevice, &device);
    if (error == 0)
        error = spng_set_ihdr(png, &header);
    if (error == 0)
        error = spng_set_plte(png, &palette);
    if (error == 0)
        error = spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, CompressionLevel);
    if (error == 0)
        error = spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG,
                                  SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    for (int y = 0; error == 0 && y < picture.height(); ++y)
        error = spng_encode_row(png, picture.constScanLine(y),
                                static_cast<std::size_t>(picture.width()));
    if (error == SPNG_EOI)
        error = 0;
    return error == 0 ? QString() : spngReason(error);
}

FileResult encodeInto(QIODevice &device, QSize size, const PictureBand &band,
                      const QString &fileName)
{
    const QString reason = encode(device, size, band);
    // An empty reason means success and gives an empty FileResult.
    return reason.isEmpty() ? FileResult() : FileResult::failure(fileName, reason);
}

} // namespace

FileResult write(QSize size, const PictureBand &band, const QString &fileName)
{
    // AtomicFile::write calls the fill with its device; band is asked for rows during that call.
    return AtomicFile::write(
        fileName, [&](QIODevice &device) { return encodeInto(device, size, band, fileName); });
}

AtomicFile::Fill content(const QImage &picture, const QString &fileName)
{
    // Bands are views of the picture, which they take as 32-bit pixels.
    const QImage pixels = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // The conversion happens once above, and the returned fill holds the converted picture and the
    // file name by value, so it can run after this call returns.
    return [pixels, fileName](QIODevice &device) {
        return encodeInto(device, pixels.size(), bandsOf(pixels), fileName);
    };
}

FileResult writeIndexed(const QImage &picture, const QString &fileName)
{
    // As write does, but for the indexed encoder and with no bands: the picture is encoded
    // straight from its scan lines.
    return AtomicFile::write(fileName, [&](QIODevice &device) {
        const QString reason = encodeIndexed(device, picture);
        return reason.isEmpty() ? FileResult() : FileResult::failure(fileName, reason);
    });
}

} // namespace PngFile
