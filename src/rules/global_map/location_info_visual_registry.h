#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// The theme of a location's panel: its colour and its background. A location's visual entry names one.
struct GlobalMapLocationInfoVisualEntry {
    Color MainColor;
    AssetReference Background;

    ORVANE_FIELDS(MainColor, Background)
};

struct GlobalMapLocationInfoVisualRegistry final
    : Configuration::ConfigRegistry<Core::GlobalMapLocationInfoId, GlobalMapLocationInfoVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::GlobalMapLocationInfoVisualRegistry::Entry)
