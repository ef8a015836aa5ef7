// SPDX-License-Identifier: MIT
// Draw > Objects as a user drives it: placing, selecting, moving, deleting
// and editing objects, each one undo step, and their markers on the canvas.
#include "core/edit/MapCommands.h"
#include "core/edit/ObjectEdits.h"
#include "core/history/StepNames.h"
#include "core/state/EditorState.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/ObjectMarkers.h"

#include <QApplication>
#include <QDialog>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace {

const QColor CoinColour(255, 0, 0);
const QColor StartColour(0, 0, 255);

ObjectKind coin()
{
    return {u"coin"_s, 7, CoinColour, {{u"value"_s, 10}, {u"sound"_s, 2}}};
}

ObjectKind start()
{
    return {u"start"_s, 0, StartColour, {}};
}

} // namespace

class TestObjectsTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void clickPlaces_data();
    void clickPlaces();
    void dragMovesOnRelease_data();
    void dragMovesOnRelease();
    void deleteTakesTheSelectedObject();
    void deleteActsOnCellsWithAnotherTool();
    void doubleClickEditsValues();
    void markersAtEveryZoom_data();
    void markersAtEveryZoom();
    void markersHiddenOutsideTheMap();

private:
    QWidget *canvas() const { return m_editor->find<QWidget>("mapCanvas"); }
    int zoom() const { return m_editor->find<MapCanvas>("mapCanvas")->zoom(); }
    // The view position of a map pixel's centre.
    QPointF at(QPoint pixel) const { return (QPointF(pixel) + QPointF(0.5, 0.5)) * zoom() / 100.0; }
    void click(QPoint pixel, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        MouseEvents::move(canvas(), at(pixel), Qt::NoButton, modifiers);
        MouseEvents::press(canvas(), at(pixel), Qt::LeftButton, modifiers);
        MouseEvents::release(canvas(), at(pixel), Qt::LeftButton, modifiers);
    }
    const std::vector<MapObject> &objects() const { return m_state->gameData.objects(); }
    QStringList stepNames() const
    {
        QStringList names;
        for (int i = 0; i < m_state->history.stack().count(); ++i)
            names << m_state->history.stack().text(i);
        return names;
    }
    QImage picture() const
    {
        m_editor->find<QWidget>("cellOutline")->hide();
        return canvas()
            ->grab(QRect(0, 0, 600, 400))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The canvas painted into a picture in memory, as a repaint paints the
    // window, where markers are copied rather than drawn.
    QImage rendered() const
    {
        m_editor->find<QWidget>("cellOutline")->hide();
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::black);
        canvas()->render(&image, QPoint(), QRegion(0, 0, 600, 400), QWidget::DrawWindowBackground);
        return image;
    }
    // The colour inside a marker at a map position, away from its letter.
    QColor markerColour(const QImage &picture, QPoint position) const
    {
        const QPoint view = position * zoom() / 100;
        return picture.pixelColor(view + QPoint(2, 2));
    }

    std::unique_ptr<EditorFixture> m_editor;
    EditorState *m_state = nullptr;
};

void TestObjectsTool::init()
{
    m_editor = std::make_unique<EditorFixture>();
    m_state = &m_editor->state;
    QCOMPARE(ObjectEdits::setKinds(*m_state, {coin(), start()}), std::nullopt);
    m_state->history.clear();
    m_editor->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_editor->window));
    QTest::keyClick(&m_editor->window, Qt::Key_O);
    QVERIFY(m_editor->find<QAction>("objectsAction")->isChecked());
}

void TestObjectsTool::cleanup()
{
    m_editor.reset();
}

void TestObjectsTool::clickPlaces_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("snapped to the cell's corner") << QPoint(37, 50) << false << QPoint(32, 48);
    QTest::newRow("on a corner already") << QPoint(32, 48) << false << QPoint(32, 48);
    QTest::newRow("first cell") << QPoint(15, 15) << false << QPoint(0, 0);
    QTest::newRow("Shift: the exact pixel") << QPoint(37, 50) << true << QPoint(37, 50);
}

