#pragma once

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "core/random/random_utils.h"
#include "rules/battle/battle_parameters.h"

namespace Orvane::Battle {

// What the systems that give a new unit its parameters have in common.
class SpawnInitializer : public System {
public:
    using DefaultGroup = Systems::SpawnSystemGroup;

protected:
    XorshiftRandom& Generator() { return random; }
    void SeedRandom(Entity unit) { Set(unit, IndividualRandomData{XorshiftRandom::FromIndex(random.NextUInt())}); }

    // Its cap comes later in the spawn group, and its full value with the first recalculation.
    static ParameterReflection StartingAt(float value) { return {.Value = value, .BaseValue = value}; }

    template <class... Parameters>
    void StartAt(Entity unit, float value) {
        (Set(unit, Parameters{{StartingAt(value)}}), ...);
    }

    // Those that computer-controlled units and traps both take from their configuration.
    void StartCommonParameters(Entity unit, const Rules::BattleParameters& base);

private:
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
};

} // namespace Orvane::Battle
