#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// A point in a room that starts an effect chain.
struct EffectEmitterEntry {
    Core::EffectChainId EffectChainId;
    bool EmitOnSpawn = false;

    ORVANE_FIELDS(EffectChainId, EmitOnSpawn)
};

struct EffectEmitterRegistry final : Configuration::ConfigRegistry<Core::EffectEmitterId, EffectEmitterEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EffectEmitterRegistry::Entry)
