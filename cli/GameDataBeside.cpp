// SPDX-License-Identifier: MIT
#include "cli/GameDataBeside.h"

#include "cli/InputFile.h"
#include "core/gamedata/GameDataFile.h"

#include <QFileInfo>
#include <QIODevice>

namespace GameDataBeside {

// Standard input has no file beside it, and a missing file means the map has no game data yet.
// Both give empty game data rather than a failure. A damaged file fails with its own path and the
// decoder's message.
Outcome<GameData> read(const QString &mapPath)
{
    if (mapPath == InputFile::StandardInput)
        return GameData();
    const QString path = GameDataFile::pathBeside(mapPath);
    if (!QFileInfo::exists(path))
        return GameData();
    const Outcome<QByteArray> text = InputFile::read(path);
    if (!text.succeeded())
        return text.failure();
    QString problem;
    std::optional<GameData> data = GameDataFile::decode(text.value(), &problem);
    if (!data)
        return Failure::of(path, problem);
    return std::move(*data);
}

std::vector<AtomicFile::Content> contents(const QString &mapPath, const GameData &data)
{
    const QString path = GameDataFile::pathBeside(mapPath);
    // With nothing to save and no file already there, no file is created. Once a file exists it is
    // rewritten even when the data has become empty, so the old data beside the map does not
    // outlive it.
    if (data.isEmpty() && !QFileInfo::exists(path))
        return {};
    // The content keeps its own bytes: it is written after this returns.
    AtomicFile::Fill fill = [bytes = GameDataFile::encode(data)](QIODevice &file) {
        file.write(bytes);
        return FileResult();
    };
    std::vector<AtomicFile::Content> written;
    written.emplace_back(path, std::move(fill));
    return written;
}

} // namespace GameDataBeside
