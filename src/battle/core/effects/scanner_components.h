#pragma once

#include <cstdint>

#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On a scanner: one of the follow-up effects with which it answers each effect that it finds.
struct ScannerNestedEffectBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(4);

    Core::EffectId EffectId;
    std::uint8_t StackLimit = 0;
};

// On a scanner: a follow-up effect that it has asked for, and the found effect that it stands for.
struct ScannerAppliedEffectBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(12);

    Ecs::Entity SourceEffect;
    Ecs::Entity Target;
    Core::EffectId EffectId;
};

} // namespace Orvane::Battle
