// SPDX-License-Identifier: MIT
#include "core/machine/MachineScreen.h"

#include "core/map/CanvasDrawing.h"
#include "core/map/MapModel.h"
#include "core/render/TileGeometry.h"

#include <algorithm>

using Tiles::TileSize;

namespace {

// %4 takes the palette part, filled on the NES only, and %5 the tiles-over part, filled only when
// a tile breaks a limit; both are empty strings otherwise, so the text ends after the pattern
// count.
const QString BudgetText = QStringLiteral("%1: %2 of %3 patterns%4%5");
const QString PaletteBudget = QStringLiteral(", %1 of %2 palettes");
const QString TilesOver = QStringLiteral(", tiles over a limit: %1 (marked)");

} // namespace

MachineScreen::MachineScreen(const MapModel &map, QObject *parent)
    : QObject(parent), m_map(map), m_picture(QSize(0, 0), MapCanvasBackground),
      m_shownSheet(QSize(Tiles::SheetWidth, Tiles::SheetHeight), MapCanvasBackground)
{
    // Every map change reaches follow(), which returns at once while no machine is set.
    connect(&map, &MapModel::changed, this, &MachineScreen::follow);
}

void MachineScreen::setModel(std::optional<Machine::Model> model)
{
    // Setting the machine already in use does nothing and emits no signal.
    if (model == m_model)
        return;
    m_model = model;
    // With no machine, the picture shrinks to nothing and the over-limit and used flags are
    // cleared. The pattern and palette counts stay, but budgetText() reads them only with a
    // machine set.
    if (!m_model) {
        m_picture.resize(QSize(0, 0));
        m_overLimit = {};
        m_used = {};
        Q_EMIT budgetChanged();
        return;
    }
    convertAndDraw();
}

QString MachineScreen::budgetText() const
{
    if (!m_model)
        return {};
    const bool nes = *m_model == Machine::Model::Nes;
    const int over = static_cast<int>(std::count(m_overLimit.begin(), m_overLimit.end(), true));
    return BudgetText.arg(Machine::title(*m_model))
        .arg(m_patterns)
        .arg(Machine::MaxPatterns)
        .arg(nes ? PaletteBudget.arg(m_palettes).arg(Machine::NesPaletteCount) : QString(),
             over > 0 ? TilesOver.arg(over) : QString());
}

void MachineScreen::follow(const MapChange &change)
{
    if (!m_model)
        return;
    const std::array<bool, 256> used = Machine::usedTiles(m_map);
    // A new sheet, a whole-grid change, or a picture size that differs from the map's (as after
    // the picture was shrunk to nothing) needs everything drawn again.
    const bool whole = change.has(MapChange::Sheet) || change.wholeGrid() ||
                       m_map.pictureSize() != m_picture.size();
    // Patterns and palettes are shared among the used tiles, so a different set of used tiles can
    // change how every tile looks.
    if (whole || used != m_used) {
        convertAndDraw();
        return;
    }
    // The same tiles as before: only the changed cells are drawn anew.
    for (const std::uint16_t index : change.cells) {
        // Cell indexes run row by row: index = row * GridColumns + column.
        const int column = index % Tiles::GridColumns;
        const int row = index / Tiles::GridColumns;
        const QPoint from = Tiles::sheetOrigin(m_map.cell(column, row));
        const QPoint to = Tiles::cellOrigin(column, row);
        m_picture.blit(to.x(), to.y(), TileSize, TileSize, m_shownSheet, from.x(), from.y());
    }
}

void MachineScreen::convertAndDraw()
{
    m_used = Machine::usedTiles(m_map);
    const QImage &sheet = m_map.sheet().image();
    // The budget and the over-limit flags come from the exact conversion, whether or not it
    // succeeds.
    const Machine::Result exact = Machine::convert(sheet, m_used, *m_model);
    m_overLimit = exact.overLimit;
    m_patterns = exact.patternsNeeded;
    m_palettes = exact.palettesNeeded;
    // When the tiles break a limit, the picture shows them merged to fit instead.
    const Machine::Conversion shown =
        exact.conversion ? *exact.conversion
                         : *Machine::convert(sheet, m_used, *m_model, {true}).conversion;
    // The shown sheet is an 8-bit picture with a colour table; it is turned into RGB so the
    // surface can blit from it.
    m_shownSheet.setPicture(Machine::shownSheet(shown).convertToFormat(QImage::Format_RGB32));
    drawWhole();
    Q_EMIT budgetChanged();
}

void MachineScreen::drawWhole()
{
    drawMap(m_map, m_shownSheet, m_picture);
}
