/*
 * Carries the locks of the battle world's rooms into the scene, and moves the player out of a
 * catacomb that is being reset. RoomLockDIProxySystem defines or withdraws a RoomIsLocked marker
 * in the group of a room, and RoomGate answers the marker's coming and going by switching its
 * navigation obstacle. The respawn system is separate from that path: it waits for rooms marked
 * with DestroyTombstone and puts the player at a spawn zone.
 */
#include "battle/client/locations/systems/registration.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/location_parameters.h"
#include "battle/locations/rooms/room.h"
#include "battle/locations/rooms/systems/declarations.h"
#include "battle/locations/scene/location_groups.h"
#include "core/container/object_component.h"
#include "model/locations/location_events.h"
#include "platform/base/async/waits.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

// Blocks the way with the navigation obstacle beside it while its room is locked.
class RoomGate final : public ObjectComponent {
    // Takes the present state directly, without the delay or an event, so the gate of an unlocked
    // room starts open.
    void OnFirstFrame() override { SetObstacleEnabled(static_cast<bool>(isLocked)); }

    void OnRoomLocked(const Model::RoomIsLocked&) {
        Send<LocationGroup>(Model::RoomGateLockUpdated{});
        // A room may lock again within the unlock delay. Without this stop, the waiting routine
        // would finish and clear the obstacle of a locked gate.
        opening.Stop();
        SetObstacleEnabled(true);
    }

    // Registered for OnUndefined, so the argument is the marker being withdrawn, not a new lock.
    // The group is told at once, while the obstacle stays until unlockDelay has passed.
    void OnRoomUnlocked(const Model::RoomIsLocked&) {
        Send<LocationGroup>(Model::RoomGateLockUpdated{});
        opening = OpenAfterDelay();
    }

    Routine OpenAfterDelay() {
        co_await Delay(unlockDelay);
        SetObstacleEnabled(false);
    }

    // An object without an obstacle is passed over, and its gate still sends the lock updates.
    void SetObstacleEnabled(bool isBlocking) {
        if (const auto obstacle = GetComponent<Navigation::NavigationObstacle>()) {
            obstacle->SetEnabled(isBlocking);
        }
    }

    Optional<Model::RoomIsLocked> isLocked;
    float unlockDelay = 0.3f; // the time that the gate is seen opening
    Routine opening;

    ORVANE_FIELDS(isLocked, unlockDelay)
    ORVANE_HANDLERS(OnRoomLocked, (OnRoomUnlocked, OnUndefined))
};

namespace {

// Keeps a RoomIsLocked in the group of each room that is locked.
class RoomLockDIProxySystem final : public System {
    void OnCreate() override { Require<BattleGroup>(); }

    // The map is built anew at each start, so that no group from an earlier run stays under a
    // room's id.
    void OnStartRunning() override {
        rooms.Clear();
        for (const auto& room : Singleton<BattleGroup>().ParentGroup()->GetComponentsInChildren<RoomGroup>()) {
            rooms.Add(room->GetId(), room);
        }
    }

    void OnUpdate() override {
        for (const auto [room, lock] : changed) {
            // A room with no group in the scene yields an empty handle and is skipped.
            const Handle<RoomGroup> group = rooms.GetOrDefault(room.Id);
            if (!group) {
                continue;
            }
            const Ref<Model::RoomIsLocked> marker = group->Cast<Model::RoomIsLocked>();
            // Acts only where lock and marker disagree. A lock reported as changed with its old
            // value therefore neither defines a second marker nor withdraws a missing one.
            if (lock.Value && !marker) {
                group->Define(MakeRef<Model::RoomIsLocked>());
            } else if (!lock.Value && marker) {
                group->Undefine(marker);
            }
        }
    }

    OrderedMap<int, Handle<RoomGroup>> rooms;
    Query<Room, IsLocked, With<ArenaMode>, Changed<IsLocked>> changed{*this};
};

// The rooms of a catacomb lock again when it is reset, so the player is taken out of them first.
class RespawnPlayerOnServerRestartSystem final : public System {
    static constexpr Core::LocationKindId CatacombLocationKindId{static_cast<std::int32_t>(0xCD25405D)};
    static constexpr float GroundSearchDistance = 3;

    void OnCreate() override { Require<LocationParameters>(); }

    void OnUpdate() override {
        // In any other kind of location the first run is also the last.
        if (Singleton<LocationParameters>().LocationKindId != CatacombLocationKindId) {
            SwitchOff();
            return;
        }
        const auto* shift = FindSingleton<NavMeshOffset>();
        const Vector3 offset = shift ? shift->Value : Vector3{};
        const Vector3 zone = Get<LocalTransform>(spawnZones.FirstEntity()).Position;
        // Looks for walkable ground within 3 units of the spawn zone and falls back to the zone's
        // own position when there is none. A missing NavMeshOffset counts as a zero offset.
        const Vector3 position = NavigationUtils::SamplePosition(offset, zone, GroundSearchDistance).value_or(zone);
        for (auto [transform, agent] : player) {
            // The transform and the navigation agent each hold a position, so both are set; moving
            // only one would leave them apart.
            transform.Write().Position = position;
            NavMeshAgentExtensions::SetPosition(*this, agent, position, offset);
        }
    }

    Query<With<Room, DestroyTombstone>> doomedRooms{*this, Required};
    Query<With<SpawnZone, Player, LocalTransform>> spawnZones{*this, Required};
    Query<Writable<LocalTransform>, NavMeshAgentReference, With<PlayerControlTarget>> player{*this, Required};
};

} // namespace

void AddRoomGates(Module& module, SystemRegistry& systems) {
    module.Add<RoomGate>();
    systems.Add<RoomLockDIProxySystem>();
    systems.Add<RespawnPlayerOnServerRestartSystem>().In<Systems::RoomSystemGroup>();
}

} // namespace Orvane::Battle
