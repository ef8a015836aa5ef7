// SPDX-License-Identifier: MIT
#include "core/edit/AttributeSteps.h"

#include "core/state/EditorState.h"

// The name given here is the text the undo history shows for this step.
AttributesStep::AttributesStep(EditorState &state, const QString &name,
                               std::vector<AttributeChange> changes)
    : m_state(&state), m_changes(std::move(changes))
{
    setText(name);
}

void AttributesStep::undo()
{
    // Each recorded change's before flags go back through the game data model, so undo restores
    // exactly the tiles this step touched and no others.
    m_state->gameData.revert(m_changes);
}

void AttributesStep::redo()
{
    // Only the very first call is skipped; every later redo, which comes after an undo, reapplies
    // the after flags.
    if (!m_redone) {
        m_redone = true;
        return;
    }
    m_state->gameData.reapply(m_changes);
}

FlagNamesStep::FlagNamesStep(EditorState &state, const QString &name,
                             const GameRules::FlagNames &before, const GameRules::FlagNames &after)
    : m_state(&state), m_before(before), m_after(after)
{
    setText(name);
}

void FlagNamesStep::undo()
{
    // Names are stored whole, so undo and redo each set one complete set of names.
    m_state->gameData.setFlagNames(m_before);
}

void FlagNamesStep::redo()
{
    // Unlike AttributesStep, redo has no first-call skip: setting the after names when they are
    // already in place leaves the same names.
    m_state->gameData.setFlagNames(m_after);
}
