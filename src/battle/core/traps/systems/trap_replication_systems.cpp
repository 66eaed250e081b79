/*
 * Keeps the copies of a trap on other members in step with the one that computes it. A spawn
 * request leads to a relay object with the trap's id, state, transform and health, and the
 * receiving side builds a unit and a root from it with the same TrapUtils calls as a local spawn.
 * Later state changes on a root with Self are written to that object, and ReceiveTrapStateSystem
 * puts them on the root at the other end.
 */
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/accept_id.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/spawning/send_spawn_system.h"
#include "battle/core/spawning/systems/declarations.h"
#include "battle/core/traps/systems/registration.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/traps/trap_template.h"
#include "battle/core/traps/trap_utils.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_blueprints.h"
#include "rules/battle/trap_registry.h"

// The relay object belongs to the trap's unit, and also carries the state of its root.
namespace Orvane::Battle {
namespace {

class SendTrapSpawnSystem final : public SendSpawnSystem<With<Core::TrapId>> {
public:
    SendTrapSpawnSystem() : SendSpawnSystem(TrapTemplate::Id) {}

private:
    // Gathers the fields from three entities: the id from the request, the state from the root,
    // the transform and health from the unit.
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity unit, Entity request) override {
        const Entity root = Get<RootEntityReference>(unit).Value;
        object.SetLong(TrapTemplate::TrapId, Get<Core::TrapId>(request).Value)
            .SetLong(TrapTemplate::State, static_cast<int>(Get<TrapState>(root).State))
            .SetStructure(TrapTemplate::Transform, Get<LocalTransform>(unit))
            .SetDouble(TrapTemplate::Base::Health, Get<HealthParameter>(unit).Value);
    }
};

class ReceiveTrapSpawnSystem final : public ReceiveObjectSystem {
public:
    ReceiveTrapSpawnSystem() : ReceiveObjectSystem(TrapTemplate::Id) { Require<UnitBlueprints>(); }

private:
    static Core::TrapId TrapIdOf(const ReceivedObject& received) {
        return Core::TrapId(static_cast<int>(received.Constructor.Get(TrapTemplate::TrapId)));
    }

    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        const Core::TrapId trapId = TrapIdOf(received);
        // For an id that is turned down, the empty entity is returned before anything is recorded,
        // so no unit or request is left behind.
        if (!AcceptId<Rules::TrapRegistry>(*this, trapId)) {
            return {};
        }
        return TrapUtils::SpawnTrap(commands, Singleton<UnitBlueprints>().Trap, requestArchetype, trapId);
    }

    void UpdateObject(CommandBuffer& commands, Entity unit, const ReceivedObject& received) override {
        const Relay::NetworkObjectConstructor& object = received.Constructor;
        // A deferred unit exists only as a record in the command buffer, so it has no components
        // to read yet and needs a new root. A unit that is already there keeps its root; making a
        // second one would redirect its reference and leave the first root behind.
        const Entity root = unit.IsDeferred() ? TrapUtils::SpawnTrapRoot(commands, unit, TrapUtils::RootComponents())
                                              : Get<RootEntityReference>(unit).Value;
        const auto transform = object.Get<LocalTransform>(TrapTemplate::Transform);
        const auto health = static_cast<float>(object.Get(TrapTemplate::Base::Health));
        TrapUtils::SetTrapParameters(commands, {TrapIdOf(received), transform.Position, transform.Rotation}, health,
                                     unit, root);
        // A new root starts as Ready, so the received state must be set after the root is
        // recorded. A trap that has already gone off thus arrives spent.
        commands.Set(root, TrapState{static_cast<TrapStateType>(object.Get(TrapTemplate::State))});
    }

    const Ecs::Archetype requestArchetype = Ecs::ArchetypeOf<SpawnRequest, Core::TrapId>();
};

class SendTrapStateSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        for (const auto [trap, unit] : roots) {
            // Without a Replica there is no relay object to write to, and the state stays local.
            // The trap blueprints carry one only when connected to a server.
            if (const auto* replica = Find<Replica>(unit.Value)) {
                Singleton<NetworkClientComponent>().Value->Writer.SetLong(
                    replica->NetworkObject.ObjectId, TrapTemplate::State, static_cast<int>(trap.State));
            }
        }
    }

    // Self keeps this to the traps that this member computes, so a state that was received is not
    // sent back.
    Query<TrapState, UnitEntityReference, With<Self>, Changed<TrapState>> roots{*this};
};

class ReceiveTrapStateSystem final : public ReceiveSystem<std::int64_t> {
public:
    ReceiveTrapStateSystem() : ReceiveSystem(TrapTemplate::State) {}

private:
    // Unlike the activation event, the state is taken without asking whether the trap is ready, so
    // it also replaces a local activation. A unit whose root has no TrapState is passed over.
    void Set(CommandBuffer& commands, Entity unit, const std::int64_t& state) override {
        if (const auto* root = Find<RootEntityReference>(unit); root && Has<TrapState>(root->Value)) {
            commands.Set(root->Value, TrapState{static_cast<TrapStateType>(state)});
        }
    }
};

} // namespace

void AddTrapReplicationSystems(SystemRegistry& systems) {
    // Together with SetTrapObjectIdSystem this fixes the order: the spawn is sent, the unit gets
    // its battle id, and the root gets a copy of it.
    systems.Add<SendTrapSpawnSystem>().Last().Before<Systems::SetBattleObjectIdSystem>();
    systems.Add<SendTrapStateSystem>();
    systems.Add<ReceiveTrapSpawnSystem>();
    systems.Add<ReceiveTrapStateSystem>();
}

} // namespace Orvane::Battle
