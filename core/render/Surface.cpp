// SPDX-License-Identifier: MIT
#include "core/render/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Every surface image uses this 32-bit format, so a pixel is 4 bytes and lines can be copied with
// memcpy.
constexpr QImage::Format SurfaceFormat = QImage::Format_RGB32;
// The tile size the line-by-line grid drawing is tuned for.
constexpr int FastTileSize = 16;
// Large images live in memory the system may back with 2 MB pages: a full
// canvas (32 MB) then takes sixteen page faults instead of eight thousand,
// which is most of the time a full load spends outside the drawing itself.
constexpr std::size_t HugePage = std::size_t(2) << 20;

// Makes an image of the size without filling it; under 4 MB it is an ordinary QImage, larger ones
// go in memory aligned to 2 MB and advised for huge pages.
QImage newImage(QSize size)
{
    // Negative sizes count as zero bytes, which takes the ordinary path.
    const std::size_t bytes =
        std::size_t(std::max(size.width(), 0)) * 4 * std::max(size.height(), 0);
    if (bytes < 2 * HugePage)
        return QImage(size, SurfaceFormat);
    // aligned_alloc wants a size that is a multiple of the alignment, so bytes are rounded up: a
    // 4096 x 2048 canvas is exactly 32 MiB, sixteen 2 MiB pages.
    const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void *memory = std::aligned_alloc(HugePage, rounded);
    // When that memory is not given, the ordinary allocation is used instead.
    if (memory == nullptr)
        return QImage(size, SurfaceFormat);
    madvise(memory, rounded, MADV_HUGEPAGE);
    // The image wraps the memory without copying it, and Qt calls free on it when the last image
    // sharing it is destroyed.
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), size.width() * 4,
                  SurfaceFormat, std::free, memory);
}

// Lines of a grid of 16 x 16 tiles as they appear on a surface of the given
// width: written line by line, so a picture fills at memory speed.
namespace GridLines {

// What draw reads: the sheet in the pixel format being written, its tiles per row, the row-major
// tile numbers and the grid's width in cells.
struct Grid
{
    // In the format of the lines drawn.
    const QImage &sheet;
    int sheetColumns;
    const std::uint8_t *cells;
    int columns;
};

#if defined(__SSE2__)
// A picture far larger than the caches is written past them: the stores
// then need no read of the lines they replace, which brings a full canvas
// close to the speed of filling it. Smaller pictures stay in the caches,
// where the view reads them next.
constexpr qsizetype StreamedBytes = qsizetype(8) << 20;

bool streams(const uchar *to, qsizetype stride, qsizetype bytes)
{
    // Streamed stores need 16-byte-aligned addresses; with an aligned start, a stride that is a
    // multiple of 16 and tile lines of 64 bytes, every store lands aligned.
    return bytes >= StreamedBytes && reinterpret_cast<std::uintptr_t>(to) % 16 == 0 &&
           stride % 16 == 0;
}

// The same lines as the memcpy loop in draw, with each 64-byte tile line moved as four 16-byte
// loads from the sheet, which need no alignment, and four streamed stores.
void drawStreamed(uchar *to, qsizetype stride, const Grid &grid, const uchar *const *tileOrigins,
                  int wholeColumns, int partColumnBytes, int firstLine, int lastLine)
{
    constexpr int TileLineBytes = FastTileSize * 4;
    const qsizetype fromStride = grid.sheet.bytesPerLine();
    for (int y = firstLine; y < lastLine; ++y, to += stride) {
        const std::uint8_t *rowCells = grid.cells + (y / FastTileSize) * grid.columns;
        const qsizetype lineOffset = (y % FastTileSize) * fromStride;
        uchar *at = to;
        for (int column = 0; column < wholeColumns; ++column, at += TileLineBytes) {
            const auto *from =
                reinterpret_cast<const __m128i *>(tileOrigins[rowCells[column]] + lineOffset);
            auto *line = reinterpret_cast<__m128i *>(at);
            _mm_stream_si128(line, _mm_loadu_si128(from));
            _mm_stream_si128(line + 1, _mm_loadu_si128(from + 1));
            _mm_stream_si128(line + 2, _mm_loadu_si128(from + 2));
            _mm_stream_si128(line + 3, _mm_loadu_si128(from + 3));
        }
        // A tile cut by the right edge is copied with ordinary stores, as its length need not be a
        // multiple of 16.
        if (partColumnBytes > 0)
            std::memcpy(at, tileOrigins[rowCells[wholeColumns]] + lineOffset, partColumnBytes);
    }
    // Streamed stores are ordered with the rest only after a fence.
    _mm_sfence();
}
#endif

// Draws the grid's lines firstLine .. lastLine - 1 at to, one line every
// stride bytes, in pixels of PixelBytes bytes. The grid must cover the width.
template <int PixelBytes>
void draw(uchar *to, qsizetype stride, int width, const Grid &grid, int firstLine, int lastLine)
{
    constexpr int TileCount = 256;
    constexpr int TileLineBytes = FastTileSize * PixelBytes;
    const qsizetype fromStride = grid.sheet.bytesPerLine();
    // Start of each tile's top line in the sheet, for all 256 tile numbers: with 16 sheet columns,
    // tile 37 is sheet row 2, column 5, so 2 * 16 lines down and 5 * 64 bytes across.
    const uchar *tileOrigins[TileCount];
    for (int tile = 0; tile < TileCount; ++tile)
        tileOrigins[tile] = grid.sheet.constBits() +
                            (tile / grid.sheetColumns) * FastTileSize * fromStride +
                            (tile % grid.sheetColumns) * TileLineBytes;

    // Tiles wholly inside the width, then the bytes of the one the edge cuts: width 4088 with 256
    // columns gives 255 whole tiles and (4088 - 4080) * 4 = 32 bytes of the next.
    const int wholeColumns = std::min(grid.columns, width / FastTileSize);
    const int partColumnBytes =
        wholeColumns < grid.columns ? (width - wholeColumns * FastTileSize) * PixelBytes : 0;
#if defined(__SSE2__)
    // Only 32-bit lines can stream; 3-byte lines take the memcpy loop below.
    if constexpr (PixelBytes == 4) {
        if (streams(to, stride, qsizetype(lastLine - firstLine) * stride)) {
            drawStreamed(to, stride, grid, tileOrigins, wholeColumns, partColumnBytes, firstLine,
                         lastLine);
            return;
        }
    }
#endif
    for (int y = firstLine; y < lastLine; ++y, to += stride) {
        // Line y shows cell row y / 16 and line y % 16 of each tile, while to already points at
        // line firstLine.
        const std::uint8_t *rowCells = grid.cells + (y / FastTileSize) * grid.columns;
        const qsizetype lineOffset = (y % FastTileSize) * fromStride;
        uchar *at = to;
        for (int column = 0; column < wholeColumns; ++column, at += TileLineBytes)
            std::memcpy(at, tileOrigins[rowCells[column]] + lineOffset, TileLineBytes);
        if (partColumnBytes > 0)
            std::memcpy(at, tileOrigins[rowCells[wholeColumns]] + lineOffset, partColumnBytes);
    }
}

} // namespace GridLines
} // namespace

