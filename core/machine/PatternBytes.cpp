// SPDX-License-Identifier: MIT
#include "core/machine/PatternBytes.h"

#include <algorithm>

namespace Machine::PatternBytes {

namespace {

constexpr int Side = PatternSize;

// Bit 7 is the leftmost pixel: x 0 gives 0x80 and x 7 gives 0x01, so a byte reads left to right
// like the row.
int bit(int x)
{
    return 0x80 >> x;
}

// Gathers one bit plane of row y: bit `plane` of each pixel's code goes to that pixel's bit. For
// example, code 3 at x 0 sets 0x80 in both planes, and code 2 there sets it only in plane 1.
std::uint8_t rowBits(const PatternSet::Block &block, int y, int plane)
{
    int byte = 0;
    for (int x = 0; x < Side; ++x)
        if ((block[y * Side + x] >> plane) & 1)
            byte |= bit(x);
    return static_cast<std::uint8_t>(byte);
}

// NES lays out all eight rows of plane 0 and then all eight of plane 1. The other planar layout
// (Game Boy) interleaves them, with each row's low byte right before its high byte.
void encodePlanar(Model model, const PatternSet::Block &block, QByteArray &out)
{
    if (model == Model::Nes) {
        for (int plane = 0; plane < 2; ++plane)
            for (int y = 0; y < Side; ++y)
                out.append(static_cast<char>(rowBits(block, y, plane)));
        return;
    }
    for (int y = 0; y < Side; ++y) {
        out.append(static_cast<char>(rowBits(block, y, 0)));
        out.append(static_cast<char>(rowBits(block, y, 1)));
    }
}

// Each row keeps its highest code as the foreground and its lowest as the background. A bit is set
// only where a pixel equals the foreground. For example, codes 4 and 15 give colour byte 0xF4. A
// row of one code sets no bits and stores that code in both nibbles.
void encodeMsx(const PatternSet::Block &block, Tables &out)
{
    for (int y = 0; y < Side; ++y) {
        const auto row = block.begin() + y * Side;
        const std::uint8_t foreground = *std::max_element(row, row + Side);
        const std::uint8_t background = *std::min_element(row, row + Side);
        int byte = 0;
        for (int x = 0; x < Side; ++x)
            if (foreground != background && row[x] == foreground)
                byte |= bit(x);
        out.patterns.append(static_cast<char>(byte));
        out.colours.append(static_cast<char>(foreground << 4 | background));
    }
}

} // namespace

// Only MSX fills the colour table. The planar models write every byte into patterns.
Tables encode(Model model, const std::vector<PatternSet::Block> &patterns)
{
    Tables tables;
    tables.patterns.reserve(static_cast<qsizetype>(patterns.size()) * bytesPerPattern(model));
    for (const PatternSet::Block &block : patterns) {
        if (model == Model::Msx)
            encodeMsx(block, tables);
        else
            encodePlanar(model, block, tables.patterns);
    }
    return tables;
}

// Reverses encode for one row. base is the pattern's offset in the pattern table. MSX reads its
// colour byte at the same offset, since both tables hold one byte a row.
std::array<std::uint8_t, PatternSize> row(Model model, const Tables &tables, int pattern, int y)
{
    const int base = pattern * bytesPerPattern(model);
    const auto byteAt = [&](const QByteArray &bytes, int offset) {
        return static_cast<std::uint8_t>(bytes[offset]);
    };
    std::array<std::uint8_t, PatternSize> codes{};
    if (model == Model::Msx) {
        const std::uint8_t bits = byteAt(tables.patterns, base + y);
        const std::uint8_t colours = byteAt(tables.colours, base + y);
        for (int x = 0; x < Side; ++x)
            codes[x] = (bits & bit(x)) != 0 ? colours >> 4 : colours & 0x0F;
        return codes;
    }
    const bool nes = model == Model::Nes;
    // NES finds row y's high plane one plane (Side bytes) after the low one, while Game Boy finds
    // it in the next byte. A set low bit adds 1 and a set high bit adds 2, so codes run from 0 to
    // 3.
    const std::uint8_t low = byteAt(tables.patterns, base + (nes ? y : 2 * y));
    const std::uint8_t high = byteAt(tables.patterns, base + (nes ? Side + y : 2 * y + 1));
    for (int x = 0; x < Side; ++x)
        codes[x] = static_cast<std::uint8_t>(((low & bit(x)) != 0 ? 1 : 0) |
                                             ((high & bit(x)) != 0 ? 2 : 0));
    return codes;
}

} // namespace Machine::PatternBytes
