#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The allies that stroll through a hub to keep it from looking empty.
struct AllyGroupEntry {
    // Seconds between two arrivals.
    float MinTimeout = 3;
    float MaxTimeout = 7;
    // None arrives once a member has this many, or the hub holds this many players.
    int HubSelfLimit = 2;
    int HubTotalLimit = 5;
    std::vector<Core::AllyId> HubVariants;

    ORVANE_FIELDS(MinTimeout, MaxTimeout, HubSelfLimit, HubTotalLimit, HubVariants)
};

struct AllyGroupsRegistry final : Configuration::ConfigRegistry<Core::ParameterId, AllyGroupEntry> {};

// The allies that a lone player of one class is given.
struct ClassToAlliesMap {
    Core::ClassId TargetClass;
    std::vector<Core::AllyId> Variants;

    ORVANE_FIELDS(TargetClass, Variants)
};

struct AllyPresetEntry {
    std::vector<ClassToAlliesMap> Variants;

    ORVANE_FIELDS(Variants)
};

struct AllyPresetRegistry final : Configuration::ConfigRegistry<Core::AllyPresetId, AllyPresetEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::AllyGroupsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::AllyPresetRegistry::Entry)
