#pragma once

#include <optional>

#include "core/store/event_source.h"
#include "core/store/store.h"
#include "model/npcs/dialogue_parameters.h"

namespace Orvane::Model {

// The dialogue of a character that is on screen, for the run of the client only.
struct NPCDialogueState final : IMutableState {
    // Absent while no dialogue is shown.
    std::optional<DialogueParameters> DialogueParameters;
};

// Replaces the dialogue on screen; absent parameters hide it.
struct NpcDialogueChangedEvent : EventSource<NPCDialogueState> {
    std::optional<DialogueParameters> Parameters;

    void ApplyTo(NPCDialogueState& state) const { state.DialogueParameters = Parameters; }
};

namespace NpcDialoguesUtil {

void HideNpcDialogue(IStore& store);

} // namespace NpcDialoguesUtil

} // namespace Orvane::Model
