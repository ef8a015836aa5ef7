// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Runs a cartridge in the machine's emulator without a person and gives the
// picture it shows once it has settled, after pressing a direction when one
// is named ("right", "left", "up", "down"). Waiting counts the emulator's
// frames, never the wall clock. A null picture when the emulator failed; the
// reason goes to the test log.
namespace Emulators {

// Frames to wait after the start and after a button: the players draw a
// screen within a few.
inline constexpr int SettleFrames = 30;

inline bool ran(QProcess &process, const QString &program)
{
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed (%d): %s%s", qPrintable(program), process.exitCode(),
                 process.readAllStandardOutput().constData(),
                 process.readAllStandardError().constData());
        return false;
    }
    return true;
}

// mGBA through tests/machines/gb_frames.c.
inline QImage gameBoy(const QString &rom, const QString &folder, const QString &button = {})
{
    const QString shot = QDir(folder).filePath(QStringLiteral("gb.ppm"));
    QStringList arguments{rom, shot, QString::number(SettleFrames)};
    if (!button.isEmpty())
        arguments.append(button);
    QProcess process;
    process.start(QStringLiteral(TESSELWICK_GB_FRAMES), arguments);
    if (!ran(process, QStringLiteral("gb_frames")))
        return {};
    return QImage(shot).convertToFormat(QImage::Format_RGB32);
}

} // namespace Emulators
