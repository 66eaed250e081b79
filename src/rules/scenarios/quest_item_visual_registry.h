#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// A quest item exists only to be shown: it is no item of the inventory and nothing stores it.
struct QuestItemVisualEntry {
    Core::UILocalizationId NameId;
    Core::UILocalizationId DescriptionId;
    AssetReference Icon;
    Core::FractionId FractionId;

    ORVANE_FIELDS(NameId, DescriptionId, Icon, FractionId)
};

struct QuestItemVisualRegistry final : Configuration::ConfigRegistry<Core::QuestItemId, QuestItemVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestItemVisualRegistry::Entry)
