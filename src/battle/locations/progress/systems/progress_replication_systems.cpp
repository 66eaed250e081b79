/*
 * Carries the location's kill count, its completion and the units that count towards it between
 * the member that computes the world and the others. The progress object is announced with its
 * whole structure, and later changes travel as single fields through the sending systems.
 * Completion and target marks are tags, so they are sent as numbers, and the receivers read a
 * number above 0 as set. Receivers write to a command buffer and compare with the present value
 * first where a needless write would wake other systems.
 */
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/progress/location_progress.h"
#include "battle/locations/progress/systems/registration.h"

namespace Orvane::Battle {
namespace {

using Fields = LocationProgressTemplate;

// Leaves the tag alone when it is right already, since the final container and the screens wake on it.
void ReceiveCompletion(const EntityManager& entities, CommandBuffer& commands, Entity location, std::int64_t number) {
    // A deferred entity exists only in the command buffer, so its tag can't be read yet and is
    // written in any case. The deferred test has to come first, as it keeps IsEnabled from being
    // called on such an entity. With number 1 and the tag already on, nothing is recorded.
    if (location.IsDeferred() || entities.IsEnabled<LocationCompleteTag>(location) != (number > 0)) {
        commands.SetEnabled<LocationCompleteTag>(location, number > 0);
    }
}

class ReplicateLocationProgressSystem final : public SendObjectSystem<LocationOpponentsProgress> {
public:
    ReplicateLocationProgressSystem() : SendObjectSystem(Fields::Id, Sync::BeginOfSimulation) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity location) override {
        // Only the count goes into the announcement. Completion has a field of its own, sent by
        // SendLocationProgressCompleteSystem.
        object.SetStructure(Fields::OpponentProgress, Get<LocationOpponentsProgress>(location));
    }
};

class ReceiveLocationProgressObjectSystem final : public ReceiveObjectSystem {
public:
    ReceiveLocationProgressObjectSystem() : ReceiveObjectSystem(Fields::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject&) override {
        const Entity location = commands.CreateEntity(LocationProgressUtil::LocationProgressComponents());
        // The countdown to completion is not run from this copy, which learns the outcome from the
        // completion field. The completion tag itself is left to UpdateObject, which always writes
        // it for an entity that is still deferred.
        commands.SetEnabled<LocationCompleteDelay>(location, false);
        commands.SetName(location, "LocationOpponentsProgress");
        return location;
    }

    void UpdateObject(CommandBuffer& commands, Entity location, const ReceivedObject& received) override {
        const auto progress = received.Constructor.Get<LocationOpponentsProgress>(Fields::OpponentProgress);
        // The deferred test guards the Get after it, since a new entity has no stored progress to
        // compare with. Equal progress is not written again, which spares the queries that filter
        // on Changed.
        if (location.IsDeferred() || progress != Get<LocationOpponentsProgress>(location)) {
            commands.Set(location, progress);
        }
        // An object that carries no completion number is taken as not complete.
        ReceiveCompletion(*this, commands, location,
                          received.Constructor.TryGet(Fields::IsLocationComplete).value_or(0));
    }
};

class ReceiveLocationProgressCompleteSystem final : public ReceiveSystem<std::int64_t> {
public:
    ReceiveLocationProgressCompleteSystem() : ReceiveSystem(Fields::IsLocationComplete) {}

private:
    void Set(CommandBuffer& commands, Entity location, const std::int64_t& number) override {
        // ReceiveCompletion asks whether the tag is enabled, so an entity that has no such tag is
        // passed over.
        if (Has<LocationCompleteTag>(location)) {
            ReceiveCompletion(*this, commands, location, number);
        }
    }
};

class ReceiveLocationProgressTargetSystem final : public ReceiveSystem<std::int64_t> {
public:
    ReceiveLocationProgressTargetSystem() : ReceiveSystem(UnitTemplate::IsLocationProgressTarget) {}

private:
    void Set(CommandBuffer& commands, Entity unit, const std::int64_t& number) override {
        // The mark is added only to units. A number of 0, or an entity without UnitTag, takes the
        // other branch and ends up without the mark.
        if (number > 0 && Has<UnitTag>(unit)) {
            commands.Add<LocationProgressTarget>(unit);
        } else {
            commands.Remove<LocationProgressTarget>(unit);
        }
    }
};

} // namespace

void AddProgressReplicationSystems(SystemRegistry& systems) {
    using Simulation = SimulationGroup;
    // The tags hold no value to send, so a set tag is always sent as 1, which the receivers' test
    // for more than 0 turns back into a set tag.
    const auto one = [](const auto&) { return 1; };
    systems.Add<ReplicateLocationProgressSystem>();
    systems.Add<SendStructureSystem<LocationOpponentsProgress>>(Fields::OpponentProgress)
        .Named("SendLocationProgressSystem")
        .In<Simulation>();
    systems.Add<SendLongSystem<LocationCompleteTag>>(Fields::IsLocationComplete, one)
        .Named("SendLocationProgressCompleteSystem")
        .In<Simulation>();
    systems.Add<SendLongSystem<LocationProgressTarget>>(UnitTemplate::IsLocationProgressTarget, one)
        .Named("SendLocationProgressTargetSystem")
        .In<Simulation>();

    // The object system makes the entity and fills it from the announcement; the three systems
    // after it apply the single fields that change later.
    systems.Add<ReceiveLocationProgressObjectSystem>();
    systems.Add<ReceiveComponentSystem<LocationOpponentsProgress>>(Fields::OpponentProgress)
        .Named("ReceiveLocationProgressSystem");
    systems.Add<ReceiveLocationProgressCompleteSystem>();
    systems.Add<ReceiveLocationProgressTargetSystem>();
}

} // namespace Orvane::Battle
