// SPDX-License-Identifier: MIT
// The sequence the commands that put another map in the editor share: the
// unsaved-changes question first, then the load, Recent Maps and the view
// back at the top-left corner, each only when the step before went through.
#include "core/edit/MapCommands.h"
#include "core/state/EditorState.h"
#include "mapfile/MapFileFormat.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TestFiles.h"
#include "ui/main/MapFiles.h"
#include "ui/main/MapViewport.h"
#include "ui/main/RecentMapsMenu.h"

#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Answer = MessageBox::Answer;

// A changed map (one Fill Map step) in a viewport scrolled away from home.
struct Sequence
{
    Sequence()
    {
        QSettings().remove(RecentMapsTexts::SettingsKey);
        MapCommands::resetToStartUp(state);
        state.selectedTile = 7;
        MapCommands::fillMap(state);
        changed = MapFile::encode(state.map);
        bar()->setValue(5);
    }

    QScrollBar *bar() const
    {
        return client.findChild<QScrollBar *>(QStringLiteral("horizontalBar"));
    }

    EditorState state;
    ScriptedHost host;
    QWidget client;
    MapViewport viewport{state, client, nullptr};
    MapFiles files{state, host.host(), viewport, nullptr};
    QByteArray changed;
};

QStringList recentNames()
{
    QStringList names;
    for (const QString &path : QSettings().value(RecentMapsTexts::SettingsKey).toStringList())
        names << path.section(QLatin1Char('/'), -1);
    return names;
}

} // namespace

Q_DECLARE_METATYPE(MessageBox::Answer)

class TestMapFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openGoesOnOnlyPastEachStep_data();
    void openGoesOnOnlyPastEachStep();
};

void TestMapFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mapfiles"));
}

void TestMapFiles::openGoesOnOnlyPastEachStep_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("recent");
    QTest::newRow("cancel") << Answer::Cancel << true << false << QStringList();
    QTest::newRow("discard") << Answer::Discard << true << true
                             << QStringList{QStringLiteral("other.map")};
    // Saved first, then loaded: the loaded map is the most recent.
    QTest::newRow("save") << Answer::Save << true << true
                          << QStringList{QStringLiteral("other.map"), QStringLiteral("kept.map")};
    QTest::newRow("load fails") << Answer::Discard << false << false << QStringList();
}

void TestMapFiles::openGoesOnOnlyPastEachStep()
{
    QFETCH(Answer, answer);
    QFETCH(bool, fileThere);
    QFETCH(bool, loaded);
    QFETCH(QStringList, recent);
    Sequence editor;
    QTemporaryDir folder;
    const QString otherPath = folder.filePath(QStringLiteral("other.map"));
    QByteArray other = editor.changed;
    other[100] = char(42);
    if (fileThere)
        TestFiles::write(otherPath, other);
    editor.host.messageBox.answers = {answer};
    editor.host.fileDialog.answers = {folder.filePath(QStringLiteral("kept.map"))};

    editor.files.open(otherPath);

    QCOMPARE(MapFile::encode(editor.state.map), loaded ? other : editor.changed);
    QCOMPARE(recentNames(), recent);
    QCOMPARE(editor.bar()->value(), loaded ? 0 : 5);
    QCOMPARE(editor.state.history.hasUnsavedChanges(), answer == Answer::Cancel || !fileThere);
}

QTEST_MAIN(TestMapFiles)
#include "tst_mapfiles.moc"
