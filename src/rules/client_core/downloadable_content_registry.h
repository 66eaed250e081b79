#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// A level of reputation under one restriction.
struct FractionReputationLevel {
    Core::ReputationRestrictionId Restriction;
    int ReputationLevel = 0;

    ORVANE_FIELDS(Restriction, ReputationLevel)
};

// Scenes that are downloaded in the background once the player has enough reputation to need them soon.
struct DownloadableContentEntry {
    FractionReputationLevel DownloadOnReputationLevel;
    std::vector<AssetReference> SceneReferences;

    ORVANE_FIELDS(DownloadOnReputationLevel, SceneReferences)
};

struct DownloadableContentRegistry final : Configuration::ConfigRegistry<Core::ConfigId, DownloadableContentEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::DownloadableContentRegistry::Entry)
