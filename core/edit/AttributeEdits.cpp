// SPDX-License-Identifier: MIT
#include "core/edit/AttributeEdits.h"

#include "core/edit/AttributeSteps.h"
#include "core/history/EditHistory.h"
#include "core/render/TileGeometry.h"
#include "core/state/EditorState.h"

namespace AttributeEdits {

std::vector<std::uint8_t> tilesIn(const QRect &sheetCells)
{
    // Clipped to the sheet so cells outside it give no tile; a rect wholly outside gives an empty
    // list.
    const QRect cells = sheetCells.intersected(QRect(0, 0, Tiles::SheetColumns, Tiles::SheetRows));
    std::vector<std::uint8_t> tiles;
    // Indices run row by row: with 32 sheet columns, row 1 column 3 is tile 35.
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            tiles.push_back(static_cast<std::uint8_t>(row * Tiles::SheetColumns + column));
    return tiles;
}

FlagState flagState(const GameData::Attributes &attributes, std::span<const std::uint8_t> tiles,
                    int flag)
{
    // Counts the tiles with the flag bit set; an empty span counts as Clear.
    int set = 0;
    for (const std::uint8_t tile : tiles)
        set += (attributes[tile] >> flag) & 1;
    if (set == 0)
        return FlagState::Clear;
    // Three of three set is Set; one of three is Mixed.
    return set == int(tiles.size()) ? FlagState::Set : FlagState::Mixed;
}

bool toggleTileFlag(EditorState &state, std::span<const std::uint8_t> tiles, int flag)
{
    const bool allSet = flagState(state.gameData.data().attributes, tiles, flag) == FlagState::Set;
    // A Mixed or Clear selection is set on all tiles; only an all-set one is cleared.
    return setTileFlags(state, tiles, flag, !allSet);
}

bool setTileFlags(EditorState &state, std::span<const std::uint8_t> tiles, int flag, bool on)
{
    const auto bit = static_cast<std::uint8_t>(1u << flag);
    std::vector<AttributeChange> wanted;
    wanted.reserve(tiles.size());
    for (const std::uint8_t tile : tiles) {
        const std::uint8_t flags = state.gameData.attributes(tile);
        // Each change holds the tile and its flags before and after.
        wanted.push_back({tile, flags, static_cast<std::uint8_t>(on ? flags | bit : flags & ~bit)});
    }
    std::vector<AttributeChange> changes = state.gameData.setAttributes(wanted);
    // When setAttributes returns no changes, nothing is recorded and false is returned.
    if (changes.empty())
        return false;
    // The step is pushed after the attributes were set, carrying the changes setAttributes
    // returned.
    if (state.history.recording())
        state.history.push(new AttributesStep(state, StepNames::TileAttributes, std::move(changes)));
    return true;
}

std::optional<QString> renameFlag(EditorState &state, int flag, const QString &name)
{
    const GameRules::FlagNames before = state.gameData.data().flagNames;
    GameRules::FlagNames after = before;
    after[std::size_t(flag)] = name;
    // An unchanged name returns nullopt, the same as a successful rename.
    if (after == before)
        return std::nullopt;
    // A name set that flagNamesProblem refuses is returned with its problem, and nothing is
    // applied.
    if (const std::optional<QString> problem = GameRules::flagNamesProblem(after))
        return problem;
    // When recording, the step gets both name sets; otherwise the names are set directly.
    if (state.history.recording())
        state.history.push(new FlagNamesStep(state, StepNames::RenameFlag, before, after));
    else
        state.gameData.setFlagNames(after);
    return std::nullopt;
}

} // namespace AttributeEdits
