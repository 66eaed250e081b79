#pragma once

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/world/battle_systems.h"
#include "core/random/random_utils.h"

namespace Orvane::Battle {

// What the systems that give a new unit its parameters have in common.
class SpawnInitializer : public System {
public:
    static constexpr std::string_view DefaultGroup = "SpawnSystemGroup";

protected:
    void SeedRandom(Entity unit) { Set(unit, IndividualRandomData{XorshiftRandom::FromIndex(random.NextUInt())}); }

    // Its cap comes later in the spawn group, and its full value with the first recalculation.
    static ParameterReflection StartingAt(float value) { return {.Value = value, .BaseValue = value}; }

    template <class... Parameters>
    void StartAt(Entity unit, float value) {
        (Set(unit, Parameters{{StartingAt(value)}}), ...);
    }

private:
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
};

} // namespace Orvane::Battle
