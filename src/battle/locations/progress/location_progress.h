#pragma once

#include "battle/core/replication/templates.h"
#include "model/locations/location_opponents_progress.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Battle {

// These three are on one entity.

using Model::LocationOpponentsProgress;

// Enabled by the last kill that was needed, where the world is computed.
struct LocationCompleteDelay {
    static constexpr auto Traits = Ecs::Enableable;

    // On the world's clock.
    double CollectEndTime = 0;
};

// Enabled for good once the location is complete.
struct LocationCompleteTag {
    static constexpr auto Traits = Ecs::Enableable;
};

namespace LocationProgressUtil {

template <class... Extra>
Ecs::Archetype LocationProgressComponents() {
    return Ecs::ArchetypeOf<LocationOpponentsProgress, LocationCompleteDelay, LocationCompleteTag, Extra...>();
}

} // namespace LocationProgressUtil

struct LocationProgressTemplate {
    static constexpr std::uint16_t Id = Template::Ids::LocationProgress;
    static constexpr Relay::FieldId::Structure OpponentProgress{600};
    // Absent until it is.
    static constexpr Relay::FieldId::Long IsLocationComplete{601};
};

} // namespace Orvane::Battle
