// SPDX-License-Identifier: MIT
#include "core/edit/AttributeEdits.h"

#include "core/edit/AttributeSteps.h"
#include "core/history/EditHistory.h"
#include "core/state/EditorState.h"

#include <vector>

namespace AttributeEdits {

bool setTileFlags(EditorState &state, std::span<const std::uint8_t> tiles, int flag, bool on)
{
    const auto bit = static_cast<std::uint8_t>(1u << flag);
    std::vector<AttributeChange> wanted;
    wanted.reserve(tiles.size());
    for (const std::uint8_t tile : tiles) {
        const std::uint8_t flags = state.gameData.attributes(tile);
        wanted.push_back({tile, flags, static_cast<std::uint8_t>(on ? flags | bit : flags & ~bit)});
    }
    std::vector<AttributeChange> changes = state.gameData.setAttributes(wanted);
    if (changes.empty())
        return false;
    if (state.history.recording())
        state.history.push(new AttributesStep(state, StepNames::TileAttributes, std::move(changes)));
    return true;
}

std::optional<QString> renameFlag(EditorState &state, int flag, const QString &name)
{
    const GameRules::FlagNames before = state.gameData.data().flagNames;
    GameRules::FlagNames after = before;
    after[std::size_t(flag)] = name;
    if (after == before)
        return std::nullopt;
    if (const std::optional<QString> problem = GameRules::flagNamesProblem(after))
        return problem;
    if (state.history.recording())
        state.history.push(new FlagNamesStep(state, StepNames::RenameFlag, before, after));
    else
        state.gameData.setFlagNames(after);
    return std::nullopt;
}

} // namespace AttributeEdits
