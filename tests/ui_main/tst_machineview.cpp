// SPDX-License-Identifier: MIT
// View > Machine: the canvas shows the map as the machine does at every
// zoom, marks the cells whose tile breaks a limit, shows the budget in use
// and frames the machine's screens; None shows the editor as it always was.
#include "core/edit/TileSetFile.h"
#include "core/machine/MachineModel.h"
#include "core/state/EditorState.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MapSetup.h"
#include "ui/main/MachineView.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/MapViewport.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Machine::Model)

namespace {
// The viewport's frame around the area the canvas shows through.
constexpr int Border = 2;
constexpr int Side = Tiles::TileSize;

// Each quarter of each tile a colour of its own: no machine holds them all.
QImage quarteredSheet()
{
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int tile = 0; tile < Tiles::TileCount; ++tile)
        for (int quarter = 0; quarter < 4; ++quarter)
            painter.fillRect(
                QRect(Tiles::sheetOrigin(tile) + QPoint(quarter % 2, quarter / 2) * (Side / 2),
                      QSize(Side / 2, Side / 2)),
                QColor((tile * 37 + quarter * 91) % 256, (tile * 113 + quarter * 17) % 256,
                       (tile * 59 + quarter * 143) % 256));
    return sheet;
}

const char *actionOf(Machine::Model model)
{
    switch (model) {
    case Machine::Model::Nes:
        return "nesMachineAction";
    case Machine::Model::GameBoy:
        return "gameBoyMachineAction";
    case Machine::Model::Msx:
        break;
    }
    return "msxMachineAction";
}
} // namespace

class TestMachineView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void noneShowsTheEditorAsBefore();
    void canvasShowsTheMachinesPicture_data();
    void canvasShowsTheMachinesPicture();
    void tilesOverALimitAreMarkedAndCounted();
    void screensAreFramed_data();
    void screensAreFramed();

private:
    QWidget *viewport() const { return m_editor->find<QWidget>("viewport"); }
    QLabel *budget() const { return m_editor->find<QLabel>("machineBudgetLabel"); }
    void zoomTo(int percent) const
    {
        m_editor->find<QAction>(qPrintable(QStringLiteral("zoom%1Action").arg(percent)))->trigger();
    }
    // The viewport's picture inside its frame, without the zoom level's
    // label, the pointer's outline and the budget label.
    QImage view() const
    {
        QMetaObject::invokeMethod(m_editor->find<QTimer>("zoomLabelTimer"), "timeout");
        m_editor->find<QWidget>("cellOutline")->hide();
        const bool budgetShown = budget()->isVisible();
        budget()->hide();
        const QImage picture = viewport()->grab().toImage().copy(Border, Border, 771, 579);
        budget()->setVisible(budgetShown);
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    const MachineScreen &screen() const
    {
        return m_editor->window.findChild<MachineView *>()->screen();
    }

    std::unique_ptr<EditorFixture> m_editor;
    EditorState *m_state = nullptr;
};

void TestMachineView::init()
{
    m_editor = std::make_unique<EditorFixture>();
    m_state = &m_editor->state;
    TileSetFile::useTileSheet(*m_state, quarteredSheet(), QStringLiteral("quartered"));
    // Row 0 holds tiles 0 to 47, far more colours than four NES palettes.
    for (int column = 0; column < 48; ++column)
        MapSetup::setCell(m_state->map, column, 0, static_cast<std::uint8_t>(column));
    m_editor->window.show();
}

void TestMachineView::cleanup()
{
    m_editor.reset();
}

void TestMachineView::noneShowsTheEditorAsBefore()
{
    const QImage before = view();
    QVERIFY(!budget()->isVisible());
    m_editor->trigger("nesMachineAction");
    QVERIFY(view() != before);
    QVERIFY(budget()->isVisible());
    m_editor->trigger("noMachineAction");
    QCOMPARE(view(), before);
    QVERIFY(!budget()->isVisible());
    QVERIFY(!m_editor->find<QAction>("machineScreensAction")->isEnabled());
}

void TestMachineView::canvasShowsTheMachinesPicture_data()
{
    QTest::addColumn<Machine::Model>("model");
    QTest::addColumn<int>("percent");
    // The NES marks nearly every cell of this sheet, which at 25 % covers
    // it; the marks have a test of their own.
    for (const Machine::Model model : Machine::AllModels)
        for (const int percent : {100, 25, 300})
            if (model != Machine::Model::Nes || percent != 25)
                QTest::addRow("%s at %d %%", qPrintable(Machine::name(model)), percent)
                    << model << percent;
}