// A click places the first kind with its defaults, selected, as one step
// that undo takes back.
void TestObjectsTool::clickPlaces()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, shift);
    QFETCH(QPoint, expected);

    click(pixel, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(objects(), (std::vector<MapObject>{{expected, 7, {10, 2}}}));
    QCOMPARE(stepNames(), QStringList{StepNames::PlaceObject});
    m_state->history.undo();
    QVERIFY(objects().empty());
    m_state->history.redo();
    QCOMPARE(objects().size(), std::size_t(1));
}

void TestObjectsTool::dragMovesOnRelease_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("expected");

    // The object stands at 32, 48 and is taken at 35, 50.
    QTest::newRow("to the cell under the pointer") << QPoint(100, 70) << false << QPoint(96, 64);
    QTest::newRow("Shift: by the distance") << QPoint(40, 53) << true << QPoint(37, 51);
    QTest::newRow("Shift: stops at the grid's edge") << QPoint(0, 0) << true << QPoint(0, 0);
}

void TestObjectsTool::dragMovesOnRelease()
{
    QFETCH(QPoint, to);
    QFETCH(bool, shift);
    QFETCH(QPoint, expected);

    click(QPoint(32, 48));
    click(QPoint(200, 100));
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    MouseEvents::press(canvas(), at(QPoint(35, 50)), Qt::LeftButton, modifiers);
    MouseEvents::move(canvas(), at((QPoint(35, 50) + to) / 2), Qt::LeftButton, modifiers);
    MouseEvents::move(canvas(), at(to), Qt::LeftButton, modifiers);
    // Nothing moves before the release.
    QCOMPARE(objects().at(0).position, QPoint(32, 48));
    MouseEvents::release(canvas(), at(to), Qt::LeftButton, modifiers);

    QCOMPARE(objects().size(), std::size_t(2));
    QCOMPARE(objects().at(0).position, expected);
    QCOMPARE(objects().at(1).position, QPoint(192, 96));
    QCOMPARE(stepNames(),
             (QStringList{StepNames::PlaceObject, StepNames::PlaceObject, StepNames::MoveObject}));
    m_state->history.undo();
    QCOMPARE(objects().at(0).position, QPoint(32, 48));
}

// Clicking an object selects it; Delete takes it and undo puts it back at
// its place in the order.
void TestObjectsTool::deleteTakesTheSelectedObject()
{
    click(QPoint(0, 0));
    click(QPoint(16, 0));
    click(QPoint(32, 0));
    const std::vector<MapObject> placed = objects();
    click(QPoint(20, 5));
    QCOMPARE(objects().size(), std::size_t(3));
    QCOMPARE(m_editor->window.findChild<ObjectMarkers *>()->selected(), std::optional<int>(1));

    QTest::keyClick(&m_editor->window, Qt::Key_Delete);
    QCOMPARE(objects(), (std::vector<MapObject>{placed.at(0), placed.at(2)}));
    QCOMPARE(stepNames().last(), StepNames::DeleteObject);
    // Nothing is selected after it: another Delete deletes nothing.
    QTest::keyClick(&m_editor->window, Qt::Key_Delete);
    QCOMPARE(objects().size(), std::size_t(2));

    m_state->history.undo();
    QCOMPARE(objects(), placed);
}

void TestObjectsTool::deleteActsOnCellsWithAnotherTool()
{
    click(QPoint(0, 0));
    QTest::keyClick(&m_editor->window, Qt::Key_R);
    m_editor->trigger("selectAllAction");
    const int steps = m_state->history.stack().count();
    m_editor->trigger("deleteAction");
    QCOMPARE(objects().size(), std::size_t(1));
    // The cells were all tile 0: the delete of cells changes nothing.
    QCOMPARE(m_state->history.stack().count(), steps);
}

