/*
 * Defines the record kept for each damage type, which links the type to another damage type and to
 * two unit parameters.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct DamageTypeEntry {
    // The same kind of id that keys the registry, so one record can refer to another.
    Core::DamageTypeId VulnerableTo;
    Core::UnitParameterId DamageBonusParameter; // names the parameter that multiplies damage of this type
    // Like DamageBonusParameter, this is the id of a parameter and not an amount.
    Core::UnitParameterId VulnerabilityParameter;

    ORVANE_FIELDS(VulnerableTo, DamageBonusParameter, VulnerabilityParameter)
};

struct DamageTypeRegistry final : Configuration::ConfigRegistry<Core::DamageTypeId, DamageTypeEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::DamageTypeRegistry::Entry)
