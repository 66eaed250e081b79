#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// Switches a flag off again on the entities that match the filters.
template <class Flag, class... Filters>
class SwitchOffSystem : public System {
    // One that watches changes runs in every frame, so that it does not take up later a change that it would have
    // passed by while nothing matched.
    void OnCreate() override {
        if (!raised.State()->WatchesChanges()) {
            RequireAny(raised);
        }
    }

    void OnUpdate() final {
        for (const Entity entity : raised) {
            SetEnabled<Flag>(entity, false);
        }
    }

    Query<With<Flag>, Filters...> raised{*this};
};

} // namespace Orvane::Battle