Surface::Surface(QSize size, QColor background, QObject *parent)
    : QObject(parent), m_image(newImage(size)), m_background(background)
{
    // The image is filled at once, as newImage leaves its memory unset.
    m_image.fill(m_background);
}

const QImage &Surface::image() const
{
    return imageIn(m_image.rect());
}

const QImage &Surface::imageIn(const QRect &rect) const
{
    drawPendingBands(rect);
    return m_image;
}

// Nothing inside the picture gives a null image; a range not made only of waiting bands is brought
// up to date and returned as a view or converted copy; otherwise the waiting lines are drawn
// straight into a new image, leaving the bands waiting on the surface.
QImage Surface::rows(int first, int count, QImage::Format format) const
{
    Q_ASSERT(format == SurfaceFormat || format == QImage::Format_BGR888);
    const QRect wanted = QRect(0, first, width(), count).intersected(m_image.rect());
    if (wanted.isEmpty())
        return QImage();
    if (!onlyPendingBandsIn(wanted.top(), wanted.bottom() + 1)) {
        const QImage &whole = imageIn(wanted);
        // This constructor wraps the surface's pixels without copying them, which is why the view
        // lasts only until the surface changes.
        const QImage view(whole.constScanLine(wanted.top()), whole.width(), wanted.height(),
                          whole.bytesPerLine(), whole.format());
        return format == SurfaceFormat ? view : view.convertToFormat(format);
    }
    QImage part(wanted.size(), format);
    // A null image here means the allocation failed.
    if (part.isNull())
        return part;
    const PendingGrid &grid = *m_pending;
    if (format == SurfaceFormat) {
        GridLines::draw<4>(part.bits(), part.bytesPerLine(), width(),
                           {grid.sheet, grid.sheetColumns, grid.cells.data(), grid.columns},
                           wanted.top(), wanted.bottom() + 1);
        return part;
    }
    // Made once for the waiting grid and kept, so later bands for a 24-bit writer skip the
    // conversion.
    if (grid.packedSheet.isNull())
        grid.packedSheet = grid.sheet.convertToFormat(QImage::Format_BGR888);
    GridLines::draw<3>(part.bits(), part.bytesPerLine(), width(),
                       {grid.packedSheet, grid.sheetColumns, grid.cells.data(), grid.columns},
                       wanted.top(), wanted.bottom() + 1);
    return part;
}

