#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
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

// One line of a dialogue.
struct DialogueEntry {
    // The dialogue screen offers its skip button.
    bool Skippable = true;
    // How long, in seconds, the button of the next page waits after a page is shown.
    float BlockGoToNextDuration = 0.7f;
    Core::UILocalizationId MessageId;

    ORVANE_FIELDS(Skippable, BlockGoToNextDuration, MessageId)
};

struct DialogueRegistry final : Configuration::ConfigRegistry<Core::DialogueId, DialogueEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::DialogueRegistry::Entry)
