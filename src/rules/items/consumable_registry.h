/*
 * Links a consumable item to the effect chain that it starts, and holds nothing else about the
 * item.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct ConsumableEntry {
    Core::EffectChainId EffectChainId; // what using the item starts

    ORVANE_FIELDS(EffectChainId)
};

struct ConsumableRegistry final : Configuration::ConfigRegistry<Core::ConsumableId, ConsumableEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ConsumableRegistry::Entry)
