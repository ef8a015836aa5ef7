// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"

#include "core/state/StatusTexts.h"

namespace {
constexpr QSize PreviewSize(Tiles::TileSize, Tiles::TileSize + 1);
} // namespace

// m_canvasDrawing is declared after map and mapCanvas, so both are built before it is given them.
EditorState::EditorState(QObject *parent)
    : QObject(parent), mapCanvas(QSize(Tiles::TileSize, Tiles::TileSize), MapCanvasBackground),
      brushPreview(PreviewSize, Qt::black), m_canvasDrawing(map, mapCanvas),
      m_statusTexts{StatusTexts::MapStart,
                                                          StatusTexts::SizeStart,
                                                          StatusTexts::CursorStart},
      m_pickerCaption(StatusTexts::PickerDefaultCaption)
{
}

Stamp EditorState::brush() const
{
    // selectedTile is narrowed to a byte for the 1 x 1 stamp.
    return hasStamp() ? m_stamp : Stamp::single(static_cast<std::uint8_t>(selectedTile));
}

void EditorState::setStamp(Stamp stamp)
{
    // Empty and 1 x 1 stamps are stored as empty, so hasStamp turns false and brush falls back to
    // selectedTile.
    m_stamp = stamp.isEmpty() || stamp.isSingle() ? Stamp() : std::move(stamp);
}

QString EditorState::statusText(int panel) const
{
    // Panels are numbered 1..3 and stored at 0..2; at() throws for any other number.
    return m_statusTexts.at(panel - 1);
}

void EditorState::setStatusText(int panel, const QString &text)
{
    QString &slot = m_statusTexts.at(panel - 1);
    // An unchanged text emits nothing, so listeners hear only real changes.
    if (slot == text)
        return;
    slot = text;
    Q_EMIT statusTextChanged(panel, text);
}

void EditorState::setPickerCaption(const QString &caption)
{
    // As with status texts, no signal is sent when the caption stays the same.
    if (m_pickerCaption == caption)
        return;
    m_pickerCaption = caption;
    Q_EMIT pickerCaptionChanged(caption);
}
