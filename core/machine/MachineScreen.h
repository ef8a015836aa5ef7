// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"
#include "core/render/Surface.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

struct MapChange;
class MapModel;

// The map as a machine would show it: a picture the size of the map's
// canvas, each cell drawn from the sheet's tiles converted for the machine
// (merged to fit when they do not), kept drawn from the map as it changes.
// It also knows which tiles break a limit as they are, and how much of the
// machine's pattern and palette budget the map uses. With no machine it
// holds nothing and does no work.
class MachineScreen : public QObject
{
    Q_OBJECT

public:
    explicit MachineScreen(const MapModel &map, QObject *parent = nullptr);

    std::optional<Machine::Model> model() const { return m_model; }
    void setModel(std::optional<Machine::Model> model);

    const Surface &picture() const { return m_picture; }
    // The tiles that break one of the machine's limits as they are drawn.
    const std::array<bool, 256> &overLimit() const { return m_overLimit; }
    // "NES: 120 of 256 patterns, 3 of 4 palettes", with the tiles over a
    // limit; empty with no machine.
    QString budgetText() const;

Q_SIGNALS:
    // The budget or the tiles over a limit changed.
    void budgetChanged();

private:
    void follow(const MapChange &change);
    void convertAndDraw();
    void drawWhole();

    const MapModel &m_map;
    std::optional<Machine::Model> m_model;
    Surface m_picture;
    // The converted sheet as the machine shows it, in its RGB colours.
    Surface m_shownSheet;
    std::array<bool, 256> m_used{};
    std::array<bool, 256> m_overLimit{};
    int m_patterns = 0;
    int m_palettes = 0;
};
