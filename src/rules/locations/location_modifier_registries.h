#pragma once

#include "platform/base/json/own_converter.h"
#include "platform/base/types/described_once.h"
#include "rules/locations/location_modifier_parameters.h"

namespace Orvane::Rules {

enum class LocationModifierType {
    ExperienceMultiplier = 1,
    OpponentLevelAppendix,
    TriggerChanceMultiplier,
    EffectOnStart,
    EffectOnDeath,
    EffectAstralDebuff,
    AdditionalGenerator,
    ItemCountMultiplier,
    ItemRankAppendix,
    AdditionalSpawners,
    FinalContainerOpenPriceOverride,
    RoomTerminalIdOverride
};
ORVANE_ENUM(LocationModifierType, ExperienceMultiplier, OpponentLevelAppendix, TriggerChanceMultiplier, EffectOnStart,
            EffectOnDeath, EffectAstralDebuff, AdditionalGenerator, ItemCountMultiplier, ItemRankAppendix,
            AdditionalSpawners, FinalContainerOpenPriceOverride, RoomTerminalIdOverride)

// Reads the parameters of an entry as the record of its type.
const JsonConverter& GetLocationModifierEntryConverter();

// A rule that changes the battle in a location.
struct LocationModifierEntry {
    Rules::LocationModifierType LocationModifierType{};
    std::vector<Core::LocationModifierGroupId> GroupIds; // by which multipliers of chances find it
    Configuration::IntervalValue<float> TriggerChance;   // by location rank
    AnyOf<ILocationModifierParameters> Parameters;       // without them it does nothing

    ORVANE_FIELDS(LocationModifierType, GroupIds, TriggerChance, Parameters)
    ORVANE_JSON_CONVERTER(GetLocationModifierEntryConverter)
};

struct LocationModifierRegistry final : Configuration::ConfigRegistry<Core::LocationModifierId, LocationModifierEntry> {
    // Null for an unknown modifier, and for one of another kind.
    template <class Parameters>
    const Parameters* FindParameters(Core::LocationModifierId id) const {
        const LocationModifierEntry* entry = TryGet(id);
        return entry ? entry->Parameters.As<Parameters>() : nullptr;
    }
};

struct LocationModifierGroupEntry {
    std::string Description;

    ORVANE_FIELDS(Description)
};

struct LocationModifierGroupRegistry final
    : Configuration::ConfigRegistry<Core::LocationModifierGroupId, LocationModifierGroupEntry> {};

struct IntervalTierToModifiers {
    Configuration::Interval Interval;
    std::vector<Core::LocationModifierId> LocationModifierIds;

    ORVANE_FIELDS(Interval, LocationModifierIds)
};

// The modifiers that a location has of its own.
struct LocationModifiersByTierEntry {
    std::vector<Core::LocationModifierId> DefaultValue;
    std::vector<IntervalTierToModifiers> TierToModifiers;

    ORVANE_FIELDS(DefaultValue, TierToModifiers)

    const std::vector<Core::LocationModifierId>& GetByRank(std::uint16_t tier) const {
        const auto* row = FindRowOf(TierToModifiers, tier);
        return row ? row->LocationModifierIds : DefaultValue;
    }
};

struct LocationModifiersByTierRegistry final
    : Configuration::ConfigRegistry<Core::LocationId, LocationModifiersByTierEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationModifierGroupRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationModifierRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationModifiersByTierRegistry::Entry)
