/*
 * Gives players a chest of their own when the location is completed. Where the world is computed,
 * one system turns the completion into a request, the next takes the request and places the
 * chests, and a third publishes them as network objects. The other members build their chests from
 * those objects. Afterwards the state reaches them in two ways, as a changed field or as the event
 * of opening, and both end in the same component.
 */
#include <array>

#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/location_parameters.h"
#include "battle/locations/progress/final_container.h"
#include "battle/locations/progress/location_progress.h"
#include "battle/locations/progress/systems/registration.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {
namespace {

using Fields = FinalContainerTemplate;

// Turns from the world's forward axis, the sides first: the camera looks along that axis, so a chest straight ahead of
// or behind the player would stand over the player's figure on the screen. Of two turns as far to the side, the one
// towards the camera comes first, since a chest in front hides less of the player than one behind.
constexpr std::array<int, 24> Turns = {90, 270, 105, 255, 75, 285, 120, 240, 60, 300, 135, 225,
                                       45, 315, 150, 210, 30, 330, 165, 195, 15, 345, 180, 0};
// Only the middle of the two distances is used: (1.5 + 3) / 2 = 2.25 from the player. The ground
// found near that point may lie somewhat closer or farther.
constexpr float MinDistance = 1.5f;
constexpr float MaxDistance = 3;
// How far from the wanted place the ground may be.
constexpr float MaxOffset = 2;
constexpr float RotateContainerAngle = -150;

// The first place around the player to which one can walk straight; failing that, where the player stands.
Vector3 GetPositionNearPlayer(const Vector3& player, const Vector3& meshOffset) {
    for (const int degrees : Turns) {
        const Vector3 direction = RotationAround(Axis::Up, static_cast<float>(degrees)) * Axis::Forward;
        const Vector3 wanted = player + direction * ((MinDistance + MaxDistance) / 2);
        const std::optional<Vector3> place = NavigationUtils::SamplePosition(meshOffset, wanted, MaxOffset);
        // A hit means that something stands between the player and the place, so ground behind a
        // wall is refused. If there is no ground at 90 degrees and the way at 270 is blocked, 105
        // is tried next.
        if (place && !NavigationUtils::Raycast(meshOffset, player, *place)) {
            return *place;
        }
    }
    return player;
}

// The number arrives as 64 bits and is cut to 16; both known states, 0 and 1, fit. The explicit
// cast is needed because braces do not allow narrowing.
FinalContainerState ToState(std::int64_t number) {
    return {static_cast<std::uint16_t>(number)};
}

class FinalContainerLifeCycleSystem final : public System {
    // Members that do not compute the world never ask for chests; theirs come over the network.
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        // Chests that already exist hold back another request, so a completion that is seen again
        // does not give the players a second set.
        if (!justCompleted.IsEmpty() && containers.IsEmpty()) {
            Commands(Sync::BeginOfInitialization).CreateEntityWith(SpawnFinalContainerRequest{});
        }
    }

    Query<With<LocationCompleteTag>, Changed<LocationCompleteTag>> justCompleted{*this};
    Query<With<FinalContainerState>> containers{*this};
};

class FinalContainerSpawnSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, NavMeshOffset, LocationParameters>(); }

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        // Requests are used up before the check for a reward. Otherwise a location without a chest
        // would keep its request and be checked again on every update. Since they all go at once
        // and the players are walked once, several requests still give one chest per player.
        commands.DestroyEntities(requests);
        if (!HasContainer(Singleton<LocationParameters>().LocationId)) {
            return;
        }
        for (const auto [owner, transform] : players) {
            const LocalTransform place{GetPositionNearPlayer(transform.Position, Singleton<NavMeshOffset>().Value),
                                       RotationAround(Axis::Up, RotateContainerAngle)};
            FinalContainerUtils::SpawnFinalContainer(archetype, commands, place, owner);
        }
    }

    bool HasContainer(Core::LocationId locationId) const {
        const auto& locations = Singleton<Rules::LocationRegistry>();
        // The order matters: the location's entry is read only once it is known to have rewards.
        // An id of zero stands for no chest.
        return Rules::HasRewards(locations, locationId) &&
               locations.Get(locationId).FinalRewardConfig.FinalContainerId.Value != 0;
    }

    // Chests made here carry Self, while received ones are created with TargetPosition instead.
    const Ecs::Archetype archetype = FinalContainerUtils::FinalContainerArchetypeComponents<Self>();
    Query<With<SpawnFinalContainerRequest>> requests{*this, Required};
    // Players that have an AllyId get no chest.
    Query<BattleObjectId, LocalTransform, With<Player>, Without<Core::AllyId>> players{*this};
};