bool Surface::onlyPendingBandsIn(int firstLine, int lastLine) const
{
    if (!m_pending)
        return false;
    const int lastBand = (lastLine - 1) / FastTileSize;
    if (lastBand >= m_pending->bandCount)
        return false;
    for (int band = firstLine / FastTileSize; band <= lastBand; ++band)
        if (!m_pending->bandsLeft[band])
            return false;
    return true;
}

void Surface::clear()
{
    // Waiting bands would later draw over the fill, so they are dropped rather than drawn.
    dropPendingGrid();
    m_image.fill(m_background);
    markDirty(m_image.rect());
}

void Surface::resize(QSize size)
{
    if (size == m_image.size())
        return;
    // Kept pixels must be the finished ones, so waiting bands are drawn before copying.
    drawPendingBands(m_image.rect());
    QImage next = newImage(size);
    next.fill(m_background);
    const int rowBytes = std::min(size.width(), m_image.width()) * 4;
    const int rows = std::min(size.height(), m_image.height());
    for (int y = 0; y < rows; ++y)
        std::memcpy(next.scanLine(y), m_image.constScanLine(y), rowBytes);
    m_image = std::move(next);
    // Parts of the dirty region outside the new size would send views beyond the image.
    m_dirty = m_dirty.intersected(m_image.rect());
    Q_EMIT resized(size);
    markDirty(m_image.rect());
}

void Surface::resizeForRedraw(QSize size)
{
    if (size == m_image.size())
        return;
    dropPendingGrid();
    // The old image is released before the new one is made, so two large buffers are not held at
    // once.
    m_image = QImage();
    m_image = newImage(size);
    m_dirty = QRect();
    Q_EMIT resized(size);
    markDirty(m_image.rect());
}

void Surface::setPicture(const QImage &picture)
{
    dropPendingGrid();
    m_image.fill(m_background);
    QPainter painter(&m_image);
    // Source mode copies the picture's pixels instead of blending them with the background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture.convertToFormat(SurfaceFormat));
    painter.end();
    markDirty(m_image.rect());
}

void Surface::blit(int dx, int dy, int w, int h, const Surface &source, int sx, int sy)
{
    // Clip against the source first, shifting the destination with it, then
    // against the destination.
    QRect src(sx, sy, w, h);
    // Worked: a 16-wide block from sx = -4 keeps its 12 columns from x 0, and its destination
    // moves 4 right with it.
    QRect clippedSrc = src.intersected(source.m_image.rect());
    QRect dst = clippedSrc.translated(dx - sx, dy - sy).intersected(m_image.rect());
    if (dst.isEmpty())
        return;
    const int srcX = dst.x() - dx + sx;
    const int srcY = dst.y() - dy + sy;
    // Both surfaces draw their waiting bands for the block first; the source may be this surface,
    // and memmove allows the blocks to overlap.
    source.drawPendingBands(QRect(srcX, srcY, dst.width(), dst.height()));
    drawPendingBands(dst);
    const int rowBytes = dst.width() * 4;
    const qsizetype fromStride = source.m_image.bytesPerLine();
    const qsizetype toStride = m_image.bytesPerLine();
    const uchar *from = source.m_image.constBits() + srcY * fromStride + srcX * 4;
    uchar *to = m_image.bits() + dst.y() * toStride + dst.x() * 4;
    for (int row = 0; row < dst.height(); ++row, from += fromStride, to += toStride)
        std::memmove(to, from, rowBytes);
    markDirty(dst);
}

void Surface::drawTileGrid(const Surface &sheet, int sheetColumns, const std::uint8_t *cells,
                           int columns, int rows, int tileSize)
{
    constexpr int TileCount = 256;
    const int sheetRows = TileCount / sheetColumns;
    // The fast path needs 16-pixel tiles and a sheet holding all 256 tiles: with 16 sheet columns
    // that is 16 rows, at least 256 x 256 pixels.
    if (tileSize != FastTileSize || sheet.width() < sheetColumns * tileSize ||
        sheet.height() < sheetRows * tileSize) {
        // Odd sizes take the general clipped path, one blit a cell.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const int tile = cells[row * columns + column];
                blit(column * tileSize, row * tileSize, tileSize, tileSize, sheet,
                     (tile % sheetColumns) * tileSize, (tile / sheetColumns) * tileSize);
            }
        return;
    }

    // Tile rows that reach the surface, counting a last partly shown one: a height of 2040 gives
    // (2040 + 15) / 16 = 128.
    const int visibleRows = std::min(rows, (height() + FastTileSize - 1) / FastTileSize);
    // image() completes the sheet's own waiting bands before its pixels are read.
    const QImage &sheetImage = sheet.image();
    // Only one grid can wait. When this grid leaves pixels to its right, or the waiting grid has
    // bands below it, the old bands are drawn first so those pixels end up as the old grid left
    // them, and this grid is drawn at once.
    if (columns * FastTileSize < width() || (m_pending && m_pending->bandCount > visibleRows)) {
        // Bands the grid leaves partly uncovered are drawn at once.
        drawPendingBands(m_image.rect());
        drawGridBands(sheetImage, sheetColumns, cells, columns, 0, visibleRows);
    } else {
        // Here this grid covers every pixel the waiting one would draw, so replacing it loses
        // nothing.
        auto pending = std::make_unique<PendingGrid>();
        pending->sheet = sheetImage;
        // The cells are copied, so the caller's array can change before the bands are drawn.
        pending->cells.assign(cells, cells + qsizetype(visibleRows) * columns);
        pending->sheetColumns = sheetColumns;
        pending->columns = columns;
        pending->bandsLeft.assign(visibleRows, true);
        pending->bandCount = visibleRows;
        m_pending = std::move(pending);
    }
    // The area is marked now even when drawing waits, since waiting bands are drawn before their
    // pixels are read.
    markDirty(
        QRect(0, 0, std::min(width(), columns * tileSize), std::min(height(), rows * tileSize)));
}

