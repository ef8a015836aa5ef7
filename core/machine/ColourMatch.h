// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/MachineModel.h"

#include <QHash>
#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace Machine {

// A colour in CIELAB (D65 white), where the straight-line distance (CIE76
// delta E) follows how far apart people see two colours.
struct Lab
{
    float l = 0;
    float a = 0;
    float b = 0;
};

Lab toLab(QRgb rgb);
// The squared delta E: the error measure the conversion sums.
float distance(const Lab &x, const Lab &y);

// The nearest of a machine's colours that the conversion picks, for each
// colour of a picture. A tile sheet holds few colours, so each is looked
// up once.
class ColourMatch
{
public:
    explicit ColourMatch(Model model);

    // The colour number nearest to rgb.
    std::uint8_t nearest(QRgb rgb);
    // The squared delta E from rgb to colour number n.
    float error(QRgb rgb, int colour);
    const Lab &labOf(QRgb rgb);
    const Lab &colourLab(int colour) const { return m_colourLabs[colour]; }
    // The squared delta E between two colour numbers.
    float between(int x, int y) const { return distance(m_colourLabs[x], m_colourLabs[y]); }

private:
    struct Entry
    {
        Lab lab;
        std::uint8_t nearest = 0;
    };
    const Entry &entry(QRgb rgb);
    const Entry &lookUp(QRgb rgb);

    // Each colour met, once; a small table in front of the hash answers
    // most look-ups of a sheet's few colours without hashing.
    struct Recent
    {
        QRgb rgb = 0;
        int entry = -1;
    };
    static constexpr int RecentSlots = 1024;

    std::vector<Lab> m_colourLabs;
    std::vector<int> m_picked;
    std::vector<Entry> m_entries;
    QHash<QRgb, int> m_entryOf;
    std::array<Recent, RecentSlots> m_recent{};
};

} // namespace Machine
