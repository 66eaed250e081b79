/*
 * Gives the doors of location parts their entities and keeps three tags on each: the player is
 * near, the player's rank suffices, the whole party's ranks suffice. The authoring creates each
 * door with its tags off, and three systems then switch them by distance and rank. Two proxies,
 * registered to run last, pass the zone and player access tags on to the group of the door's part.
 * The zone event also reads both access tags, so these have to be up to date before it is built.
 */
#include <limits>

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/locations/location_part_door.h"
#include "battle/client/locations/systems/registration.h"
#include "battle/client/proxies/di_proxy_system.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/locations/setup/location_authoring.h"
#include "model/locations/location_events.h"
#include "platform/base/collections/list.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// Stands in a location part, at its door.
class LocationPartDoorSpawnRequest final : public ObjectComponent {
public:
    // Position and TriggerPoint both follow triggerPoint without a check, so the scene has to name
    // one for every door.
    Vector3 Position() const { return triggerPoint->Position(); }
    Transform& TriggerPoint() const { return *triggerPoint; }
    float NotificationZoneRadius() const { return notificationZoneRadius; }
    Ref<LocationPartGroup> PartGroup() const { return locationPartGroup; }
    bool HasSpawned() const { return hasSpawned; }
    void MarkSpawned() const { hasSpawned = true; }

private:
    void Init() override { Define<LocationGroup>(*this); }

    float notificationZoneRadius = 4;
    Handle<Transform> triggerPoint;
    Need<LocationPartGroup> locationPartGroup;
    // Set by a handler, which is shown its value as a constant.
    mutable bool hasSpawned = false;

    ORVANE_FIELDS(notificationZoneRadius, triggerPoint, locationPartGroup)
};

// Gives each door its entity in the battle world, and its look from `doorBlueprint`, which the client names: placed at
// the door's point, in its part's group, it hears whom the door lets through.
class LocationPartDoorAuthoring final : public LocationAuthoring {
    // Takes the requests that are known at this point. CreateDoorEntity is also listed as a
    // handler, and HasSpawned keeps a request that arrives both ways from getting two entities.
    void Init() override {
        for (const auto& request : spawnRequests) {
            CreateDoorEntity(*request);
        }
    }

    void CreateDoorEntity(const LocationPartDoorSpawnRequest& request) {
        if (request.HasSpawned()) {
            return;
        }
        const Ref<LocationPartGroup> part = request.PartGroup();
        const auto* config =
            FindFirst(Location().LocationParts, [&](const auto& row) { return row.Id == part->GetId(); });
        // A part without a row in the location's config gets a required rank of 0, which any
        // unsigned rank meets, so its door counts as open.
        const LocationPartDoor rules{config ? config->RequiredRank : std::uint16_t{0},
                                     request.NotificationZoneRadius()};

        Ecs::World& entities = world->Value();
        // The distance starts as Far because a zero would pass the zone check before the player's
        // distance had been measured.
        const Entity door = entities.CreateEntityWith(rules, LocalTransform{request.Position()},
                                                      DistanceToPlayer{DistanceToPlayer::Far}, part);
        // The tags are added here once, switched off. The systems below only enable or disable
        // them, so they rely on every door having all three.
        for (const Ecs::ComponentType tag :
             Ecs::ArchetypeOf<PlayerInDoorZoneTag, DoorOpenToPlayerTag, DoorOpenToAllPartyMembersTag>()) {
            entities.Add(door, tag);
            entities.SetEnabled(door, tag, false);
        }
        entities.SetName(door, "LocationPartDoor:" + part->Owner().Name());
        // Marked even when there is no doorBlueprint: the entity is what must not be made twice,
        // and the look is optional.
        request.MarkSpawned();
        if (doorBlueprint) {
            Instantiate(*doorBlueprint, request.TriggerPoint().Owner());
        }
    }

    Need<LocationPartDoorSpawnRequest, Pick::All> spawnRequests;
    Handle<SceneObject> doorBlueprint;

    ORVANE_FIELDS(spawnRequests, doorBlueprint)
    ORVANE_HANDLERS(CreateDoorEntity)
};

namespace {

class PlayerInLocationPartDoorZoneSystem final : public System {
    void OnUpdate() override {
        for (const auto [entity, door, distance] : doors) {
            // The radius is squared because DistanceToPlayer holds a squared distance, which
            // spares a root. With the default radius of 4, a value of 16 is still inside and 17 is
            // not.
            const bool isInside = distance.Value <= door.NotificationZoneRadius * door.NotificationZoneRadius;
            if (isInside != IsEnabled<PlayerInDoorZoneTag>(entity)) {
                SetEnabled<PlayerInDoorZoneTag>(entity, isInside);
            }
        }
    }

