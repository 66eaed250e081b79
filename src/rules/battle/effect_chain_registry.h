#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/effect_targeting.h"

namespace Orvane::Rules {

// How the other members learn of a chain: by one event, not at all, or by an object that late joiners get too.
enum class EffectChainSyncStrategy : std::uint8_t { Event, None, NetworkObject };
ORVANE_ENUM(EffectChainSyncStrategy, Event, None, NetworkObject)

// How a chain that arrives as an object catches up with its age.
enum class EffectChainLateJoinMode : std::uint8_t { Recreate, Rewind, CreateAndRewind };
ORVANE_ENUM(EffectChainLateJoinMode, Recreate, Rewind, CreateAndRewind)

// What a chain follows in position and life.
enum class EffectChainBinding : std::uint16_t { Position = 0, SourceEntity = 2, TargetEntity = 4, EffectEntity = 8 };
ORVANE_ENUM(EffectChainBinding, Position, SourceEntity, TargetEntity, EffectEntity)

struct DelayedEffect {
    Core::EffectId EffectId;
    // Seconds after the start of the pass.
    float Delay = 0;

    ORVANE_FIELDS(EffectId, Delay)
};

struct EffectChainEffectGroup {
    DelayedEffect Effect;
    // Created whenever the main effect asks its chain for a further pass.
    std::vector<DelayedEffect> OnTick;

    ORVANE_FIELDS(Effect, OnTick)
};

struct EffectChainStage {
    EffectTargeting Targets;
    // A target gets each effect once in the life of the chain.
    bool OncePerTarget = false;
    std::vector<EffectChainEffectGroup> Effects;

    ORVANE_FIELDS(Targets, OncePerTarget, Effects)
};

struct EffectChainEntry {
    EffectChainSyncStrategy SyncStrategy{};
    EffectChainLateJoinMode LateJoinMode{};
    EffectChainBinding BindTo{};
    float Duration = 0;
    // The first tick comes one period after the start.
    float TickPeriod = 0;
    int TickCount = 0;
    EffectChainStage OnCreate;
    EffectChainStage OnTick;
    EffectChainStage OnComplete;

    ORVANE_FIELDS(SyncStrategy, LateJoinMode, BindTo, Duration, TickPeriod, TickCount, OnCreate, OnTick, OnComplete)
};

struct EffectChainRegistry final : Configuration::ConfigRegistry<Core::EffectChainId, EffectChainEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EffectChainEntry)
