/*
 * Carries health, life cycle and knockdowns between the members of a battle. Plain values of a
 * unit go through generic send and receive systems, each bound to a field and a conversion. A
 * knockdown is a relay object of its own: its owner publishes it, later changes of state and time
 * travel as separate fields, and the owner deletes it once it has ended. Entities are local to a
 * member, so the target crosses the network as an object id and is turned back into an entity on
 * arrival.
 */
#include "battle/core/life/knockdown.h"
#include "battle/core/life/knockdown_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

class ReceiveMaxHealthSystem final : public ReceiveSystem<double> {
public:
    ReceiveMaxHealthSystem() : ReceiveSystem(UnitBaseFields::MaxHealth) {}

private:
    void Set(CommandBuffer& commands, Entity unit, const double& value) override {
        // A unit without the parameter is skipped. The copy keeps the other fields of the
        // component as they are.
        if (const auto* current = Find<MaxHealthParameter>(unit)) {
            MaxHealthParameter maxHealth = *current;
            // Only the base value is sent, so both fields take the same number here; leaving Value
            // alone would keep the old maximum in use.
            maxHealth.Value = maxHealth.BaseValue = static_cast<float>(value);
            commands.Set(unit, maxHealth);
        }
    }
};

// Gives each new knockdown of this member its relay object.
class SendKnockdownSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        Relay::NetworkClient& client = *Singleton<NetworkClientComponent>().Value;
        // Lives until the end of the update, so that it covers each object built in the loop.
        const Relay::NetworkChannelContext channel(client, Relay::ReliabilityGuaranteesChannel::ReliableSequence);
        for (auto [knockdown, target, time, state] : unpublished) {
            const Relay::NetworkObject object =
                client.NewObjectBuilder(KnockdownTemplate::Id, AccessGroups::User)
                    .SetStructure(KnockdownTemplate::Time, time)
                    .SetStructure(KnockdownTemplate::Target, ObjectIdOf(*this, target.Entity))
                    .SetLong(KnockdownTemplate::State, static_cast<std::int64_t>(state.State))
                    .Build();
            // Replica also marks the knockdown as published, because the query leaves out those
            // that have it. Without it the next update would build a second relay object for the
            // same knockdown.
            Commands(Sync::EndOfInitialization).Add(knockdown, Replica{object});
        }
    }

    Query<Entity, KnockdownTarget, KnockdownTime, KnockdownState, With<Self>, Without<Replica>> unpublished{*this,
                                                                                                            Required};
};

// Builds the local entity for a knockdown that arrives from the relay. The constructor data holds
// the target, time and state together; later changes to the last two come through the two systems
// below.
class ReceiveKnockdownSystem final : public ReceiveObjectSystem {
public:
    ReceiveKnockdownSystem() : ReceiveObjectSystem(KnockdownTemplate::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) override {
        const Entity knockdown = commands.CreateEntity(archetype);
        const std::uint64_t creator = object.Constructor.NetworkObject.ObjectId.MemberId();
        commands.SetName(knockdown, fmt::format("Knockdown({0}): {1}", creator, knockdown.Index));
        // Self decides which member may delete the relay object, so it is added only to the
        // member's own knockdowns.
        if (object.IsOwn) {
            commands.Add<Self>(knockdown);
        }
        return knockdown;
    }

    void UpdateObject(CommandBuffer& commands, Entity knockdown, const ReceivedObject& object) override {
        const auto targetId = object.Constructor.Get<Relay::NetworkObjectId>(KnockdownTemplate::Target);
        const auto state = static_cast<KnockdownStateType>(object.Constructor.Get(KnockdownTemplate::State));
        // The knockdown carries the id of the unit it belongs to, not an id of its own.
        commands.Set(knockdown, BattleObjectId{targetId});
        commands.Set(knockdown, object.Constructor.Get<KnockdownTime>(KnockdownTemplate::Time));
        commands.Set(knockdown, KnockdownState{state});

        const Entity unit = object.NetworkObjects.EntityOf(targetId);
        // The unit may be unknown to this member. The knockdown then keeps its id, time and state,
        // but gets no target here and tags nobody.
        if (unit.IsNull()) {
            return;
        }
        commands.Set(knockdown, KnockdownTarget{unit});
        // A knockdown can arrive when it is already over; tagging the unit then would mark it as
        // down again.
        if (state != KnockdownStateType::End) {
            commands.Add<KnockdownTag>(unit);
        }
    }

    const Ecs::Archetype archetype = KnockdownUtils::KnockdownComponentsWith(Ecs::ComponentType::Of<Replica>());
};

