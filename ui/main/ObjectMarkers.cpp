// SPDX-License-Identifier: MIT
#include "ui/main/ObjectMarkers.h"

#include "core/render/TileGeometry.h"
#include "core/state/EditorState.h"
#include "core/state/ViewZoom.h"
#include "ui/main/MapCanvas.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstring>

namespace {

// Light kinds get a black letter, dark kinds a white one.
constexpr int LightGrey = 128;
// The pixel height of a marker's letter.
constexpr int LetterPixels = 10;

QImage drawMarker(const ObjectKind *kind)
{
    // A kind that cannot be found gets a grey marker with no letter.
    const QColor colour = kind ? kind->colour : QColor(Qt::gray);
    QImage image(ObjectMarkers::MarkerSide, ObjectMarkers::MarkerSide, QImage::Format_RGB32);
    image.fill(ObjectMarkers::Frame);
    QPainter painter(&image);
    // The one-pixel border keeps the Frame colour that the first fill left; the inside takes the
    // kind's colour.
    painter.fillRect(image.rect().adjusted(1, 1, -1, -1), colour);
    if (kind && !kind->name.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(LetterPixels);
        font.setBold(true);
        painter.setFont(font);
        // Lightness 128 and above counts as light, so a mid-grey kind gets a black letter.
        painter.setPen(colour.lightness() >= LightGrey ? Qt::black : Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, kind->name.left(1));
    }
    return image;
}

} // namespace

ObjectMarkers::ObjectMarkers(EditorState &state, MapCanvas &canvas, QObject *parent)
    : QObject(parent), m_state(state), m_canvas(canvas), m_index(state.gameData),
      m_count(int(state.gameData.objects().size()))
{
    canvas.setMarkers([this](QPainter &painter, const QRect &exposed) { paint(painter, exposed); });
    connect(&state.gameData, &GameDataModel::changed, this, &ObjectMarkers::follow);
    connect(&state.map, &MapModel::changed, this, [this](const MapChange &change) {
        // A size change alters the shown cells, and so which markers are drawn, so the whole
        // canvas repaints.
        if (change.has(MapChange::Size))
            m_canvas.update();
    });
}

int ObjectMarkers::markerSide() const
{
    const int percent = m_canvas.zoom();
    // A marker keeps its side in view pixels at every zoom, so its extent in map pixels is that
    // side over the zoom, rounded up: a 12-pixel side at 300 percent gives (1200 + 299) / 300 = 4.
    return (MarkerSide * 100 + percent - 1) / percent;
}

QRect ObjectMarkers::shownPixels() const
{
    const QRect shown = m_state.map.shownCells();
    // Cells become map pixels by the tile size; objects outside the shown cells are neither drawn
    // nor picked.
    return QRect(shown.topLeft() * Tiles::TileSize, shown.size() * Tiles::TileSize);
}

bool ObjectMarkers::isShown(int index) const
{
    return shownPixels().contains(m_state.gameData.objects()[std::size_t(index)].position);
}

std::optional<int> ObjectMarkers::objectAt(QPoint mapPixel) const
{
    const std::vector<int> under = m_index.objectsIn(QRect(mapPixel, QSize(1, 1)), markerSide());
    // Searched from the end, so among overlapping markers the one paint draws last, on top, is the
    // one picked.
    for (auto index = under.rbegin(); index != under.rend(); ++index)
        if (isShown(*index))
            return *index;
    return std::nullopt;
}

void ObjectMarkers::select(std::optional<int> index)
{
    // Both the old and the new marker areas repaint, so the rings vanish from one and appear on
    // the other.
    if (index == m_selected)
        return;
    if (m_selected)
        m_canvas.update(viewRectAt(m_state.gameData.objects()[std::size_t(*m_selected)].position));
    m_selected = index;
    if (m_selected)
        m_canvas.update(viewRectAt(m_state.gameData.objects()[std::size_t(*m_selected)].position));
}

QRect ObjectMarkers::viewRectAt(QPoint position) const
{
    const int percent = m_canvas.zoom();
    // The selection's rings lie two pixels around the marker.
    return QRect(ViewZoom::toView(position.x(), percent) - 2,
                 ViewZoom::toView(position.y(), percent) - 2, MarkerSide + 4, MarkerSide + 4);
}

void ObjectMarkers::follow(const GameDataChange &change)
{
    // New or changed kinds make every cached marker picture stale.
    if (change.has(GameDataChange::Kinds))
        m_markers.clear();
    if (change.has(GameDataChange::Objects)) {
        const int count = int(m_state.gameData.objects().size());
        followSelection(change.object, count - m_count);
        m_count = count;
    }
    if (change.has(GameDataChange::Objects) || change.has(GameDataChange::Kinds))
        m_canvas.update();
}

void ObjectMarkers::followSelection(int changed, int added)
{
    if (!m_selected)
        return;
    // A negative index clears the selection, as does removing the selected object. An insertion or
    // removal before it shifts it by the count difference: with 5 selected and object 2 removed,
    // added is -1 and 5 becomes 4; an insertion at 5 moves it to 6, and a change after it leaves
    // it.
    if (changed < 0 || (added < 0 && changed == *m_selected))
        m_selected.reset();
    else if (changed < *m_selected || (added > 0 && changed == *m_selected))
        *m_selected += added;
}

