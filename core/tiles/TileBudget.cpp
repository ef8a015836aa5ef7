// SPDX-License-Identifier: MIT
#include "core/tiles/TileBudget.h"

#include "core/edit/ReplaceTile.h"
#include "core/edit/WholeMapStep.h"
#include "core/history/EditHistory.h"
#include "core/history/PackedState.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/state/StatusTexts.h"
#include "core/tiles/PictureImport.h"

#include <QUndoCommand>

#include <algorithm>
#include <cstring>

using Tiles::TileSize;

namespace TileBudget {

namespace {

const QString PictureImported = QStringLiteral("Picture imported.");

// The loop counts from cell 0, 0 over the shown width and height. The index addresses the full
// grid, so row 1, column 0 is index 256.
template <typename Visit> void forEachMapCell(const MapModel &map, Visit visit)
{
    const QRect cells = map.shownCells();
    for (int row = 0; row < cells.height(); ++row)
        for (int column = 0; column < cells.width(); ++column)
            visit(column, row, row * Tiles::GridColumns + column);
}

// Moves every tile of the sheet to its new number.
QImage renumberedSheet(const QImage &sheet, const Renumbering &to)
{
    // The new image is not cleared. Each place is written once when to is a permutation, as
    // compactOrder and inverseOf produce.
    QImage moved(sheet.size(), sheet.format());
    // One tile line is TileSize pixels times the bytes per pixel of the sheet's format.
    const int lineBytes = TileSize * (sheet.depth() / 8);
    for (int tile = 0; tile < Tiles::TileCount; ++tile) {
        const QPoint from = Tiles::sheetOrigin(tile);
        const QPoint into = Tiles::sheetOrigin(to[tile]);
        for (int line = 0; line < TileSize; ++line)
            std::memcpy(moved.scanLine(into.y() + line) + into.x() * (sheet.depth() / 8),
                        sheet.constScanLine(from.y() + line) + from.x() * (sheet.depth() / 8),
                        lineBytes);
    }
    return moved;
}

bool movesAny(const Renumbering &to)
{
    for (int tile = 0; tile < Tiles::TileCount; ++tile)
        if (to[tile] != tile)
            return true;
    return false;
}

// Each new number points back to its old one: to[3] == 0 gives back[0] == 3.
Renumbering inverseOf(const Renumbering &to)
{
    Renumbering back{};
    for (int tile = 0; tile < Tiles::TileCount; ++tile)
        back[to[tile]] = static_cast<std::uint8_t>(tile);
    return back;
}

// Each tile's flags go with the tile to its new number.
void renumberAttributes(GameDataModel &gameData, const Renumbering &to)
{
    // All 256 tiles' flags are set at once from the renumbered list, each at its new number.
    const GameData::Attributes moved = GameRules::renumbered(gameData.data().attributes, to);
    std::vector<AttributeChange> wanted;
    wanted.reserve(moved.size());
    for (int tile = 0; tile < Tiles::TileCount; ++tile)
        wanted.push_back({static_cast<std::uint8_t>(tile), 0, moved[tile]});
    gameData.setAttributes(wanted);
}

// Renumbers the grid, the sheet, the tiles' flags, the selected tile and a
// stamp in use together: every cell keeps its picture and its meaning under
// its new number. The preview is drawn again from the sheet, so the picker
// learns the selected tile's new number.
void renumber(EditorState &state, const Renumbering &to)
{
    // renumberMap does nothing for an identity renumbering, but the flags, selection and stamp
    // steps still run.
    renumberMap(state.map, to);
    renumberAttributes(state.gameData, to);
    // selectedTile 7 with to[7] == 2 becomes 2.
    state.selectedTile = to[static_cast<std::uint8_t>(state.selectedTile)];
    if (state.hasStamp()) {
        // With a stamp in use, brush() returns that stamp; its cells are renumbered and it is set
        // again with the same shape.
        const Stamp stamp = state.brush();
        std::vector<std::uint8_t> tiles = stamp.tiles();
        for (std::uint8_t &tile : tiles)
            tile = to[tile];
        state.setStamp(Stamp(stamp.width(), stamp.height(), std::move(tiles)));
    }
    // The preview is redrawn because the selected tile's picture is now at its new place on the
    // sheet.
    drawBrushFromSheet(state);
}

// Compact as a step: a renumbering is undone by its inverse, so the step
// keeps only the 256 numbers.
class CompactStep : public QUndoCommand
{
public:
    // The step keeps a pointer to the state, which must outlive the history that holds the step.
    CompactStep(EditorState &state, const Renumbering &to) : m_state(&state), m_to(to)
    {
        setText(StepNames::CompactTiles);
    }
    void redo() override { renumber(*m_state, m_to); }
    // Undo applies the inverse permutation, which puts every tile, flag, selection and stamp cell
    // back.
    void undo() override { renumber(*m_state, inverseOf(m_to)); }

private:
    EditorState *m_state;
    Renumbering m_to;
};

// The new sheet's tiles start without flags; their names, the kinds and the
// objects stay.
void putPlanInUse(EditorState &state, const QByteArray &grid, const QByteArray &sheet,
                  const MapHeader &header, const QString &caption)
{
    // The grid and sheet arrive packed, as captured when the import was made, and are unpacked
    // each time the step is applied.
    MapModel::Grid cells;
    PackedState::unpackGrid(grid, cells);
    const QImage picture = SheetStore::unpack(sheet);
    // The picture is a local passed by address; it is used only during load.
    state.map.load(header, cells, &picture);
    GameData data = state.gameData.data();
    // Flags are cleared because the new sheet's tile numbers mean different tiles.
    data.attributes = {};
    state.gameData.replace(data);
    state.setStatusText(EditorState::MapPanel, StatusTexts::mapText(PictureImported));
    state.setStatusText(EditorState::SizePanel,
                        StatusTexts::sizeText(state.map.width(), state.map.height()));
    state.setPickerCaption(caption);
    // The brush preview is redrawn from the new sheet under the same selected number.
    drawBrushFromSheet(state);
}

} // namespace

Counts countUses(const MapModel &map)
{
    Counts counts{};
    // Only the shown cells are counted; cells outside them add nothing.
    forEachMapCell(map, [&](int, int, int index) { ++counts[map.cells()[index]]; });
    return counts;
}

void importPicture(EditorState &state, const PictureImport::Plan &plan, const QString &fileTitle)
{
    // Everything is packed up front, and the lambda captures it by value. It can then run again
    // after this function returns.
    const QByteArray grid = PackedState::packGrid(plan.grid());
    const QByteArray sheet = state.history.sheets().pack(plan.sheet);
    const MapHeader header = plan.header();
    const QString caption = StatusTexts::pickerCaption(fileTitle);
    WholeMapStep::perform(state, StepNames::ImportPicture,
                          {.grid = true, .sheet = true, .gameData = true, .homesView = true},
                          [grid, sheet, header, caption](EditorState &s) {
                              putPlanInUse(s, grid, sheet, header, caption);
                          });
}

bool replaceTile(EditorState &state, int from, int to)
{
    // Replacement is limited to the shown cells; tile numbers are narrowed to bytes.
    return ReplaceTile::replaceAll(state, static_cast<std::uint8_t>(from),
                                   static_cast<std::uint8_t>(to), state.map.shownCells());
}

Renumbering compactOrder(const MapModel &map)
{
    // Tiles are numbered in the order they first appear, row by row, and unused tiles follow in
    // ascending order. Shown cells 5, 5, 2, 9 give to[5] = 0, to[2] = 1, to[9] = 2, then to[0] =
    // 3, to[1] = 4, to[3] = 5.
    Renumbering to{};
    std::array<bool, Tiles::TileCount> placed{};
    int next = 0;
    forEachMapCell(map, [&](int, int, int index) {
        const std::uint8_t tile = map.cells()[index];
        if (!placed[tile]) {
            placed[tile] = true;
            to[tile] = static_cast<std::uint8_t>(next++);
        }
    });
    for (int tile = 0; tile < Tiles::TileCount; ++tile)
        if (!placed[tile])
            to[tile] = static_cast<std::uint8_t>(next++);
    return to;
}

bool renumberMap(MapModel &map, const Renumbering &to)
{
    // An identity renumbering leaves the map untouched and reports false.
    if (!movesAny(to))
        return false;
    // Cells and sheet are renumbered in copies, and the map takes them in one replace.
    MapModel::Grid cells = map.cells();
    for (std::uint8_t &cell : cells)
        cell = to[cell];
    const QImage sheet = renumberedSheet(map.sheet().image(), to);
    // shape() keeps the map's header. Only cells and sheet are pointed at the locals, which stay
    // alive through replace.
    MapModel::Whole renumbered = map.shape();
    renumbered.cells = &cells;
    renumbered.sheet = &sheet;
    map.replace(renumbered);
    return true;
}

bool compactTiles(EditorState &state)
{
    const Renumbering to = compactOrder(state.map);
    // An order that moves nothing makes no step and returns false.
    if (!movesAny(to))
        return false;
    // While the history records, the change goes through a CompactStep, whose redo and undo apply
    // to and its inverse. Otherwise renumber runs at once and nothing is recorded.
    if (state.history.recording())
        state.history.push(new CompactStep(state, to));
    else
        renumber(state, to);
    return true;
}

} // namespace TileBudget
