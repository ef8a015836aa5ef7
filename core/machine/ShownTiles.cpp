// SPDX-License-Identifier: MIT
#include "core/machine/Conversion.h"

#include "core/machine/PatternBytes.h"
#include "core/render/TileGeometry.h"

namespace Machine {

namespace {

constexpr int Side = PatternSize;
// Each background palette takes 4 bytes of conversion.palette. Byte 0 holds the backdrop that
// every palette shares as its entry 0.
constexpr int PaletteGroupBytes = 4;

// The colour number a pattern's code shows in a tile of that palette.
std::uint8_t colourOf(const Conversion &conversion, std::uint8_t code, int palette)
{
    // NES code 0 reads the backdrop byte, and other codes read palette * 4 + code; palette 2 with
    // code 3 reads byte 11. Game Boy takes 2 bits per shade from the register in byte 0, so code 2
    // reads bits 4 and 5. MSX codes are already colours.
    switch (conversion.model) {
    case Model::Nes:
        return static_cast<std::uint8_t>(
            conversion.palette[code == 0 ? 0 : palette * PaletteGroupBytes + code]);
    case Model::GameBoy:
        return (static_cast<std::uint8_t>(conversion.palette[0]) >> (2 * code)) & 3;
    case Model::Msx:
        break;
    }
    return code;
}

} // namespace

TilePicture shownTile(const Conversion &conversion, int tile)
{
    TilePicture picture{};
    const Metatile &metatile = conversion.metatiles[tile];
    // With no patterns the tables are empty, so the tile stays all colour 0 instead of reading
    // past them.
    if (conversion.patternCount == 0)
        return picture;
    const PatternBytes::Tables tables{conversion.patterns, conversion.colours};
    for (int part = 0; part < PartsPerTile; ++part) {
        const int pattern = metatile.patterns[part];
        for (int y = 0; y < Side; ++y) {
            const auto codes = PatternBytes::row(conversion.model, tables, pattern, y);
            // Parts run top-left, top-right, bottom-left, bottom-right. For example, part 3 row y
            // starts at tile row 8 + y, column 8.
            const int start = ((part / 2) * Side + y) * Tiles::TileSize + (part % 2) * Side;
            for (int x = 0; x < Side; ++x)
                picture[start + x] = colourOf(conversion, codes[x], metatile.palette);
        }
    }
    return picture;
}

QImage shownSheet(const Conversion &conversion)
{
    // The pixels are indices into the machine's colour table, which is the sheet's colour table,
    // so colourOf's numbers show as those colours.
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_Indexed8);
    const auto table = colours(conversion.model);
    sheet.setColorTable(QList<QRgb>(table.begin(), table.end()));
    for (int tile = 0; tile < Tiles::TileCount; ++tile) {
        const TilePicture picture = shownTile(conversion, tile);
        const QPoint origin = Tiles::sheetOrigin(tile);
        for (int y = 0; y < Tiles::TileSize; ++y)
            std::copy_n(picture.begin() + y * Tiles::TileSize, Tiles::TileSize,
                        sheet.scanLine(origin.y() + y) + origin.x());
    }
    return sheet;
}

} // namespace Machine
