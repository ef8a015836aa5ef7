// SPDX-License-Identifier: MIT
#pragma once

#include "core/files/AtomicFile.h"
#include "core/files/FileResult.h"

#include <QImage>
#include <QString>

// Writing the tile sheet in use as a picture file for a game's build or
// another editor: a bitmap for a name ending in .bmp, PNG otherwise, through
// the atomic write every file of the programs takes. The editor's Save Tiles
// and tesselwick-cli write sheets here alone, so their files cannot differ.
// The sheet is opaque: its pixels are written as 24-bit colours.
namespace SheetFile {

FileResult write(const QImage &sheet, const QString &path);

// The same file as content of a set of files written together, such as a
// map and its sheet.
AtomicFile::Fill content(const QImage &sheet, const QString &path);

} // namespace SheetFile
