// SPDX-License-Identifier: MIT
#include "core/tiles/SheetFile.h"

#include "core/files/BitmapExport.h"
#include "core/files/PngFile.h"

#include <QFileInfo>

namespace SheetFile {

FileResult write(const QImage &sheet, const QString &path)
{
    // The file's bytes come from content, so a single write and a write of a set of files produce
    // the same file.
    return AtomicFile::write(path, content(sheet, path));
}

AtomicFile::Fill content(const QImage &sheet, const QString &path)
{
    // The suffix is compared case-insensitively: "Tiles.BMP" is written as a bitmap. Any other
    // suffix, or none, is written as PNG.
    if (QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        return bitmapContent(sheet, path);
    return PngFile::content(sheet, path);
}

} // namespace SheetFile
