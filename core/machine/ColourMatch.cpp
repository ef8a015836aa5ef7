// SPDX-License-Identifier: MIT
#include "core/machine/ColourMatch.h"

#include <cmath>
#include <limits>

namespace Machine {

namespace {

constexpr QRgb OpaqueMask = 0xFF000000;

// Undoes the sRGB transfer curve: a channel of 0..255 becomes linear light in 0..1.
float linear(int channel)
{
    const float c = static_cast<float>(channel) / 255.0F;
    return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}

// The CIELAB companding function: a cube root above Epsilon and a straight segment below it.
float labCurve(float t)
{
    constexpr float Epsilon = 216.0F / 24389.0F;
    constexpr float Kappa = 24389.0F / 27.0F;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0F) / 116.0F;
}

} // namespace

Lab toLab(QRgb rgb)
{
    const float r = linear(qRed(rgb));
    const float g = linear(qGreen(rgb));
    const float b = linear(qBlue(rgb));
    // sRGB to XYZ, each scaled by the D65 white.
    const float x = (0.4124564F * r + 0.3575761F * g + 0.1804375F * b) / 0.95047F;
    const float y = 0.2126729F * r + 0.7151522F * g + 0.0721750F * b;
    const float z = (0.0193339F * r + 0.1191920F * g + 0.9503041F * b) / 1.08883F;
    const float fx = labCurve(x);
    const float fy = labCurve(y);
    const float fz = labCurve(z);
    // White (255, 255, 255) gives x = y = z = 1, so every f is 1 and the result is L = 100, a = b
    // = 0.
    return {116.0F * fy - 16.0F, 500.0F * (fx - fy), 200.0F * (fy - fz)};
}

// Left squared, with no square root. Comparisons of nearness come out the same, and the errors can
// be summed directly.
float distance(const Lab &x, const Lab &y)
{
    const float dl = x.l - y.l;
    const float da = x.a - y.a;
    const float db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

// m_colourLabs holds every colour of the table, indexed by colour number. m_picked holds only the
// numbers that picks() allows as a match.
ColourMatch::ColourMatch(Model model)
{
    const auto table = colours(model);
    for (int n = 0; n < static_cast<int>(table.size()); ++n) {
        m_colourLabs.push_back(toLab(table[n]));
        if (picks(model, n))
            m_picked.push_back(n);
    }
}

const ColourMatch::Entry &ColourMatch::entry(QRgb rgb)
{
    // Alpha is forced to opaque, so colours that differ only in alpha share one entry.
    rgb |= OpaqueMask;
    // A multiplicative hash: the 32-bit product wraps, and its top ten bits (>> 22, masked to
    // RecentSlots - 1) pick the slot. The mask only works while RecentSlots is a power of two.
    Recent &recent = m_recent[(rgb * 2654435761U) >> 22 & (RecentSlots - 1)];
    if (recent.entry < 0 || recent.rgb != rgb) {
        const Entry &found = lookUp(rgb);
        // The slot keeps an index rather than a pointer, because a later push_back may move
        // m_entries.
        recent = {rgb, static_cast<int>(&found - m_entries.data())};
    }
    return m_entries[recent.entry];
}

const ColourMatch::Entry &ColourMatch::lookUp(QRgb rgb)
{
    const auto known = m_entryOf.constFind(rgb);
    if (known != m_entryOf.constEnd())
        return m_entries[known.value()];
    Entry made{toLab(rgb)};
    // If no colour is picked, nearest stays 0.
    float best = std::numeric_limits<float>::max();
    // The first of equally near colours, so the choice never depends on
    // anything but the colour.
    for (const int n : m_picked) {
        const float d = distance(made.lab, m_colourLabs[n]);
        if (d < best) {
            best = d;
            made.nearest = static_cast<std::uint8_t>(n);
        }
    }
    // The index is stored before the push, so it equals the new entry's position, size() - 1.
    m_entryOf.insert(rgb, static_cast<int>(m_entries.size()));
    m_entries.push_back(made);
    // The returned reference stays valid only until a look-up adds another colour.
    return m_entries.back();
}

std::uint8_t ColourMatch::nearest(QRgb rgb)
{
    return entry(rgb).nearest;
}

// The colour may be any colour number of the table, picked or not.
float ColourMatch::error(QRgb rgb, int colour)
{
    return distance(entry(rgb).lab, m_colourLabs[colour]);
}

const Lab &ColourMatch::labOf(QRgb rgb)
{
    return entry(rgb).lab;
}

} // namespace Machine
