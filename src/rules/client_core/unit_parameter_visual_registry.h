#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// A text in place of a number, for the values from MinIncluded up to MaxExcluded.
struct LocalizedRangeValue {
    float MinIncluded = 0;
    float MaxExcluded = 0;
    Core::UILocalizationId TextValueId;

    ORVANE_FIELDS(MinIncluded, MaxExcluded, TextValueId)
};

// How a unit parameter is named, drawn and written.
struct UnitParameterVisualEntry {
    Core::UILocalizationId NameId;
    Core::UILocalizationId DescriptionId;
    AssetReference Icon;
    Core::NumberFormatType CurrentValueFormat{};
    // For a next value that is a difference.
    Core::NumberFormatType NextValueFormat{};
    // A multiplier shown as what it adds: 1.15 as 0.15.
    bool ConvertToAddativePart = false;
    bool UseCustomStringValue = false;
    std::vector<LocalizedRangeValue> CustomStringValue;
    bool ClampValue = false;
    float MinValue = 0;
    float MaxValue = 0;

    ORVANE_FIELDS(NameId, DescriptionId, Icon, CurrentValueFormat, NextValueFormat, ConvertToAddativePart,
                  UseCustomStringValue, CustomStringValue, ClampValue, MinValue, MaxValue)
};

// Keyed like the unit parameter registry: an entry there has its look here under the same id.
struct UnitParameterVisualRegistry final
    : Configuration::ConfigRegistry<Core::UnitParameterId, UnitParameterVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitParameterVisualRegistry::Entry)
