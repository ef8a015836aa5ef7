// SPDX-License-Identifier: MIT
#include "cli/GameDataBeside.h"

#include "cli/InputFile.h"
#include "core/gamedata/GameDataFile.h"

#include <QFileInfo>

namespace GameDataBeside {

Outcome<std::optional<GameData>> read(const QString &mapPath)
{
    if (mapPath == InputFile::StandardInput)
        return std::optional<GameData>();
    const QString path = GameDataFile::pathBeside(mapPath);
    if (!QFileInfo::exists(path))
        return std::optional<GameData>();
    const Outcome<QByteArray> text = InputFile::read(path);
    if (!text.succeeded())
        return text.failure();
    QString problem;
    std::optional<GameData> data = GameDataFile::decode(text.value(), &problem);
    if (!data)
        return Failure::of(path, QStringLiteral("damaged game data: %1").arg(problem));
    return data;
}

} // namespace GameDataBeside
