#pragma once

#include <cstdint>

#include "battle/core/replication/templates.h"
#include "platform/ecs/component.h"
#include "platform/ecs/component_type.h"

// Some locations hold their final opponents back until enough ordinary ones are dead. Once the final ones are dead too,
// the counting starts again.
namespace Orvane::Battle {

// A singleton, in those locations.
struct KillsToSpawnOpponentsProgress {
    std::uint16_t OpponentsTarget = 0;
    std::uint16_t OpponentsKilled = 0;
    // As many as have been spawned so far.
    std::uint16_t FinalOpponentsTarget = 0;
    std::uint16_t FinalOpponentsKilled = 0;
    // The final opponents are out.
    bool IsCompleted = false;

    bool operator==(const KillsToSpawnOpponentsProgress&) const = default;
};

// Beside the progress; where that is computed, it is enabled while the final opponents are out.
struct KillsToSpawnTriggerCompleteTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// On a final opponent.
struct RespawnOnKillTriggerCompleteTag {};

struct KillsToSpawnProgressTemplate {
    static constexpr std::uint16_t Id = Template::Ids::KillsToSpawnProgress;
    static constexpr Relay::FieldId::Structure OpponentProgress{1000};
};

namespace KillsToSpawnProgressUtils {

template <class... Extra>
Ecs::Archetype ProgressComponents() {
    return Ecs::ArchetypeOf<KillsToSpawnOpponentsProgress, KillsToSpawnTriggerCompleteTag, Extra...>();
}

} // namespace KillsToSpawnProgressUtils

} // namespace Orvane::Battle
