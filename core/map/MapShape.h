// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include <cstdint>

// A map's size in cells and the four bytes a map file stores with it, and
// the rules between them. Every part of the editor and tesselwick-cli that
// turns one into the other (New Map, Resize Map, Load Map, picture import,
// the command-line imports and reports) asks here.

struct MapSize
{
    int width = 0;
    int height = 0;
    friend bool operator==(const MapSize &, const MapSize &) = default;
};

// The first four bytes of a map file.
struct MapHeader
{
    std::uint8_t headerByte1 = 0;
    std::uint8_t headerByte2 = 0;
    std::uint8_t widthByte = 0;
    std::uint8_t heightByte = 0;
    friend bool operator==(const MapHeader &, const MapHeader &) = default;
};

namespace MapShape {

// The width byte that stands for the whole grid, 256 x 128 cells.
inline constexpr std::uint8_t FullWidthByte = 255;

// The map the editor starts with: 255 x 127 tiles, in a file whose header
// bytes are FE 4F.
inline constexpr std::uint8_t StartUpHeaderByte1 = 0xFE;
inline constexpr std::uint8_t StartUpHeaderByte2 = 0x4F;
inline constexpr MapSize StartUpSize{255, 127};
inline constexpr MapHeader StartUpHeader{StartUpHeaderByte1, StartUpHeaderByte2, 255, 127};

// The size Load Map takes from a file's bytes: the width byte 255 gives the
// whole grid; other bytes are held to 1 .. 256 columns and 1 .. 128 rows.
MapSize sizeFromBytes(std::uint8_t widthByte, std::uint8_t heightByte);

// The header New Map and Resize Map give a size: each byte is the number
// cut to eight bits (so 256 columns are written as 0), the first two bytes
// kept as they are.
MapHeader headerForSize(MapSize size, const MapHeader &kept);

// The header, with the start-up's first two bytes, that stores a map of
// this size as closely as a file can. A map 256 columns wide needs the width
// byte 255, with a height byte one row less than the map, as the canvas of
// such a file has one row more than that byte says. A map 255 columns wide
// gets the width byte 255 too, as New Map gives it, and so reads back as the
// whole grid (see readsBackAs).
MapHeader headerReadingBackAs(MapSize size);

// Whether a file with that header reads back at exactly this size.
bool readsBackAs(MapSize size);

// The canvas of a map read from a file, in pixels: the map's cells, except
// for the width byte 255, which gives a canvas the grid's width and one row
// more than the height byte, above or below the grid's 128 rows. A map
// recovered at another size than its bytes give has that size's canvas.
QSize loadedPictureSize(const MapHeader &header, MapSize size);

// The canvas New Map, Resize Map and Clear Map give a map: its cells.
QSize pictureSize(MapSize size);

} // namespace MapShape