const QImage &ObjectMarkers::marker(std::uint8_t kind) const
{
    auto found = m_markers.find(kind);
    // Each kind's picture is drawn on first use and cached until the kinds change.
    if (found == m_markers.end())
        found = m_markers.insert(kind, drawMarker(m_state.gameData.data().kind(kind)));
    return *found;
}

// The window's picture in memory, where markers are copied row by row,
// and where the canvas lies in it: a painter that draws elsewhere (a grab,
// a printer) gets none, and the markers are drawn through it.
QImage *ObjectMarkers::windowPicture(QPainter &painter, QPoint &offset)
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *window = static_cast<QImage *>(device);
    const QTransform toWindow = painter.deviceTransform();
    if (window->format() != QImage::Format_RGB32 &&
        window->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // Bytes are copied straight only for 32-bit pixels, no scaling and a plain translation;
    // anything else falls back to drawing through the painter.
    if (window->devicePixelRatio() != 1.0 || toWindow.type() > QTransform::TxTranslate)
        return nullptr;
    offset = QPoint(qRound(toWindow.dx()), qRound(toWindow.dy()));
    return window;
}

void ObjectMarkers::paint(QPainter &painter, const QRect &exposed) const
{
    QPoint offset;
    m_window = windowPicture(painter, offset);
    m_windowOffset = offset;
    // Once per repaint: asking a picture for its bits may copy it.
    m_windowBits = m_window ? m_window->bits() : nullptr;
    m_exposed = exposed;
    const int percent = m_canvas.zoom();
    // The exposed view rectangle becomes map pixels by integer division: at 200 percent, view
    // columns 5 to 9 give map columns 2 to 4.
    const QRect pixels(QPoint(exposed.left() * 100 / percent, exposed.top() * 100 / percent),
                       QPoint(exposed.right() * 100 / percent, exposed.bottom() * 100 / percent));
    const auto &objects = m_state.gameData.objects();
    const QRect shown = shownPixels();
    for (int index : m_index.objectsIn(pixels, markerSide())) {
        if (shown.contains(objects[std::size_t(index)].position))
            draw(painter, objects[std::size_t(index)].kind, objects[std::size_t(index)].position,
                 index == m_selected);
    }
}

void ObjectMarkers::copyRows(const QImage &image, QPoint at) const
{
    // Only inside the exposed part: the canvas reaches beyond what the
    // viewport shows, and the window's picture holds its other widgets there.
    const QRect target = QRect(at, image.size()).intersected(m_exposed);
    if (target.isEmpty())
        return;
    const QRect onWindow = target.translated(m_windowOffset).intersected(m_window->rect());
    // Where the clipped target starts inside the marker image: a marker at view x 10 whose exposed
    // part starts at 13 copies from column 3.
    const QPoint from = onWindow.topLeft() - m_windowOffset - at;
    const qsizetype stride = m_window->bytesPerLine();
    uchar *to = m_windowBits + onWindow.top() * stride + onWindow.left() * qsizetype(sizeof(QRgb));
    const uchar *source = image.constScanLine(from.y()) + from.x() * qsizetype(sizeof(QRgb));
    // A whole row, the common case, is a copy of a known size that the
    // compiler makes a few moves, not a call.
    if (onWindow.width() == MarkerSide) {
        for (int row = 0; row < onWindow.height();
             ++row, to += stride, source += image.bytesPerLine())
            std::memcpy(to, source, MarkerSide * sizeof(QRgb));
        return;
    }
    // A marker cut by an edge copies only the clipped width from each row.
    const std::size_t bytes = std::size_t(onWindow.width()) * sizeof(QRgb);
    for (int row = 0; row < onWindow.height(); ++row, to += stride, source += image.bytesPerLine())
        std::memcpy(to, source, bytes);
}

void ObjectMarkers::paintMarker(QPainter &painter, int index, QPoint position) const
{
    // With no window picture the marker goes through the painter, and it is drawn with the
    // selection rings.
    m_window = nullptr;
    draw(painter, m_state.gameData.objects()[std::size_t(index)].kind, position, true);
}

void ObjectMarkers::draw(QPainter &painter, std::uint8_t kind, QPoint position, bool selected) const
{
    const int percent = m_canvas.zoom();
    const QPoint at(ViewZoom::toView(position.x(), percent),
                    ViewZoom::toView(position.y(), percent));
    const QImage &image = marker(kind);
    // Only unselected markers are copied into the window picture; a selected one, and any marker
    // when there is no picture, is drawn by the painter.
    if (m_window && !selected)
        copyRows(image, at);
    else
        painter.drawImage(at, image);
    if (selected) {
        // A white ring in a black one reads on light and dark tiles alike.
        const QRect marker(at, QSize(MarkerSide, MarkerSide));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(SelectedFrame);
        // The inner ring sits one pixel outside the marker and the outer ring two, inside the area
        // that viewRectAt repaints.
        painter.drawRect(marker.adjusted(-1, -1, 0, 0));
        painter.setPen(Frame);
        painter.drawRect(marker.adjusted(-2, -2, 1, 1));
    }
}