// These two write at once, so that the screens of this frame already show the change.
class ReceiveKnockdownStateSystem final : public ReceiveSystem<std::int64_t> {
public:
    ReceiveKnockdownStateSystem() : ReceiveSystem(KnockdownTemplate::State) {}

private:
    // The command buffer is left unused, since what it holds is applied only at a later sync
    // point.
    void Set(CommandBuffer&, Entity knockdown, const std::int64_t& state) override {
        if (Has<KnockdownState>(knockdown)) {
            Write<KnockdownState>(knockdown).State = static_cast<KnockdownStateType>(state);
        }
    }
};

class ReceiveKnockdownTimeSystem final : public ReceiveSystem<KnockdownTime> {
public:
    ReceiveKnockdownTimeSystem() : ReceiveSystem(KnockdownTemplate::Time) {}

private:
    void Set(CommandBuffer&, Entity knockdown, const KnockdownTime& time) override {
        if (Has<KnockdownTime>(knockdown)) {
            Write<KnockdownTime>(knockdown) = time;
        }
    }
};

// The other members destroy their copies when the relay tells them of the deletion.
class DestroyKnockdownSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        for (auto [knockdown, state, target, replica] : own) {
            // A target that no longer exists ends the knockdown too, as nothing would ever set its
            // state to End for a raise.
            if (state.State == KnockdownStateType::End || !Exists(target.Entity)) {
                Singleton<NetworkClientComponent>().Value->Writer.Delete(replica.NetworkObject.ObjectId);
                // The entity outlives this update, so systems that run later in the frame can
                // still read it.
                Commands(Sync::EndOfInitialization).DestroyEntity(knockdown);
            }
        }
    }

    // Replica is required because its object id is needed for the deletion. A knockdown that ends
    // before it was published is therefore published first and removed afterwards.
    Query<Entity, KnockdownState, KnockdownTarget, Replica, With<Self>> own{*this};
};

// Health has no receiver: it is read when a copy of the unit is made, which then follows the damage and heal events.
void AddHealthReplication(SystemRegistry& systems) {
    const auto valueOf = [](const HealthParameter& health) { return health.Value; };
    const auto baseValueOf = [](const MaxHealthParameter& maxHealth) { return maxHealth.BaseValue; };
    systems.Add<SendDoubleSystem<HealthParameter>>(UnitBaseFields::Health, valueOf).Named("SendHealthSystem");
    systems.Add<SendDoubleSystem<MaxHealthParameter>>(UnitBaseFields::MaxHealth, baseValueOf)
        .Named("SendMaxHealthSystem");
    systems.Add<ReceiveMaxHealthSystem>();
}

void AddLifeCycleReplication(SystemRegistry& systems) {
    constexpr auto field = UnitBaseFields::LifeCycleNetworkState;
    // The number of the enum value is what travels, so the members have to agree on the numbering;
    // reordering the enum changes the meaning of the field.
    const auto toNumber = [](const LifeCycleState& state) { return static_cast<std::int64_t>(state.Value); };
    const auto toState = [](std::int64_t number) { return LifeCycleState{static_cast<LifeCycleType>(number)}; };
    systems.Add<SendLongSystem<LifeCycleState>>(field, toNumber).Named("SendLifeCycleNetworkStateSystem");
    systems.Add<ReceiveChangesSystem<LifeCycleState, std::int64_t>>(field, toState)
        .Named("ReceiveLifeCycleNetworkStateSystem");
}

void AddKnockdownReplication(SystemRegistry& systems) {
    const auto toNumber = [](const KnockdownState& state) { return static_cast<std::int64_t>(state.State); };
    // Runs in initialization because its Replica is added at the end of that phase, which closes
    // the gap before the next search for unpublished knockdowns.
    systems.Add<SendKnockdownSystem>().In<InitializationGroup>();
    systems.Add<ReceiveKnockdownSystem>();
    systems.Add<SendLongSystem<KnockdownState>>(KnockdownTemplate::State, toNumber).Named("SendKnockdownStateSystem");
    systems.Add<ReceiveKnockdownStateSystem>();
    systems.Add<SendStructureSystem<KnockdownTime>>(KnockdownTemplate::Time).Named("SendKnockdownTimeSystem");
    systems.Add<ReceiveKnockdownTimeSystem>();
    // Comes last so that a knockdown ended by any system of the group, by time or by a raise, is
    // deleted in the same update.
    systems.Add<DestroyKnockdownSystem>().In<Systems::KnockdownSystemGroup>().Last();
}

} // namespace

void AddLifeReplicationSystems(SystemRegistry& systems) {
    AddHealthReplication(systems);
    AddLifeCycleReplication(systems);
    AddKnockdownReplication(systems);
}

} // namespace Orvane::Battle
