#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "rules/portraits/asset_reference_portraits.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::RateUs {

// One rating to choose, one more star than the one before it.
struct RateUsStage {
    AssetReference Icon;
    Core::UILocalizationId ButtonLabelId;
    Orvane::Color ToggleColor;
    Orvane::Color ButtonColor;
    // Confirming this one opens the store's page of the game; the others open a letter to support.
    bool GoToStore = false;

    ORVANE_FIELDS(Icon, ButtonLabelId, ToggleColor, ButtonColor, GoToStore)
};

// The prompt to rate the game: who asks, when it may first ask and how long it waits to ask again, and the ratings,
// lowest first. The misspelt key is the configuration's.
struct RateUsEntry {
    Rules::AssetReferencePortraits Portraits;
    int RepeateNotificationMinutesDelay = 0;
    State::TutorialStep FirstTutorialStep{};
    std::vector<RateUsStage> Stages;

    ORVANE_FIELDS(Portraits, RepeateNotificationMinutesDelay, FirstTutorialStep, Stages)
};

struct RateUsRegistry final : Configuration::ConfigRegistry<Core::ConfigId, RateUsEntry> {};

} // namespace Orvane::Client::RateUs

ORVANE_DESCRIBED_ONCE(Orvane::Client::RateUs::RateUsRegistry::Entry)
