// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/MachineScreen.h"

#include <QColor>
#include <QObject>
#include <QRect>

#include <optional>

class EditorState;
class MapCanvas;
class QLabel;
class QPainter;

// View > Machine over the map canvas: the map as the chosen machine shows
// it, the cells whose tile breaks a limit marked, the pattern and palette
// budget in use in a label over the view, and the machine's screens framed
// when asked, at every zoom. With no machine the canvas shows the map
// canvas and nothing more, as it always did.
class MachineView : public QObject
{
    Q_OBJECT

public:
    // Marks and frames show on dark and on light tiles alike.
    static inline const QColor MarkColour{255, 0, 0};
    static inline const QColor ScreenColour{0, 255, 255};
    static constexpr int LineWidth = 2;

    MachineView(EditorState &state, MapCanvas &canvas, QObject *parent);

    const MachineScreen &screen() const { return m_screen; }
    void setModel(std::optional<Machine::Model> model);
    void setScreensShown(bool shown);

private:
    void paintLayer(QPainter &painter, const QRect &exposed) const;
    void paintMarks(QPainter &painter, const QRect &cells) const;
    void paintScreens(QPainter &painter, const QRect &exposed) const;
    void showBudget();

    EditorState &m_state;
    MapCanvas &m_canvas;
    MachineScreen m_screen;
    QLabel *m_budget = nullptr;
    bool m_screensShown = false;
};
