// SPDX-License-Identifier: MIT
#include "core/edit/MapCommands.h"

#include "core/history/EditHistory.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/state/StatusTexts.h"
#include "core/edit/WholeMapStep.h"

namespace MapCommands {

namespace {

void reportSize(EditorState &state, const QString &event)
{
    state.setStatusText(EditorState::MapPanel, StatusTexts::mapText(event));
    state.setStatusText(EditorState::SizePanel,
                        StatusTexts::sizeText(state.map.width(), state.map.height()));
}

// A new map keeps what the tiles mean (their flags, the flags' names) and
// the kinds, as it keeps the sheet, but no object of the map before.
void performNewMap(EditorState &state, MapSize size)
{
    state.map.makeBlank(size);
    GameData data = state.gameData.data();
    data.objects.clear();
    state.gameData.replace(data);
    reportSize(state, NewMapCreated);
}

void performResize(EditorState &state, MapSize size)
{
    state.map.resize(size);
    reportSize(state, MapResized);
}

} // namespace

void resetToStartUp(EditorState &state)
{
    state.history.clear();
    static const MapModel::Grid blank{};
    state.map.replace({MapShape::StartUpHeader, MapShape::StartUpSize,
                       MapShape::pictureSize(MapShape::StartUpSize), &blank});
    state.setStatusText(EditorState::SizePanel,
                        StatusTexts::sizeText(state.map.width(), state.map.height()));
    selectTile(state, 0, 0);
    state.selectedTile = 0;
    state.dropStamp();
    copySelectionToPreview(state);
}

void clearMap(EditorState &state)
{
    WholeMapStep::perform(state, StepNames::ClearMap, {.grid = true}, resetMap);
}

void applyNewMap(EditorState &state, MapSize size)
{
    WholeMapStep::perform(state, StepNames::NewMap,
                          {.grid = true, .gameData = true, .homesView = true},
                          [size](EditorState &s) { performNewMap(s, size); });
    // A blank map holds nothing to save, as the one at start-up does not;
    // undoing back to it makes the map unchanged again.
    state.history.markSaved();
}

void applyResize(EditorState &state, MapSize size)
{
    WholeMapStep::perform(state, StepNames::ResizeMap, {.homesView = true},
                          [size](EditorState &s) { performResize(s, size); });
}

void fillMap(EditorState &state)
{
    // The tile as it is now: a later pick must not change what redo paints.
    const auto tile = static_cast<std::uint8_t>(state.selectedTile);
    WholeMapStep::perform(state, StepNames::FillMap, {.grid = true},
                          [tile](EditorState &s) { s.map.fill(tile); });
}

} // namespace MapCommands
