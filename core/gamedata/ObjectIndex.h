// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameDataModel.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

// Where the objects are, to answer which one is under the pointer and which
// ones a part of the canvas shows without looking at all of them: each
// block of the grid keeps the indexes of the objects standing in it. It
// follows the game data model.
//
// An object's marker is a square with its top-left corner on the object's
// position; its side, in map pixels, depends on the zoom, so the caller
// gives it.
class ObjectIndex : public QObject
{
    Q_OBJECT

public:
    // Side of a block, in map pixels: a marker at the smallest zoom still
    // spans at most two blocks each way.
    static constexpr int BlockPixels = 64;

    explicit ObjectIndex(const GameDataModel &model, QObject *parent = nullptr);

    // The object whose marker covers the point, the last placed where
    // markers overlap (it is drawn on top), or nothing.
    std::optional<int> objectAt(QPoint point, int markerSide) const;

    // The indexes of the objects whose markers reach into the rectangle of
    // map pixels, in placing order.
    std::vector<int> objectsIn(const QRect &pixels, int markerSide) const;

private:
    void follow(const GameDataChange &change);
    void rebuild();
    void add(int index);
    void remove(int index);
    std::vector<int> &blockAt(QPoint position);
    // The blocks that markers reaching into the rectangle stand in.
    QRect blocksFor(const QRect &pixels, int markerSide) const;

    const GameDataModel &m_model;
    // Where each object stood when last indexed, to find its block again.
    std::vector<QPoint> m_positions;
    std::vector<std::vector<int>> m_blocks;
};