    Query<Entity, LocationPartDoor, DistanceToPlayer> doors{*this};
};

// The player's rank does not change within a battle, so this runs once.
class LocationPartDoorOpenToPlayerSystem final : public System {
    void OnUpdate() override {
        const std::uint16_t rank = Get<LocationAutoBalance>(player.FirstEntity()).LocationRank;
        for (const auto [entity, door] : doors) {
            SetEnabled<DoorOpenToPlayerTag>(entity, rank >= door.RequiredRank);
        }
        // Switched off only after the loop, so the doors have to exist by the time of this run.
        // Both queries are Required, which holds the run back until there is a player and a door.
        SwitchOff();
    }

    Query<With<PlayerControlTarget, Player, LocationAutoBalance>> player{*this, Required};
    Query<Entity, LocationPartDoor> doors{*this, Required};
};

// Opens a door to the party by its weakest member. The ranks are gathered again only when the
// players counter changes, and the doors are touched only when the lowest rank has moved.
class LocationPartDoorOpenToPartySystem final : public System {
    void OnUpdate() override {
        if (changedCounter.IsEmpty()) {
            return;
        }
        // Starts at the largest value, 65535, so that the first member's rank replaces it. Ranks
        // 12, 7 and 9 give 7, which opens a door that requires 7 and leaves one that requires 8
        // shut. With no member found it stays 65535, which meets every required rank.
        std::uint16_t minRank = std::numeric_limits<std::uint16_t>::max();
        for (const LocationAutoBalance& balance : party) {
            minRank = std::min(minRank, balance.LocationRank);
        }
        // The exchange stores the new rank and compares the old one. The cache starts empty, and
        // an empty optional equals no number, so the first pass always reaches the doors.
        if (std::exchange(cachedMinRank, minRank) == minRank) {
            return;
        }
        for (const auto [entity, door] : doors) {
            SetEnabled<DoorOpenToAllPartyMembersTag>(entity, minRank >= door.RequiredRank);
        }
    }

    std::optional<std::uint16_t> cachedMinRank;
    Query<With<PlayersCounter>, Changed<PlayersCounter>> changedCounter{*this};
    Query<LocationAutoBalance, With<Player, UserIdComponent>> party{*this};
    Query<Entity, LocationPartDoor> doors{*this, Required};
};

// Tells a door's location part whenever its tag T comes on.
template <class T>
class BaseLocationPartGroupDIProxySystem : public BaseDIProxySystem<T, With<LocationPartDoor>, Changed<T>> {
    // Finds the part that CreateDoorEntity stored on the door entity; without it an event would
    // have no group to go to.
    GroupComponent* GetGroupComponent(Entity door) final { return this->template Find<LocationPartGroup>(door); }
};

class LocationPartDoorZoneDIProxySystem final : public BaseLocationPartGroupDIProxySystem<PlayerInDoorZoneTag> {
    // Both flags are read when the event is built, so they describe the door at the moment the
    // player enters its zone.
    Value TryConvertToDIData(Entity door, const PlayerInDoorZoneTag&) override {
        return Value::Of(Model::PlayerEnterInLocationPartDoorZoneEvent{
            .IsOpenToPlayer = IsEnabled<DoorOpenToPlayerTag>(door),
            .IsOpenToAllPartyMembers = IsEnabled<DoorOpenToAllPartyMembersTag>(door),
        });
    }
};

class LocationPartPlayerAccessDIProxySystem final : public BaseLocationPartGroupDIProxySystem<DoorOpenToPlayerTag> {
    // The value can be a constant because the event is built for an enabled tag; a door that stays
    // shut to the player is not reported here.
    Value TryConvertToDIData(Entity, const DoorOpenToPlayerTag&) override {
        return Value::Of(Model::LocationPartPlayerAccessChangedEvent{.IsOpenToPlayer = true});
    }
};

} // namespace

void AddLocationPartDoors(Module& module, SystemRegistry& systems) {
    module.Add<LocationPartDoorSpawnRequest, LocationPartDoorAuthoring>();
    systems.Add<PlayerInLocationPartDoorZoneSystem>();
    systems.Add<LocationPartDoorOpenToPlayerSystem>();
    systems.Add<LocationPartDoorOpenToPartySystem>();
    systems.Add<LocationPartDoorZoneDIProxySystem>().Last();
    systems.Add<LocationPartPlayerAccessDIProxySystem>().Last();
}

} // namespace Orvane::Battle
