// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

#include <array>

// Texts, colours and sizes of the Tile Attributes window and of the
// attribute marks over the map.
namespace GameDataTexts {

inline const QString TileAttributesItem = QStringLiteral("Tile &Attributes");
inline const QString ShowAttributes = QStringLiteral("Show A&ttributes");

inline const QString WindowTitle = QStringLiteral("Tile Attributes");
// A flag's checkbox: its key and its name.
inline const QString FlagBox = QStringLiteral("&%1  %2");
inline const QString FlagsTitle = QStringLiteral("Flags and their names");
inline const QString OneTile = QStringLiteral("Tile %1");
inline const QString ManyTiles = QStringLiteral("Tiles %1 to %2: %3 tiles");
inline const QString KeysHint =
    QStringLiteral("Click or drag on the sheet to choose tiles; keys 1 to 8 switch a flag.");
inline const QString NameRefused = QStringLiteral("The flag cannot be renamed: %1.");

} // namespace GameDataTexts

namespace FlagMarkLayout {

// One colour a flag, each bright and apart from the others; with the dark
// edge around every mark they read on dark and light tiles alike.
inline const std::array<QColor, 8> Colours = {
    QColor(240, 40, 40),  QColor(255, 150, 0),   QColor(255, 235, 0),  QColor(255, 60, 220),
    QColor(40, 130, 255), QColor(40, 220, 90),   QColor(0, 235, 235),  QColor(255, 255, 255),
};
inline const QColor Edge(0, 0, 0);
// Marks stand in two rows of four in a cell's top corner: the flag by its
// place as well as its colour.
inline constexpr int MarksPerRow = 4;
// Largest mark in screen pixels, so marks leave most of a large cell free.
inline constexpr int LargestMark = 8;
// From this size on a mark has its dark edge.
inline constexpr int EdgedMark = 3;

// The window's sheet: each tile at twice its size.
inline constexpr int SheetZoom = 2;
inline const QColor Selection(255, 255, 0);
inline constexpr int NameFieldWidth = 140;
inline constexpr int FlagColumnGap = 24;

} // namespace FlagMarkLayout
