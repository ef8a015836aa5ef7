// SPDX-License-Identifier: MIT
#include "core/machine/ColourMatch.h"

#include <cmath>
#include <limits>

namespace Machine {

namespace {

constexpr QRgb OpaqueMask = 0xFF000000;

float linear(int channel)
{
    const float c = static_cast<float>(channel) / 255.0F;
    return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}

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
    return {116.0F * fy - 16.0F, 500.0F * (fx - fy), 200.0F * (fy - fz)};
}

float distance(const Lab &x, const Lab &y)
{
    const float dl = x.l - y.l;
    const float da = x.a - y.a;
    const float db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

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
    rgb |= OpaqueMask;
    if (m_last != nullptr && rgb == m_lastRgb)
        return *m_last;
    auto found = m_entries.find(rgb);
    if (found == m_entries.end()) {
        Entry made{toLab(rgb)};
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
        found = m_entries.insert(rgb, made);
    }
    m_lastRgb = rgb;
    m_last = &found.value();
    return *m_last;
}

std::uint8_t ColourMatch::nearest(QRgb rgb)
{
    return entry(rgb).nearest;
}

float ColourMatch::error(QRgb rgb, int colour)
{
    return distance(entry(rgb).lab, m_colourLabs[colour]);
}

const Lab &ColourMatch::labOf(QRgb rgb)
{
    return entry(rgb).lab;
}

} // namespace Machine
