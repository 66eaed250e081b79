#pragma once

#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On a player: a talent whose passive chain it has started.
struct TalentEffect {
    static constexpr auto Traits = Ecs::BufferOf();
    Core::ClassTalentId PreviousTalentId;
    Ecs::Entity PreviousEffectChain;
};

} // namespace Orvane::Battle
