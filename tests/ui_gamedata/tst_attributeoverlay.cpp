// SPDX-License-Identifier: MIT
#include "core/edit/AttributeEdits.h"
#include "core/state/EditorState.h"
#include "core/state/ViewZoom.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MapSetup.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TestFiles.h"
#include "ui/gamedata/GameDataTexts.h"
#include "ui/main/MapCanvas.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A map whose cell (2, 1) holds tile 9, which has flags 1 and 6, beside
// cells of tiles without flags.
struct Editor : EditorFixture
{
    Editor()
    {
        state.map.setSheet(NumberedSheet::sheet());
        MapSetup::setCell(state.map, 2, 1, 9);
        MapSetup::setCell(state.map, 3, 1, 10);
        const std::uint8_t tile[] = {9};
        AttributeEdits::setTileFlags(state, tile, 1, true);
        AttributeEdits::setTileFlags(state, tile, 6, true);
    }

    MapCanvas *canvas() const { return find<MapCanvas>("mapCanvas"); }
    // The canvas's top-left corner of 5 x 4 cells as the screen shows it.
    QImage corner() const
    {
        const int cell = ViewZoom::toView(16, canvas()->zoom());
        return canvas()->grab(QRect(0, 0, 5 * cell, 4 * cell)).toImage();
    }
    QAction *showAttributes() const { return find<QAction>("showAttributesAction"); }
    QImage cell(const QImage &view, int column, int row, int percent) const
    {
        const int size = ViewZoom::toView(16, percent);
        return view.copy(column * size, row * size, size, size);
    }
    QByteArray exportedBitmap(const QString &path)
    {
        host.fileDialog.answers = {path};
        trigger("createImageAction");
        return TestFiles::readAll(path);
    }
};

} // namespace

class TestAttributeOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksShowOnScreenOnly_data();
    void marksShowOnScreenOnly();
    void marksFollowTheFlags();
};

void TestAttributeOverlay::marksShowOnScreenOnly_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("300 %") << 300;
}

// With Show Attributes on, the cell of a flagged tile shows marks in its
// flags' colours; other cells, the canvas surface and an exported bitmap stay
// exactly as without.
void TestAttributeOverlay::marksShowOnScreenOnly()
{
    QFETCH(int, percent);
    QTemporaryDir dir;
    Editor editor;
    editor.canvas()->setZoom(percent);
    const QImage plain = editor.corner();
    const QImage surface = editor.state.mapCanvas.image();
    const QByteArray exported = editor.exportedBitmap(dir.filePath(QStringLiteral("plain.bmp")));
    QVERIFY(!exported.isEmpty());

    editor.showAttributes()->setChecked(true);
    const QImage marked = editor.corner();

    QVERIFY(editor.cell(marked, 2, 1, percent) != editor.cell(plain, 2, 1, percent));
    QCOMPARE(editor.cell(marked, 3, 1, percent), editor.cell(plain, 3, 1, percent));
    QCOMPARE(editor.cell(marked, 2, 2, percent), editor.cell(plain, 2, 2, percent));
    const int cell = ViewZoom::toView(16, percent);
    const int mark = std::min(cell / 4, 8);
    const QPoint origin(2 * cell, cell);
    // Flag 1: the second place of the first row; flag 6: the third of the
    // second row.
    QCOMPARE(QColor(marked.pixel(origin + QPoint(mark + mark / 2, mark / 2))),
             FlagMarkLayout::Colours[1]);
    QCOMPARE(QColor(marked.pixel(origin + QPoint(2 * mark + mark / 2, mark + mark / 2))),
             FlagMarkLayout::Colours[6]);
    QCOMPARE(QColor(marked.pixel(origin + QPoint(0, 0))), QColor(plain.pixel(origin)));
    // Drawn into a picture in memory, as into the window's, the marks are
    // written straight into it: the same pixels.
    QImage rendered(marked.size(), QImage::Format_RGB32);
    editor.canvas()->render(&rendered, QPoint(), QRegion(0, 0, 5 * cell, 4 * cell));
    QCOMPARE(rendered, marked.convertToFormat(QImage::Format_RGB32));

    QCOMPARE(editor.state.mapCanvas.image(), surface);
    QCOMPARE(editor.exportedBitmap(dir.filePath(QStringLiteral("marked.bmp"))), exported);

    editor.showAttributes()->setChecked(false);
    QCOMPARE(editor.corner(), plain);
}

// The marks follow flags set and undone, and cells painted with a flagged
// tile.
void TestAttributeOverlay::marksFollowTheFlags()
{
    Editor editor;
    editor.showAttributes()->setChecked(true);
    const QImage before = editor.corner();
    const std::uint8_t tile[] = {10};
    AttributeEdits::setTileFlags(editor.state, tile, 0, true);
    const QImage flagged = editor.corner();
    QVERIFY(editor.cell(flagged, 3, 1, 100) != editor.cell(before, 3, 1, 100));
    QCOMPARE(QColor(flagged.pixel(3 * 16 + 2, 16 + 2)), FlagMarkLayout::Colours[0]);

    editor.state.history.undo();
    QCOMPARE(editor.corner(), before);

    MapSetup::setCell(editor.state.map, 0, 0, 9);
    editor.canvas()->refresh();
    const QImage painted = editor.corner();
    QCOMPARE(QColor(painted.pixel(4 + 2, 2)), FlagMarkLayout::Colours[1]);
}

QTEST_MAIN(TestAttributeOverlay)
#include "tst_attributeoverlay.moc"
