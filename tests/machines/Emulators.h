// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Runs a cartridge in the machine's emulator without a person and gives the
// picture it shows once it has settled, after pressing a direction when one
// is named ("right", "left", "up", "down"). Waiting counts the emulator's
// frames or emulated time, never the wall clock. A null picture when the emulator failed; the
// reason goes to the test log.
namespace Emulators {

// Frames to wait after the start and after a button: the players draw a
// screen within a few.
inline constexpr int SettleFrames = 30;
// Frames a button is held.
inline constexpr int HeldFrames = 4;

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

// An X server of the test's own for an emulator that needs one; stopped
// with the object.
class PrivateDisplay
{
public:
    PrivateDisplay()
    {
        // Xvfb writes its display number once it takes clients.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("640x480x24"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        while (!m_display.endsWith(QLatin1Char('\n')) && m_server.waitForReadyRead(-1))
            m_display += QString::fromLatin1(m_server.readAllStandardOutput());
        m_display = m_display.trimmed();
    }
    ~PrivateDisplay()
    {
        m_server.kill();
        m_server.waitForFinished(-1);
    }
    bool started() const { return !m_display.isEmpty(); }
    QString name() const { return QLatin1Char(':') + m_display; }

private:
    QProcess m_server;
    QString m_display;
};

inline const QString ShotWritten = QStringLiteral("screenshot written");

// FCEUX, driven by a Lua script that counts frames, shown the colours of
// paletteFile (64 RGB triples). The picture is scanlines 8 to 231, as FCEUX
// shows them.
inline QImage nes(const QString &rom, const QString &folder, const QString &paletteFile,
                  const QString &button = {})
{
    const PrivateDisplay display;
    if (!display.started())
        return {};
    const QDir dir(folder);
    const QString shot = dir.filePath(QStringLiteral("nes.png"));
    const int shotFrame = SettleFrames + (button.isEmpty() ? 0 : HeldFrames + SettleFrames);
    // The script only registers a function: FCEUX runs it before the
    // cartridge is loaded. The screenshot is written during the frame after
    // it is asked for; then the script says so on standard output, and
    // FCEUX is stopped (it crashes when a script ends it).
    const QString script = QStringLiteral(R"(local frame = 0
emu.registerbefore(function()
  frame = frame + 1
  if "%1" ~= "" and frame > %2 and frame <= %3 then joypad.set(1, {["%1"] = true}) end
  if frame == %4 then gui.savescreenshotas("%5") end
  if frame == %4 + 2 then
    io.stdout:write("%6\n")
    io.stdout:flush()
  end
end)
)")
                               .arg(button)
                               .arg(SettleFrames)
                               .arg(SettleFrames + HeldFrames)
                               .arg(shotFrame)
                               .arg(shot, ShotWritten);
    const QString scriptPath = dir.filePath(QStringLiteral("run.lua"));
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(script.toUtf8()) < 0)
        return {};
    scriptFile.close();
    // FCEUX keeps its settings under HOME.
    dir.mkpath(QStringLiteral("home"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELWICK_FCEUX),
                  {QStringLiteral("--no-config"), QStringLiteral("1"), QStringLiteral("--sound"),
                   QStringLiteral("0"), QStringLiteral("--palette"), paletteFile,
                   QStringLiteral("--loadlua"), scriptPath, rom});
    QByteArray said;
    while (!said.contains(ShotWritten.toLatin1()) && process.waitForReadyRead(-1))
        said += process.readAllStandardOutput();
    process.kill();
    process.waitForFinished(-1);
    if (!said.contains(ShotWritten.toLatin1())) {
        qWarning("fceux ended before its screenshot: %s%s", said.constData(),
                 process.readAllStandardError().constData());
        return {};
    }
    return QImage(shot).convertToFormat(QImage::Format_RGB32);
}

// openMSX with C-BIOS on an MSX1, no display, driven by a Tcl script in
// emulated time: C-BIOS shows its logo for about 2 s before it starts the
// cartridge. The software renderer draws frames only while throttled, so
// the run is unthrottled but for the last moments before the screenshot.
// The picture is the 256 x 192 screen, without the border.
inline QImage msx(const QString &rom, const QString &folder, const QString &button = {})
{
    const QStringList buttons{QStringLiteral("left"), QStringLiteral("up"), QStringLiteral("down"),
                              QStringLiteral("right")};
    // Row 8 of the keyboard matrix: the cursor keys are bits 4 to 7.
    const int keyBit = button.isEmpty() ? 0 : 0x10 << buttons.indexOf(button);
    const double started = 4.0;
    const double shotTime = button.isEmpty() ? started : started + 1.0;
    const QDir dir(folder);
    const QString shot = dir.filePath(QStringLiteral("msx.png"));
    QString script = QStringLiteral("set throttle off\n");
    if (!button.isEmpty())
        script += QStringLiteral("after time %1 { keymatrixdown 8 %2 }\n"
                                 "after time %3 { keymatrixup 8 %2 }\n")
                      .arg(started)
                      .arg(keyBit)
                      .arg(started + 0.1);
    script += QStringLiteral("after time %1 { set throttle on }\n"
                             "after time %2 { screenshot -raw %3; exit }\n")
                  .arg(shotTime - 0.2)
                  .arg(shotTime)
                  .arg(shot);
    const QString scriptPath = dir.filePath(QStringLiteral("run.tcl"));
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(script.toUtf8()) < 0)
        return {};
    scriptFile.close();
    // openMSX reads its settings from under HOME.
    dir.mkpath(QStringLiteral("home"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELWICK_OPENMSX),
                  {QStringLiteral("-machine"), QStringLiteral("C-BIOS_MSX1"),
                   QStringLiteral("-carta"), rom, QStringLiteral("-romtype"),
                   QStringLiteral("ASCII16"), QStringLiteral("-script"), scriptPath});
    if (!ran(process, QStringLiteral("openmsx")))
        return {};
    // The screen sits at 32, 24 of the 320 x 240 picture.
    return QImage(shot).convertToFormat(QImage::Format_RGB32).copy(32, 24, 256, 192);
}

} // namespace Emulators
