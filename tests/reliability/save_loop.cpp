// SPDX-License-Identifier: MIT
// Saves a map with its game data and exports a picture over and over,
// alternating between two versions of each, through the editor's own save
// and export code, until it is killed. The first run writes both versions of each file into
// <folder>/expected/0 and /1 and saves version 0; every run prints "ready"
// before the loop.
// Usage: save_loop <folder>
#include "core/files/BitmapExport.h"
#include "core/render/TileGeometry.h"
#include "mapfile/GameDataBeside.h"
#include "mapfile/MapFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

// Version 0 or 1 of the map file: a header and a grid that differ in every byte.
QByteArray mapBytes(int version)
{
    QByteArray bytes(MapFile::FileSize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + version * 101) & 0xFF);
    return bytes;
}

// Version 0 or 1 of the game data: other flags and a few thousand objects in
// other places, so its file takes a while to write too.
GameData gameData(int version)
{
    GameData data;
    for (int tile = 0; tile < GameRules::TileCount; ++tile)
        data.attributes[tile] = std::uint8_t(tile * 3 + version * 85);
    data.flagNames[7] = version == 0 ? QStringLiteral("spikes") : QStringLiteral("ice");
    data.kinds = {{QStringLiteral("coin"), 1, QColor(0xe0, 0xc0, 0x20), {{QStringLiteral("value"), 5}}}};
    for (int i = 0; i < 3000; ++i)
        data.objects.push_back({QPoint((i * 13 + version) % 4096, i % 2048), 1, {std::uint8_t(i)}});
    return data;
}

// Version 0 or 1 of the exported picture: large enough that writing it
// takes a while, so kills land within the write as well as between.
QImage picture(int version)
{
    QImage image(1024, 512, QImage::Format_RGB32);
    image.fill(version == 0 ? Qt::darkCyan : Qt::darkYellow);
    for (int y = 0; y < image.height(); y += Tiles::TileSize)
        for (int x = version; x < image.width(); x += 2)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 99));
    return image;
}

bool saveBoth(const QString &folder, int version)
{
    const GameData data = gameData(version);
    const FileResult saved =
        GameDataBeside::save(folder + QStringLiteral("/map.map"), mapBytes(version), &data);
    if (!saved.succeeded()) {
        std::fprintf(stderr, "map save failed: %s\n", qPrintable(saved.reason()));
        return false;
    }
    const FileResult exported =
        writeBitmapFile(picture(version), folder + QStringLiteral("/picture.bmp"));
    if (!exported.succeeded()) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(exported.reason()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The versions to compare with, written once for all later runs.
    for (int version : {0, 1}) {
        const QString expected = folder + QStringLiteral("/expected/%1").arg(version);
        if (!QDir(expected).exists() && !(QDir().mkpath(expected) && saveBoth(expected, version)))
            return 1;
    }
    // Later runs start from the files an earlier run left.
    if (!QFile::exists(folder + QStringLiteral("/picture.bmp")) && !saveBoth(folder, 0))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int version = 1;; version ^= 1)
        if (!saveBoth(folder, version))
            return 1;
}
