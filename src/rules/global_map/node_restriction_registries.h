#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Rules {

// The reputation that unlocks a location. It replaces the restriction of the location's node.
struct LocationRestrictionEntry {
    Core::ReputationRestrictionId RestrictionId;
    int ReputationLevel = 0;

    ORVANE_FIELDS(RestrictionId, ReputationLevel)
};

struct LocationRestrictionRegistry final : Configuration::ConfigRegistry<Core::LocationId, LocationRestrictionEntry> {};

// Holds in place of the restriction that follows from the node's locations.
struct GlobalMapNodeOverrideUnlockRestrictionEntry {
    Core::ReputationRestrictionId RestrictionId;
    int ReputationLevel = 0;

    ORVANE_FIELDS(RestrictionId, ReputationLevel)
};

struct GlobalMapNodeOverrideUnlockRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::GlobalMapNodeId, GlobalMapNodeOverrideUnlockRestrictionEntry> {};

// During the tutorial the node opens only after this step.
struct GlobalMapNodeTutorialRestrictionEntry {
    State::TutorialStep UnlockStep{};

    ORVANE_FIELDS(UnlockStep)
};

struct GlobalMapNodeTutorialRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::GlobalMapNodeId, GlobalMapNodeTutorialRestrictionEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::GlobalMapNodeOverrideUnlockRestrictionRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::GlobalMapNodeTutorialRestrictionRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationRestrictionRegistry::Entry)
