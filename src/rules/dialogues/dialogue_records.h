#pragma once

#include "core/ids/ids.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// How an option of a dialogue is marked.
struct DialogueOptionDecorations {
    AssetReference Icon;
    Core::UILocalizationId LabelId;
    bool IsCustomColor = false;

    ORVANE_FIELDS(Icon, LabelId, IsCustomColor)
};

// What a character says by itself.
struct DialogueMessages {
    // While it offers nothing.
    Core::DialogueId LockedDialogueId;
    // The greeting of the first talk; 0 for none.
    Core::DialogueId FirstInteractionDialogueId;
    // One of these, at random, stands above the options.
    std::vector<Core::DialogueId> ActionSelectionDialogues;

    ORVANE_FIELDS(LockedDialogueId, FirstInteractionDialogueId, ActionSelectionDialogues)
};

} // namespace Orvane::Rules
