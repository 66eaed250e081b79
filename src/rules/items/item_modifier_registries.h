#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "rules/battle/unit_parameter_type.h"

// The kind of a modifier is the one of these six registries that holds its id. A kind with a range rolls a value
// within it, and the item keeps that value as a fraction of MaxValue.

namespace Orvane::Rules {

class IItemModifierRegistry : public virtual Object {
public:
    virtual bool ContainsKey(Core::ItemModifierId id) const = 0;
};

template <class TEntry>
struct ItemModifierRegistry : Configuration::ConfigRegistry<Core::ItemModifierId, TEntry>, IItemModifierRegistry {
    bool ContainsKey(Core::ItemModifierId id) const final { return this->TryGet(id) != nullptr; }
};

struct ItemModifierParameterEntry {
    Rules::UnitParameterType UnitParameterType{};
    UnitParameterChangeType ParameterChangeType{};
    float MinValue = 0;
    float MaxValue = 0;

    ORVANE_FIELDS(UnitParameterType, ParameterChangeType, MinValue, MaxValue)
};

struct ItemModifierParameterRegistry final : ItemModifierRegistry<ItemModifierParameterEntry> {};

// Changes several parameters by the same amount.
struct ItemModifierParameterMultipleEntry {
    std::vector<UnitParameterType> UnitParameterTypes;
    UnitParameterChangeType ParameterChangeType{};
    float MinValue = 0;
    float MaxValue = 0;

    ORVANE_FIELDS(UnitParameterTypes, ParameterChangeType, MinValue, MaxValue)
};

struct ItemModifierParameterMultipleRegistry final : ItemModifierRegistry<ItemModifierParameterMultipleEntry> {};

struct ItemModifierStatEntry {
    Core::StatId StatId;
    float MinValue = 0;
    float MaxValue = 0;

    ORVANE_FIELDS(StatId, MinValue, MaxValue)
};

struct ItemModifierStatRegistry final : ItemModifierRegistry<ItemModifierStatEntry> {};

struct ItemModifierElementalEntry {
    Core::ElementalId ElementalId;

    ORVANE_FIELDS(ElementalId)
};

struct ItemModifierElementalRegistry final : ItemModifierRegistry<ItemModifierElementalEntry> {};

// Starts its chain when the wearer collects an orb.
struct ItemModifierOrbEffectEntry {
    Core::EffectChainId EffectChainId;
    float MinValue = 0;
    float MaxValue = 0;

    ORVANE_FIELDS(EffectChainId, MinValue, MaxValue)
};

struct ItemModifierOrbEffectRegistry final : ItemModifierRegistry<ItemModifierOrbEffectEntry> {};

struct ItemModifierWeaponDamageTypeEntry {
    Core::DamageTypeId DamageType;

    ORVANE_FIELDS(DamageType)
};

struct ItemModifierWeaponDamageTypeRegistry final : ItemModifierRegistry<ItemModifierWeaponDamageTypeEntry> {};

} // namespace Orvane::Rules
