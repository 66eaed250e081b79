#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// How a quest is written and drawn.
struct QuestVisualEntry {
    Core::UILocalizationId DisplayTextId; // a format: {0} is the goal
    AssetReference BaseIcon;
    bool DisplayProgress = true;
    int SortingOrder = 0;

    ORVANE_FIELDS(DisplayTextId, BaseIcon, DisplayProgress, SortingOrder)
};

// How a chain of quests is titled.
struct QuestChainVisualEntry {
    Core::UILocalizationId HeaderId;

    ORVANE_FIELDS(HeaderId)
};

struct QuestVisualRegistry final : Configuration::ConfigRegistry<Core::QuestId, QuestVisualEntry> {};
struct QuestChainVisualRegistry final : Configuration::ConfigRegistry<Core::QuestChainId, QuestChainVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestChainVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestVisualRegistry::Entry)
