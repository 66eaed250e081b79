#pragma once

#include <cstdint>

#include "battle/render/vfx/content_utils.h"
#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On an effect once it has been given its look; it outlives the effect so that the visual can be ended.
struct EffectVFXInited {
    static constexpr auto Traits = Ecs::Cleanup;

    Core::EffectId EffectId;
    // The start visual's entity; null when none was made.
    Ecs::Entity Entity;
    // When the effect was to end, on the world's clock.
    double EndTime = 0;
    // The effect is counted in its owner's EffectVFXReference: only then does its end lower the count.
    bool CountsSharedVisual = false;
};

// On every unit: the start visuals that several effects of one kind share.
struct EffectVFXReference {
    static constexpr auto Traits = Ecs::BufferOf(8);

    FixedText<64> Guid;
    Ecs::Entity Entity;
    std::int32_t ConnectedEffectsCount = 0;
};

// On a start visual's entity: ends it when its chain hits the local player.
struct DisableEffectVFXOnApply {
    Ecs::Entity EffectChain;
};

// The effect has asked its owner for its animation.
struct EffectAnimationInitedTag {};

} // namespace Orvane::Battle
