#pragma once

#include <cstdint>

#include "platform/base/collections/fixed_text.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On a unit's logic entity: one visual effect that hangs on the unit, shared by the battle effects that show it.
struct EffectVFXReference {
    static constexpr auto Traits = Ecs::BufferOf(4);

    FixedText<64> Guid;
    Ecs::Entity Entity;
    std::int32_t ConnectedEffectsCount = 0;
};

} // namespace Orvane::Battle
