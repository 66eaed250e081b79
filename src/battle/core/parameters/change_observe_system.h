#pragma once

#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// Asks for the base values of a player to be rebuilt when one of their sources was written, here or by the relay.
template <class TSource, class... TFilters>
class ChangeObserveSystem final : public System {
public:
    using DefaultGroup = Systems::ObserveUnitParametersSystemGroup;

private:
    void OnUpdate() override {
        for (const Entity player : changed) {
            Commands(Sync::EndOfSimulation).Add(player, UpdateUnitBaseParametersRequestTag{});
        }
    }

    Query<Entity, With<Player, TSource>, Changed<TSource>, TFilters...> changed{*this, RunsOnChanges};
};

} // namespace Orvane::Battle
