// SPDX-License-Identifier: MIT
#pragma once

#include "core/map/MapShape.h"
#include "core/render/Surface.h"
#include "core/render/TileGeometry.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// One cell to set: its index in the grid (row * 256 + column) and tile.
struct CellPlacement
{
    int index = 0;
    std::uint8_t tile = 0;
};

// A cell that changed, with its tile before and after.
struct CellChange
{
    std::uint16_t index = 0;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

// What one change of the map touched.
struct MapChange
{
    // Size: the map's size or its canvas's.
    enum Part : unsigned { Cells = 1, Size = 2, Header = 4, Sheet = 8 };

    unsigned parts = 0;
    // With Cells: the grid indices of the cells that changed, valid while
    // the change is being reported. Empty when the whole grid was replaced.
    std::span<const std::uint16_t> cells;

    bool has(Part part) const { return (parts & part) != 0; }
    bool wholeGrid() const { return has(Cells) && cells.empty(); }
};

// The map being edited: the whole 256 x 128 grid of tile numbers, the map's
// size, the four bytes its file starts with and the tile sheet the cells
// show. It is the only way to change any of them, and it reports every
// change, once, through changed(): the canvas, the picker, the preview, Tile
// Usage and the overlays are drawn from it, and the undo steps hold the data
// they put back through it.
class MapModel : public QObject
{
    Q_OBJECT

public:
    using Grid = std::array<std::uint8_t, Tiles::GridCells>;

    // The start-up map: blank, 255 x 127, header FE 4F, a white sheet.
    explicit MapModel(QObject *parent = nullptr);

    // Cell (c, r) is byte r * 256 + c, the order of the map file.
    const Grid &cells() const { return m_cells; }
    std::uint8_t cell(int column, int row) const { return m_cells[index(column, row)]; }
    static int index(int column, int row) { return row * Tiles::GridColumns + column; }

    MapSize size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    const MapHeader &header() const { return m_header; }
    // The cells of the map, width x height from cell 0, 0.
    QRect area() const { return QRect(0, 0, m_size.width, m_size.height); }
    // The canvas the map is drawn on, in pixels: mostly the map's cells, but
    // a file with the width byte 255 gives another (MapShape.h), which the
    // map keeps until New Map, Resize Map or Clear Map size it anew.
    QSize pictureSize() const { return m_pictureSize; }
    // The map's own cells that the canvas shows, from the top-left corner:
    // the map's size within the canvas (a map of the full-width byte covers
    // the whole grid, while its canvas shows only the rows its height byte
    // gives). These are the cells the tile counts, Find, Replace and Compact
    // look at.
    QRect shownCells() const;

    const Surface &sheet() const { return m_sheet; }

    // Stores the tiles in order (a later placement of a cell wins) and
    // returns the placements that changed a cell.
    std::vector<CellChange> place(std::span<const CellPlacement> placements);
    // Puts back each cell's tile before the changes (undo), last change first,
    // or after them (redo), first change first.
    void revert(std::span<const CellChange> changes);
    void reapply(std::span<const CellChange> changes);

    // Every one of the 32,768 cells.
    void fill(std::uint8_t tile);
    void setCells(const Grid &cells);
    // Clear Map: every cell tile 0, and the canvas the map's size.
    void blank();

    // New Map: every cell tile 0 at a new size, with the header bytes and
    // the canvas of that size.
    void makeBlank(MapSize size);
    // Resize Map: the header bytes and the canvas follow the
    // size (MapShape.h); the cells stay.
    void resize(MapSize size);
    // A map read from a file (or made from a picture, with its sheet): its
    // header, the size and canvas the bytes give, its cells.
    void load(const MapHeader &header, const Grid &cells, const QImage *sheet = nullptr);

    void setSheet(const QImage &picture);

    // Everything a whole-map step replaces at once, reported as one change.
    struct Whole
    {
        MapHeader header;
        MapSize size;
        QSize pictureSize;
        const Grid *cells = nullptr;
        const QImage *sheet = nullptr;
    };
    void replace(const Whole &whole);
    // The map's header and sizes as they are, to replace with some parts
    // changed.
    Whole shape() const { return {m_header, m_size, m_pictureSize}; }

Q_SIGNALS:
    void changed(const MapChange &change);

private:
    void report(unsigned parts, std::span<const std::uint16_t> cells = {});
    void setShape(const MapHeader &header, MapSize size, QSize pictureSize, unsigned &parts);

    Grid m_cells{};
    MapSize m_size = MapShape::StartUpSize;
    MapHeader m_header = MapShape::StartUpHeader;
    QSize m_pictureSize = MapShape::pictureSize(MapShape::StartUpSize);
    Surface m_sheet;
};
