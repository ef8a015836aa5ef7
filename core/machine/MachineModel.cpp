// SPDX-License-Identifier: MIT
#include "core/machine/MachineModel.h"

#include <algorithm>
#include <array>

namespace Machine {

namespace {

// The NES 2C02 master palette as an NTSC television shows it, computed from
// the chip's signal: for luma level l and hue h the signal is a square wave
// between the level's low and high voltage (hue 0 high only, hue 13 low
// only, hues 14 and 15 black), demodulated to YIQ over its 12 phases and
// turned into sRGB.
constexpr std::array<QRgb, 64> NesColours{
    qRgb(102, 102, 102), qRgb(4, 40, 100),    qRgb(26, 25, 120),   qRgb(51, 13, 118),
    qRgb(72, 7, 94),     qRgb(83, 9, 54),     qRgb(82, 18, 9),     qRgb(68, 32, 0),
    qRgb(46, 47, 0),     qRgb(21, 59, 0),     qRgb(0, 65, 0),      qRgb(0, 64, 18),
    qRgb(0, 54, 63),     qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(174, 174, 174), qRgb(44, 93, 172),   qRgb(74, 72, 199),   qRgb(107, 56, 196),
    qRgb(135, 48, 164),  qRgb(150, 51, 111),  qRgb(148, 63, 52),   qRgb(130, 82, 2),
    qRgb(101, 102, 0),   qRgb(67, 118, 0),    qRgb(40, 126, 11),   qRgb(25, 124, 64),
    qRgb(26, 111, 122),  qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(255, 255, 255), qRgb(123, 172, 253), qRgb(153, 152, 255), qRgb(187, 135, 255),
    qRgb(215, 127, 244), qRgb(230, 130, 191), qRgb(228, 142, 131), qRgb(210, 161, 81),
    qRgb(180, 182, 54),  qRgb(147, 198, 57),  qRgb(119, 206, 89),  qRgb(103, 204, 143),
    qRgb(105, 191, 202), qRgb(78, 78, 78),    qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(255, 255, 255), qRgb(201, 221, 254), qRgb(213, 212, 255), qRgb(227, 206, 255),
    qRgb(238, 202, 250), qRgb(245, 203, 229), qRgb(244, 209, 204), qRgb(236, 216, 183),
    qRgb(224, 225, 172), qRgb(210, 232, 173), qRgb(199, 235, 187), qRgb(192, 234, 209),
    qRgb(193, 229, 233), qRgb(182, 182, 182), qRgb(0, 0, 0),       qRgb(0, 0, 0),
};

// The colours the NES conversion never picks: $0D drives the signal below
// black, which some televisions take for a sync pulse; the others repeat
// black ($0F) or white ($30).
constexpr std::array<int, 10> NesSkipped{0x0D, 0x0E, 0x1D, 0x1E, 0x1F,
                                         0x20, 0x2E, 0x2F, 0x3E, 0x3F};

// Four shades of a green-tinted liquid crystal screen, lightest first.
constexpr std::array<QRgb, 4> GameBoyColours{
    qRgb(232, 240, 200),
    qRgb(152, 184, 120),
    qRgb(72, 104, 80),
    qRgb(16, 32, 32),
};

// The TMS9918's 15 colours (and transparent 0, shown black), from the
// chip's luminance and colour-difference voltages.
constexpr std::array<QRgb, 16> MsxColours{
    qRgb(0, 0, 0),     qRgb(0, 0, 0),       qRgb(33, 200, 66),   qRgb(94, 220, 120),
    qRgb(84, 85, 237), qRgb(125, 118, 252), qRgb(212, 82, 77),   qRgb(66, 235, 245),
    qRgb(252, 85, 84), qRgb(255, 121, 120), qRgb(212, 193, 84),  qRgb(230, 206, 128),
    qRgb(33, 176, 59), qRgb(201, 91, 186),  qRgb(204, 204, 204), qRgb(255, 255, 255),
};

constexpr int MsxTransparent = 0;

} // namespace

QString name(Model model)
{
    switch (model) {
    case Model::Nes:
        return QStringLiteral("nes");
    case Model::GameBoy:
        return QStringLiteral("gb");
    case Model::Msx:
        break;
    }
    return QStringLiteral("msx");
}

QString title(Model model)
{
    switch (model) {
    case Model::Nes:
        return QStringLiteral("NES");
    case Model::GameBoy:
        return QStringLiteral("Game Boy");
    case Model::Msx:
        break;
    }
    return QStringLiteral("MSX");
}

std::optional<Model> fromName(const QString &text)
{
    for (const Model model : AllModels)
        if (name(model) == text)
            return model;
    return std::nullopt;
}

ScreenSize screenTiles(Model model)
{
    switch (model) {
    case Model::Nes:
        return {16, 15};
    case Model::GameBoy:
        return {10, 9};
    case Model::Msx:
        break;
    }
    return {16, 12};
}

std::span<const QRgb> colours(Model model)
{
    switch (model) {
    case Model::Nes:
        return NesColours;
    case Model::GameBoy:
        return GameBoyColours;
    case Model::Msx:
        break;
    }
    return MsxColours;
}

bool picks(Model model, int colour)
{
    switch (model) {
    case Model::Nes:
        return std::find(NesSkipped.begin(), NesSkipped.end(), colour) == NesSkipped.end();
    case Model::GameBoy:
        return true;
    case Model::Msx:
        break;
    }
    return colour != MsxTransparent;
}

int bytesPerPattern(Model model)
{
    return model == Model::Msx ? 8 : 16;
}

} // namespace Machine
