#pragma once

#include <cstdint>
#include <string>

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

enum class EffectChainStageIndex : std::uint16_t { OnCreate, OnTick, OnComplete };

// A place in the configuration of a chain: a stage, the main effect of one of its groups, or a follow-up of that.
struct EffectInChainIndex {
    static constexpr auto Traits = Ecs::Cleanup;

    EffectChainStageIndex Stage{};
    // In the stage's Effects, or -1.
    std::int16_t Index = 0;
    // In the group's OnTick, or -1.
    std::int16_t SubIndex = 0;

    static constexpr EffectInChainIndex OnCreate() { return {EffectChainStageIndex::OnCreate, -1, -1}; }
    static constexpr EffectInChainIndex OnTick() { return {EffectChainStageIndex::OnTick, -1, -1}; }
    static constexpr EffectInChainIndex OnComplete() { return {EffectChainStageIndex::OnComplete, -1, -1}; }

    static constexpr EffectInChainIndex OnStageEffect(EffectChainStageIndex stage, int index) {
        return {stage, static_cast<std::int16_t>(index), -1};
    }

    static constexpr EffectInChainIndex OnStageEffectTick(EffectInChainIndex parent, int subIndex) {
        return {parent.Stage, parent.Index, static_cast<std::int16_t>(subIndex)};
    }

    constexpr bool IsStageEffect() const { return Index >= 0; }
    constexpr bool IsSubEffect() const { return SubIndex >= 0; }

    std::string ToString() const;

    bool operator==(const EffectInChainIndex&) const = default;
};

// A pass that waits for its targets. The buffer is enabled exactly while it holds some. A chain's buffers are inline: a
// chain begins in the middle of a battle, often in a slot that no chain had before, and takes no memory for them.
struct EffectRequestBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(8) | Ecs::Enableable | Ecs::Inline;

    EffectInChainIndex Index;
    // The delays of the pass count from this, on the world's clock.
    double StartTime = 0;
    // Of a follow-up pass; the pass of a stage does not read it.
    Vector3 Position;
};

// An effect that waits to be created.
struct EffectTickTargetBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(16) | Ecs::Inline;

    Core::EffectId EffectId;
    // Null for an effect on a position.
    Ecs::Entity Target;
    Vector3 Position;
    Vector3 Direction;
    double StartTime = 0;
    float DurationMultiplier = 1;
    EffectInChainIndex Index;
};

// Who has had which effect, for the stages that give each only once.
struct HitTargetBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(16) | Ecs::Inline;

    Ecs::Entity Entity;
    Core::EffectId EffectId;
};

// What the chain follows.
struct EffectChainBindTarget {
    static constexpr auto Traits = Ecs::Enableable;
    Ecs::Entity Entity;
};

} // namespace Orvane::Battle