void Surface::drawGridBands(const QImage &sheet, int sheetColumns, const std::uint8_t *cells,
                            int columns, int firstRow, int lastRow) const
{
    const int firstLine = firstRow * FastTileSize;
    // The last band is cut at the surface's bottom when the height is not a multiple of 16.
    const int lastLine = std::min(lastRow * FastTileSize, height());
    GridLines::draw<4>(m_image.bits() + firstLine * m_image.bytesPerLine(), m_image.bytesPerLine(),
                       width(), {sheet, sheetColumns, cells, columns}, firstLine, lastLine);
}

void Surface::drawPendingBands(const QRect &rect) const
{
    const QRect wanted = rect.intersected(m_image.rect());
    if (!m_pending || wanted.isEmpty())
        return;
    PendingGrid &grid = *m_pending;
    // Only bands the rect touches, stopping at the grid's last band.
    const int last = std::min(grid.bandCount - 1, wanted.bottom() / FastTileSize);
    for (int band = wanted.top() / FastTileSize; band <= last; ++band) {
        if (!grid.bandsLeft[band])
            continue;
        // Runs of waiting bands are drawn together.
        int end = band + 1;
        // Neighbouring waiting bands go in one call, so a large request is large enough to stream.
        while (end <= last && grid.bandsLeft[end])
            ++end;
        drawGridBands(grid.sheet, grid.sheetColumns, grid.cells.data(), grid.columns, band, end);
        std::fill(grid.bandsLeft.begin() + band, grid.bandsLeft.begin() + end, false);
        band = end - 1;
    }
    // Once every band is drawn, the grid with its copied cells is released; nothing is marked
    // dirty here, as drawTileGrid marked these pixels already.
    if (std::none_of(grid.bandsLeft.begin(), grid.bandsLeft.end(), [](bool left) { return left; }))
        dropPendingGrid();
}

void Surface::fillBackground(const QRect &rect)
{
    const QRect clipped = rect.intersected(m_image.rect());
    if (clipped.isEmpty())
        return;
    // Waiting bands span whole lines, so they are drawn before the fill, or they would later paint
    // over it.
    drawPendingBands(clipped);
    QPainter painter(&m_image);
    painter.fillRect(clipped, m_background);
    painter.end();
    markDirty(clipped);
}

void Surface::drawImage(int x, int y, const QImage &picture)
{
    // The picture needs 4-byte pixels like the surface; its line row - y, from column dst.x() - x,
    // starts each copied part.
    const QRect dst = QRect(QPoint(x, y), picture.size()).intersected(m_image.rect());
    if (dst.isEmpty())
        return;
    drawPendingBands(dst);
    const int rowBytes = dst.width() * 4;
    const qsizetype toStride = m_image.bytesPerLine();
    uchar *to = m_image.bits() + dst.y() * toStride + dst.x() * 4;
    for (int row = dst.top(); row <= dst.bottom(); ++row, to += toStride)
        std::memcpy(to, picture.constScanLine(row - y) + (dst.x() - x) * 4, rowBytes);
    markDirty(dst);
}

QRegion Surface::takeDirty() const
{
    // Const so views can take it through a const surface; m_dirty is mutable for this.
    return std::exchange(m_dirty, QRegion());
}

void Surface::markDirty(const QRect &rect)
{
    // drawn goes out for every block, dirtied only when the region was empty, so thousands of
    // blits notify views once until they call takeDirty.
    Q_EMIT drawn(rect);
    const bool wasClean = m_dirty.isEmpty();
    m_dirty = m_dirty.united(rect);
    if (wasClean)
        Q_EMIT dirtied();
}
