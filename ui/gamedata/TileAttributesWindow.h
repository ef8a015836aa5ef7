// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class AttributeSheet;
class EditorState;
class MessageBox;
class QCheckBox;
class QLabel;
class QLineEdit;

// Tools > Tile Attributes: a modeless window that shows the tile sheet with
// each tile's flags as small marks. A click chooses a tile and a drag a
// rectangle of tiles; a flag's checkbox, or its key 1 to 8, switches that
// flag for all of them, one undo step each (partly checked: some have it).
// The flags' names are edited beside their boxes. It follows the game data
// and the sheet as they change.
class TileAttributesWindow : public QWidget
{
    Q_OBJECT

public:
    TileAttributesWindow(EditorState &state, MessageBox &messageBox, QWidget *parent = nullptr);

    // The chosen tiles: a rectangle of the sheet's 32 x 8 tiles.
    QRect selection() const { return m_selection; }
    void select(const QRect &sheetCells);
    // What a flag's box and key do to the chosen tiles.
    void toggle(int flag);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rename(int flag);
    void showFlags();
    void showNames();

    EditorState &m_state;
    MessageBox &m_messageBox;
    AttributeSheet *m_sheet = nullptr;
    QLabel *m_chosen = nullptr;
    std::array<QCheckBox *, 8> m_boxes{};
    std::array<QLineEdit *, 8> m_names{};
    QRect m_selection{0, 0, 1, 1};
    std::vector<std::uint8_t> m_tiles{0};
};
