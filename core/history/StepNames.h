// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The names the Edit menu gives the steps ("Undo Fill Map", "Redo Paint"),
// for every edit function that records its own step. A drawing tool whose
// edit takes its step's name from the tool's description (ui/main/tools)
// names it there.
namespace StepNames {
inline const QString Paint = QStringLiteral("Paint");
inline const QString FillMap = QStringLiteral("Fill Map");
inline const QString ClearMap = QStringLiteral("Clear Map");
inline const QString NewMap = QStringLiteral("New Map");
inline const QString ResizeMap = QStringLiteral("Resize Map");
inline const QString LoadMap = QStringLiteral("Load Map");
inline const QString LoadTiles = QStringLiteral("Load Tiles");
inline const QString BucketFill = QStringLiteral("Bucket Fill");
inline const QString ReplaceTile = QStringLiteral("Replace Tile");
inline const QString RectangleFill = QStringLiteral("Rectangle Fill");
inline const QString Paste = QStringLiteral("Paste");
inline const QString Cut = QStringLiteral("Cut");
inline const QString Delete = QStringLiteral("Delete");
inline const QString ImportPicture = QStringLiteral("Import Picture");
inline const QString CompactTiles = QStringLiteral("Compact Tiles");
inline const QString TileAttributes = QStringLiteral("Tile Attributes");
inline const QString RenameFlag = QStringLiteral("Rename Flag");
inline const QString PlaceObject = QStringLiteral("Place Object");
inline const QString MoveObject = QStringLiteral("Move Object");
inline const QString EditObject = QStringLiteral("Edit Object");
inline const QString DeleteObject = QStringLiteral("Delete Object");
inline const QString EditKinds = QStringLiteral("Object Kinds");
} // namespace StepNames
