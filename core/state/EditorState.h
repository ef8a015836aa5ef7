// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameDataModel.h"
#include "core/history/EditHistory.h"
#include "core/map/CanvasDrawing.h"
#include "core/map/MapModel.h"
#include "core/render/Surface.h"
#include "core/render/TileGeometry.h"
#include "core/state/Stamp.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>


// The state that every window of the editor shares: the map (its cells,
// size, file bytes and sheet) and its game data, the tile selection, the map canvas drawn from
// the map, the brush preview and the undo history. Texts that windows show (the status panels and the
// picker's caption) live here too, so routines can write them without knowing
// which widget displays them.
class EditorState : public QObject
{
    Q_OBJECT

public:
    enum StatusPanel { MapPanel = 1, SizePanel = 2, CursorPanel = 3 };

    explicit EditorState(QObject *parent = nullptr);

    // The map; the only way to change it (see core/edit/MapCommands.h for
    // the edit functions that record undo steps).
    MapModel map;
    // What the map means to its game: each tile's flags and the objects
    // placed on it, kept beside the map file.
    GameDataModel gameData;

    // The tile painting puts down, and its place on the sheet in pixels.
    std::int16_t selectedTile = 0;
    std::int16_t selectedTileX = 0;
    std::int16_t selectedTileY = 0;
    // The grid cell the pointer last named on the canvas: where painting
    // puts the brush.
    QPoint pointerCell;

    // The map canvas, drawn from the map and nothing else, and the
    // selected-tile preview (the brush).
    Surface mapCanvas;
    Surface brushPreview;

    // Every change the edit functions make, as steps to undo and redo.
    EditHistory history;

    // What painting puts down: the stamp in use, or else the selected tile
    // as a 1 x 1 stamp.
    Stamp brush() const;
    bool hasStamp() const { return !m_stamp.isEmpty(); }
    // A stamp of more than one cell becomes the brush; a 1 x 1 or empty
    // stamp leaves the selected tile as the brush. The caller keeps
    // selectedTile and the preview (TilePicking::pickStamp does both).
    void setStamp(Stamp stamp);
    void dropStamp() { m_stamp = Stamp(); }

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    QString pickerCaption() const { return m_pickerCaption; }
    void setPickerCaption(const QString &caption);

Q_SIGNALS:
    void statusTextChanged(int panel, const QString &text);
    void pickerCaptionChanged(const QString &caption);

private:
    CanvasDrawing m_canvasDrawing;
    Stamp m_stamp;
    std::array<QString, 3> m_statusTexts;
    QString m_pickerCaption;
};
