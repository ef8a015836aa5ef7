// SPDX-License-Identifier: MIT
#include "mapfile/GameDataBeside.h"

#include "core/files/AtomicFile.h"
#include "core/files/FileKinds.h"
#include "core/gamedata/GameDataFile.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace GameDataBeside {

namespace {

// The data is left empty, so a caller that reads data without checking state gets no game data.
Found damaged(const QString &path, const QString &reason)
{
    Found found;
    found.state = Found::State::Damaged;
    found.problem = FileResult::failure(path, reason);
    return found;
}

} // namespace

Found read(const QString &mapPath)
{
    // The checks run in this order: absent gives Missing, then a special file, a failed open, a
    // failed read and undecodable text each give Damaged with their reason.
    const QString path = GameDataFile::pathBeside(mapPath);
    // A dangling link is there too: writing would replace it unasked.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return {};
    // Opening a pipe waits for a writer, and a device may never end.
    if (FileKinds::isSpecialFile(path))
        return damaged(path, FileKinds::NotRegularFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return damaged(path, file.errorString());
    const QByteArray text = file.readAll();
    // readAll alone does not report failure; the device's error tells a short read from a complete
    // one.
    if (file.error() != QFileDevice::NoError)
        return damaged(path, file.errorString());
    QString problem;
    std::optional<GameData> data = GameDataFile::decode(text, &problem);
    if (!data)
        return damaged(path, problem);
    Found found;
    found.state = Found::State::Read;
    found.data = std::move(*data);
    return found;
}

// Without game data only the map is written, and a game-data file already beside it is left as it
// is.
FileResult save(const QString &mapPath, QByteArrayView mapBytes, const GameData *gameData)
{
    if (!gameData)
        return AtomicFile::write(mapPath, mapBytes);
    const QByteArray text = GameDataFile::encode(*gameData);
    return AtomicFile::writeAll({{mapPath, mapBytes}, {GameDataFile::pathBeside(mapPath), text}});
}

} // namespace GameDataBeside