class ReplicateFinalContainerSystem final
    : public SendObjectSystem<FinalContainerState, LocalTransform, BattleObjectId> {
public:
    ReplicateFinalContainerSystem() : SendObjectSystem(Fields::Id, Sync::BeginOfSimulation) {}

private:
    // Writes the whole chest, and UpdateObject reads the same three fields back. The kinds must
    // agree on both sides: the state is a long, and the owner is the bare network id, which the
    // receiver wraps in a BattleObjectId again.
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity container) override {
        object.SetLong(Fields::FinalContainerState, Get<FinalContainerState>(container).State)
            .SetStructure(Fields::Transform, Get<LocalTransform>(container))
            .SetStructure(Fields::Owner, Get<BattleObjectId>(container).Value);
    }
};

class ReceiveFinalContainerSystem final : public ReceiveObjectSystem {
public:
    ReceiveFinalContainerSystem() : ReceiveObjectSystem(Fields::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject&) override {
        const Entity container =
            commands.CreateEntity(FinalContainerUtils::FinalContainerArchetypeComponents<TargetPosition>());
        // The owner is not known to the entity yet, as UpdateObject sets it, so the name has only
        // the index.
        commands.SetName(container, fmt::format("FinalContainer: {0}", container.Index));
        return container;
    }

    void UpdateObject(CommandBuffer& commands, Entity container, const ReceivedObject& received) override {
        const Relay::NetworkObjectConstructor& object = received.Constructor;
        commands.Set(container, ToState(object.Get(Fields::FinalContainerState)));
        commands.Set(container, BattleObjectId{object.Get<Relay::NetworkObjectId>(Fields::Owner)});
        commands.Set(container, object.Get<LocalTransform>(Fields::Transform));
    }
};

} // namespace

void AddFinalContainerSystems(SystemRegistry& systems) {
    systems.Add<FinalContainerLifeCycleSystem>().In<InitializationGroup>();
    systems.Add<FinalContainerSpawnSystem>().In<InitializationGroup>();

    const auto toNumber = [](const FinalContainerState& container) { return container.State; };
    // The content of the event is ignored: its arrival alone means that the chest is open, so the
    // state becomes 1.
    const auto toConsumed = [](const FinalContainerOpenNetworkEvent&) {
        return ToState(FinalContainerState::Consumed);
    };
    systems.Add<ReplicateFinalContainerSystem>();
    // Publishing the object and sending its state are separate systems, but they share one field
    // id and one number, so the receiver can use ToState for both.
    systems.Add<SendLongSystem<FinalContainerState>>(Fields::FinalContainerState, toNumber)
        .Named("SendFinalContainerStateSystem");
    systems.Add<ReceiveFinalContainerSystem>();
    systems.Add<ReceiveComponentSystem<FinalContainerState, std::int64_t>>(Fields::FinalContainerState, &ToState)
        .Named("ReceiveFinalContainerStateSystem");
    // A second way into the same component, besides the field above. Both write a complete state
    // and not a change to it, so receiving the same opening twice does no harm.
    systems
        .Add<ReceiveComponentSystem<FinalContainerState, FinalContainerOpenNetworkEvent>>(
            FinalContainerOpenNetworkEvent::EventId, toConsumed)
        .Named("ReceiveFinalContainerOpenEventSystem");
}

} // namespace Orvane::Battle
