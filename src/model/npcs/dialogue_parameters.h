#pragma once

#include <optional>
#include <vector>

#include "core/ids/ids.h"
#include "model/npcs/dialogue_option.h"

namespace Orvane::Model {

// What one dialogue of a character shows: the texts, one after the other, and the answers below the last.
struct DialogueParameters {
    DialogueParameters() = default;
    DialogueParameters(Core::DialogueId dialogueId, Core::NpcId npcId) : NpcId(npcId), DialogueIds{dialogueId} {}

    Core::NpcId NpcId;
    std::vector<Core::DialogueId> DialogueIds;
    // Absent when the dialogue brings none of its own.
    std::optional<std::vector<Ref<const DialogueOption>>> DialogueOptions;

    bool operator==(const DialogueParameters&) const = default;
};

} // namespace Orvane::Model