// A double click opens the values, named after the kind's properties; OK
// stores them as one step.
void TestObjectsTool::doubleClickEditsValues()
{
    click(QPoint(32, 48));
    QStringList boxes;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        for (QSpinBox *box : dialog->findChildren<QSpinBox *>())
            boxes << u"%1 %2..%3"_s.arg(box->objectName()).arg(box->minimum()).arg(box->maximum());
        dialog->findChild<QSpinBox *>(u"value"_s)->setValue(99);
        dialog->accept();
    });
    answer.start(5);
    MouseEvents::press(canvas(), at(QPoint(34, 50)));
    MouseEvents::release(canvas(), at(QPoint(34, 50)));
    MouseEvents::send(canvas(), QEvent::MouseButtonDblClick, at(QPoint(34, 50)), Qt::LeftButton,
                      Qt::LeftButton);
    MouseEvents::release(canvas(), at(QPoint(34, 50)));

    QCOMPARE(boxes, (QStringList{u"value 0..255"_s, u"sound 0..255"_s}));
    QCOMPARE(objects(), (std::vector<MapObject>{{QPoint(32, 48), 7, {99, 2}}}));
    QCOMPARE(stepNames(), (QStringList{StepNames::PlaceObject, StepNames::EditObject}));
    m_state->history.undo();
    QCOMPARE(objects().at(0).values, (std::vector<std::uint8_t>{10, 2}));
}

void TestObjectsTool::markersAtEveryZoom_data()
{
    QTest::addColumn<QString>("zoomItem");
    QTest::newRow("100 %") << u"zoom100Action"_s;
    QTest::newRow("300 %") << u"zoom300Action"_s;
}

// Each object shows in its kind's colour where it stands, the selected one
// framed; the canvas's own picture (what Create Bitmap Image saves) never
// holds a marker.
void TestObjectsTool::markersAtEveryZoom()
{
    QFETCH(QString, zoomItem);
    m_editor->trigger(zoomItem.toLatin1().constData());
    ObjectEdits::placeObject(*m_state, 7, QPoint(32, 48));
    ObjectEdits::placeObject(*m_state, 0, QPoint(80, 16));
    const QImage before = m_state->mapCanvas.image().copy();

    QImage shown = picture();
    QCOMPARE(markerColour(shown, QPoint(32, 48)), CoinColour);
    QCOMPARE(markerColour(shown, QPoint(80, 16)), StartColour);
    const QPoint frame = QPoint(80, 16) * zoom() / 100 - QPoint(1, 1);
    QVERIFY(shown.pixelColor(frame) != ObjectMarkers::SelectedFrame);

    const QImage inMemory = rendered();
    QCOMPARE(markerColour(inMemory, QPoint(32, 48)), CoinColour);
    QCOMPARE(markerColour(inMemory, QPoint(80, 16)), StartColour);
    QCOMPARE(inMemory.copy(QRect(QPoint(0, 0), shown.size())), shown);

    click(QPoint(81, 17));
    shown = picture();
    QCOMPARE(shown.pixelColor(frame), ObjectMarkers::SelectedFrame);
    QCOMPARE(m_state->mapCanvas.image(), before);
}

// An object beyond a smaller map is kept and hidden, and shows again when
// the map grows.
void TestObjectsTool::markersHiddenOutsideTheMap()
{
    ObjectEdits::placeObject(*m_state, 7, QPoint(160, 160));
    QCOMPARE(markerColour(picture(), QPoint(160, 160)), CoinColour);

    MapCommands::applyResize(*m_state, {10, 10});
    QCOMPARE(objects().size(), std::size_t(1));
    const auto *markers = m_editor->window.findChild<ObjectMarkers *>();
    QVERIFY(!markers->isShown(0));
    QCOMPARE(markers->objectAt(QPoint(161, 161)), std::nullopt);
    // The canvas shows the map only: the marker's place is off it.
    QTRY_VERIFY(canvas()->width() <= 160 * zoom() / 100);
    MapCommands::applyResize(*m_state, {20, 20});
    QVERIFY(markers->isShown(0));
    QCOMPARE(markers->objectAt(QPoint(161, 161)), std::optional<int>(0));
    QTRY_VERIFY(canvas()->width() > 160 * zoom() / 100);
    QCOMPARE(markerColour(picture(), QPoint(160, 160)), CoinColour);
}

QTEST_MAIN(TestObjectsTool)
#include "tst_objectstool.moc"