void TestMachineView::canvasShowsTheMachinesPicture()
{
    QFETCH(Machine::Model, model);
    QFETCH(int, percent);
    zoomTo(percent);
    m_editor->trigger(actionOf(model));
    const QImage shown = view();
    const QImage &picture = screen().picture().image();
    const auto table = Machine::colours(model);
    const QList<QRgb> colours(table.begin(), table.end());
    // A point of each of the first cells of row 1 and row 0, away from
    // where a mark runs (the cell's edges and its diagonal).
    const QPoint inCell(12, 4);
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 2; ++row) {
            const QPoint map = QPoint(column, row) * Side + inCell;
            const QPoint at = map * percent / 100;
            QVERIFY(colours.contains(picture.pixel(map)));
            QCOMPARE(shown.pixel(at), picture.pixel(map));
        }
    // A painted cell shows at once as the machine shows its tile.
    MapSetup::setCell(m_state->map, 1, 1, 5);
    QCoreApplication::processEvents();
    const QRgb five = picture.pixel(5 * Side + inCell.x(), inCell.y());
    QCOMPARE(picture.pixel(QPoint(Side, Side) + inCell), five);
    QCOMPARE(view().pixel((QPoint(Side, Side) + inCell) * percent / 100), five);
}

void TestMachineView::tilesOverALimitAreMarkedAndCounted()
{
    m_editor->trigger("nesMachineAction");
    QVERIFY2(budget()->text().startsWith(QStringLiteral("NES: ")), qPrintable(budget()->text()));
    QVERIFY2(budget()->text().contains(QStringLiteral("tiles over a limit")),
             qPrintable(budget()->text()));
    const QImage shown = view();
    const QRgb mark = MachineView::MarkColour.rgb();
    int marked = 0;
    for (int column = 0; column < 48; ++column) {
        const bool over = screen().overLimit()[column];
        // The mark runs along the cell's edges, inside it.
        QCOMPARE(shown.pixel(column * Side + Side / 2, 1) == mark, over);
        marked += over ? 1 : 0;
    }
    QVERIFY(marked > 0);
    QVERIFY(marked < 48);

    // The Game Boy has no palettes to run out of: no tile is over a limit.
    m_editor->trigger("gameBoyMachineAction");
    QVERIFY2(budget()->text().startsWith(QStringLiteral("Game Boy: ")),
             qPrintable(budget()->text()));
    QVERIFY2(!budget()->text().contains(QStringLiteral("over a limit")),
             qPrintable(budget()->text()));
    QVERIFY(view().pixel(Side / 2, 1) != mark);
}

void TestMachineView::screensAreFramed_data()
{
    QTest::addColumn<Machine::Model>("model");
    QTest::addColumn<int>("percent");
    QTest::newRow("nes at 100 %") << Machine::Model::Nes << 100;
    QTest::newRow("nes at 25 %") << Machine::Model::Nes << 25;
    QTest::newRow("gb at 50 %") << Machine::Model::GameBoy << 50;
    QTest::newRow("msx at 200 %") << Machine::Model::Msx << 200;
}

void TestMachineView::screensAreFramed()
{
    QFETCH(Machine::Model, model);
    QFETCH(int, percent);
    zoomTo(percent);
    m_editor->trigger(actionOf(model));
    const QRgb frame = MachineView::ScreenColour.rgb();
    const Machine::ScreenSize size = Machine::screenTiles(model);
    const int right = size.columns * Side * percent / 100;
    const int bottom = size.rows * Side * percent / 100;
    // Below the first cells' marks, beside the first screen's corner.
    const QPoint onEdge(right, bottom + 3 * percent / 100 + 3);
    const QPoint onBottom(right / 2, bottom);
    QVERIFY(view().pixel(onEdge) != frame);
    QVERIFY(view().pixel(onBottom) != frame);

    m_editor->trigger("machineScreensAction");
    QImage shown = view();
    QCOMPARE(shown.pixel(onEdge), frame);
    QCOMPARE(shown.pixel(onBottom), frame);
    QCOMPARE(shown.pixel(0, bottom / 2), frame);
    QVERIFY(shown.pixel(right / 2, bottom / 2) != frame);

    m_editor->trigger("machineScreensAction");
    QVERIFY(view().pixel(onEdge) != frame);
}

QTEST_MAIN(TestMachineView)
#include "tst_machineview.moc"
