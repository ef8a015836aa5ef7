// SPDX-License-Identifier: MIT
#include "core/rom/SettingsBank.h"

namespace SettingsBank {

namespace {

constexpr int LastColumn = 0x0000;
constexpr int LastRow = 0x0001;
constexpr int OriginColumn = 0x0002;
constexpr int OriginRow = 0x0003;
constexpr int Metatiles = 0x0100;
constexpr int MetatilePart = 0x0100;

char byte(int value)
{
    return static_cast<char>(value);
}

} // namespace

QByteArray make(const Machine::Conversion &conversion, const RomImage::Shown &shown,
                int patternsAt, int patternBytes)
{
    // The bank starts as zeros, so any room no table fills reads 0.
    QByteArray bank(Size, 0);
    // The last index is stored, not the count: a width of 256 fits a byte as 255, and a width of 1
    // as 0.
    bank[LastColumn] = byte(shown.width - 1);
    bank[LastRow] = byte(shown.height - 1);
    bank[OriginColumn] = byte(shown.originColumn);
    bank[OriginRow] = byte(shown.originRow);
    // Part p of tile t goes at 0x0100 + p * 0x0100 + t; tile 5's bottom-left (part 2) lands at
    // 0x0305.
    for (int tile = 0; tile < int(conversion.metatiles.size()); ++tile)
        for (int part = 0; part < 4; ++part)
            bank[Metatiles + part * MetatilePart + tile] =
                byte(conversion.metatiles[std::size_t(tile)].patterns[std::size_t(part)]);
    // The patterns are cut to patternBytes; shorter patterns leave zeros after them.
    const QByteArray patterns = conversion.patterns.left(patternBytes);
    bank.replace(patternsAt, patterns.size(), patterns);
    return bank;
}

} // namespace SettingsBank
