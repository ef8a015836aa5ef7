// SPDX-License-Identifier: MIT
#include "core/machine/PatternBytes.h"

#include <algorithm>

namespace Machine::PatternBytes {

namespace {

constexpr int Side = PatternSize;

int bit(int x)
{
    return 0x80 >> x;
}

std::uint8_t rowBits(const PatternSet::Block &block, int y, int plane)
{
    int byte = 0;
    for (int x = 0; x < Side; ++x)
        if ((block[y * Side + x] >> plane) & 1)
            byte |= bit(x);
    return static_cast<std::uint8_t>(byte);
}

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

bool bitAt(const QByteArray &bytes, int offset, int x)
{
    return (static_cast<std::uint8_t>(bytes[offset]) & bit(x)) != 0;
}

} // namespace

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

std::uint8_t pixel(Model model, const Tables &tables, int pattern, int x, int y)
{
    const int base = pattern * bytesPerPattern(model);
    switch (model) {
    case Model::Nes:
        return static_cast<std::uint8_t>(bitAt(tables.patterns, base + y, x) |
                                         bitAt(tables.patterns, base + Side + y, x) << 1);
    case Model::GameBoy:
        return static_cast<std::uint8_t>(bitAt(tables.patterns, base + 2 * y, x) |
                                         bitAt(tables.patterns, base + 2 * y + 1, x) << 1);
    case Model::Msx:
        break;
    }
    const auto colours = static_cast<std::uint8_t>(tables.colours[base + y]);
    return bitAt(tables.patterns, base + y, x) ? colours >> 4 : colours & 0x0F;
}

} // namespace Machine::PatternBytes
