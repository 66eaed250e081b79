#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// The look of a recipe that is shown as a set of its own rather than as its first result item. Most recipes have none.
struct RecipeCustomVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId NameStringId;
    Core::FractionId Fraction;
    int Tier = 0;

    ORVANE_FIELDS(Icon, NameStringId, Fraction, Tier)
};

struct RecipeCustomVisualRegistry final : Configuration::ConfigRegistry<Core::RecipeId, RecipeCustomVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::RecipeCustomVisualRegistry::Entry)
