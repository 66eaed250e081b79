#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/locations/current_location_id.h"
#include "model/match/battle_ticket.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

// Puts something of the current location's configuration into the battle world.
class LocationAuthoring : public ObjectComponent {
protected:
    // Throws for an unknown location.
    const Rules::LocationEntry& Location() const { return locationRegistry->Get(currentLocationId->Value); }
    // Null for an unknown location.
    const Rules::LocationEntry* FindLocation() const { return locationRegistry->TryGet(currentLocationId->Value); }

    Need<EcsWorld> world;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::CurrentLocationId> currentLocationId;

    ORVANE_FIELDS(world, locationRegistry, currentLocationId)
};

class LocationParametersAuthoring final : public LocationAuthoring {
    void Init() override;
};

// The zones in which players appear.
class PlayerSpawnersAuthoring final : public LocationAuthoring {
    void Init() override;
};

// Lets allies join the player, in matches of some types.
class AllyPresetAuthoring final : public LocationAuthoring {
    void OnFirstFrame() override;

    Need<Model::BattleTicket> battleTicket;
    std::vector<Rules::MatchType> enableMode;

    ORVANE_FIELDS(battleTicket, enableMode)
};

} // namespace Orvane::Battle
