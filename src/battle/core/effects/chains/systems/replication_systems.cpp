/*
 * Shares chains between members and rebuilds received ones as local entities. A new chain of this
 * member is described as a SharedChain and, depending on its sync strategy, sent as an event or
 * attached as a relay object. Both receivers turn their input back into a SharedChain and build
 * the entity with CreateReceivedChain. The object path also makes up for the chain's age, at once
 * or, if its units are not known yet, when the resolving system finds them.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/effects/chains/chain_network.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/chains/systems/late_join_utils.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/network_object_storage.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/replica.h"
#include "battle/core/replication/systems/declarations.h"
#include "battle/core/world/server_time_provider.h"
#include "platform/base/log.h"

namespace Orvane::Battle {
namespace {

using Relay::NetworkObjectId;

// A chain as it travels, whether in an event or in the fields of an object.
struct SharedChain {
    Core::EffectChainId Id;
    EffectChainSourceData Source;
    EffectChainTargetData Target;
    std::uint32_t RandomSeed = 0;
    // The chain's own position when it was sent, not that of its source.
    Vector3 Position;
    bool IsCrit = false;
    Core::DamageTypeId DamageType;
};

// The values stand in the order in which the event declares its fields. A field moved there must
// move here too: the target's and the chain's positions are both Vector3, so swapping them would
// still compile.
CreateEffectChainNetworkEvent CreateEvent(const SharedChain& chain) {
    const EffectChainSourceData& source = chain.Source;
    return {chain.Id,       source.Entity,     source.DamageMultiplier, source.TeamId,       source.PvPMode,
            source.SkillId, source.WeaponType, chain.RandomSeed,        chain.Target.Entity, chain.Target.Position,
            chain.Position, chain.IsCrit,      chain.DamageType};
}

// The inverse of CreateEvent. The nested source and target are filled by position as well, so they
// depend on the field order of their structs.
SharedChain ChainOf(const CreateEffectChainNetworkEvent& event) {
    return {
        .Id = event.ChainId,
        .Source = {event.SourceEntity, event.SourceDamageMultiplier, event.SourceTeamId, event.SourcePvPMode,
                   event.SourceSkillId, event.SourceWeaponType},
        .Target = {event.TargetEntity, event.TargetPosition},
        .RandomSeed = event.RandomSeed,
        .Position = event.ChainPosition,
        .IsCrit = event.IsCrit,
        .DamageType = event.DamageType,
    };
}

// The start time is passed on its own because SharedChain does not hold it; only the object form
// needs it.
Relay::NetworkObject BuildObject(Relay::NetworkClient& client, const SharedChain& chain, double serverTime) {
    return client.NewObjectBuilder(EffectChainTemplate::Id, AccessGroups::User)
        .SetStructure(EffectChainTemplate::ChainId, chain.Id)
        .SetDouble(EffectChainTemplate::StartServerTime, serverTime)
        .SetLong(EffectChainTemplate::RandomSeed, chain.RandomSeed)
        .SetStructure(EffectChainTemplate::SourceData, chain.Source)
        .SetStructure(EffectChainTemplate::TargetData, chain.Target)
        .SetStructure(EffectChainTemplate::ChainPosition, chain.Position)
        .SetBool(EffectChainTemplate::IsCrit, chain.IsCrit)
        .SetStructure(EffectChainTemplate::DamageType, chain.DamageType)
        .Build();
}

// Reads back what BuildObject wrote, except for the start time, which the receiving system reads
// itself.
SharedChain ChainOf(const Relay::NetworkObjectConstructor& fields) {
    return {
        .Id = fields.Get<Core::EffectChainId>(EffectChainTemplate::ChainId),
        .Source = fields.Get<EffectChainSourceData>(EffectChainTemplate::SourceData),
        .Target = fields.Get<EffectChainTargetData>(EffectChainTemplate::TargetData),
        .RandomSeed = static_cast<std::uint32_t>(fields.Get(EffectChainTemplate::RandomSeed)),
        .Position = fields.Get<Vector3>(EffectChainTemplate::ChainPosition),
        .IsCrit = fields.Get(EffectChainTemplate::IsCrit) == 1,
        .DamageType = fields.Get<Core::DamageTypeId>(EffectChainTemplate::DamageType),
    };
}

// The source must be known. An empty target id means that the chain has no target, so there is
// nothing to wait for; any other target must be known too.
bool AreUnitsKnown(const NetworkObjectStorage& objects, const NetworkObjectId& source, const NetworkObjectId& target) {
    return !objects.EntityOf(source).IsNull() &&
           (target == NetworkObjectId::Empty || !objects.EntityOf(target).IsNull());
}

// The source's position does not travel, so an effect that starts from the caster starts from the caster's copy.
Vector3 PositionOf(const EntityManager& entities, Entity source) {
    const auto* transform = entities.Find<LocalTransform>(source);
    // A source without a transform gives the zero vector. For a chain that waits for its units,
    // Resolve writes the position anew.
    return transform ? transform->Position : Vector3();
}

// Null, with a warning, for an id that is not configured here.
const Rules::EffectChainEntry* FindReceivedEntry(const EntityManager& entities, Core::EffectChainId id) {
    const Rules::EffectChainEntry* entry = entities.Singleton<Rules::EffectChainRegistry>().TryGet(id);
    if (!entry) {
        Log::Warning("Ignored a received effect chain that is not configured: {0}", id);
    }
    return entry;
}

// Looks up the sent ids among the local entities; an id that is unknown here leaves a null source
// or target. The chain is made through the group's command buffer, so callers add to it through
// commands as well.
Entity CreateReceivedChain(const System& system, const SharedChain& chain, const Rules::EffectChainEntry& entry) {
    const auto& objects = system.Singleton<NetworkObjectStorage>();
    const EffectChainSourceData& sent = chain.Source;
    const Entity source = objects.EntityOf(sent.Entity);
    // Two positions meet here: Source holds where the local copy of the caster stands, while
    // SourcePosition is the chain's position as it was sent.
    const EffectChainStart start{
        .Source = {source, PositionOf(system, source), sent.TeamId, sent.PvPMode, sent.DamageMultiplier, sent.SkillId,
                   sent.WeaponType},
        .Random = {chain.RandomSeed},
        .DamageType = chain.DamageType,
        .Target = objects.EntityOf(chain.Target.Entity),
        .SourcePosition = chain.Position,
        .TargetPosition = chain.Target.Position,
        .IsCrit = chain.IsCrit,
    };
    return EffectUtils::CreateEffectChain(system.GroupCommands(), EffectUtils::EffectChainComponents(), chain.Id, entry,
                                          start);
}

// Shares each chain of this member once, before it has drawn a number or moved.
class SendEffectChainSystem final : public System {
    // Without a client or a server clock nothing is sent. Chains that are initialized in the
    // meantime are not sent later either, because by then they carry InitializedTag.
    void OnCreate() override { Require<NetworkClientComponent, ServerTimeProvider>(); }

    void OnUpdate() override {
        Relay::NetworkClient& client = *Singleton<NetworkClientComponent>().Value;
        for (const auto [entity, id] : newChains) {
            const Rules::EffectChainEntry* entry = Singleton<Rules::EffectChainRegistry>().TryGet(id);
            const SharedChain chain = Describe(entity);
            // A chain that is not configured, or whose source has no network id, stays local.
            if (!entry || chain.Source.Entity == NetworkObjectId::Empty) {
                continue;
            }
            // A strategy other than the two tested here sends nothing.
            if (entry->SyncStrategy == Rules::EffectChainSyncStrategy::Event) {
                client.Writer.SendEvent(chain.Source.Entity, CreateEffectChainNetworkEvent::EventId,
                                        CreateEvent(chain));
            } else if (entry->SyncStrategy == Rules::EffectChainSyncStrategy::NetworkObject) {
                // The server time at sending stands for the start of the chain; receivers count
                // its age from there.
                const Replica replica{BuildObject(client, chain, Singleton<ServerTimeProvider>().Time)};
                Commands(Sync::EndOfInitialization).Add(entity, replica);
            }
        }
    }

    // Reads the random state as it is now, so it must run before the chain creates its first
    // effect, which steps that state.
    SharedChain Describe(Entity chain) const {
        const EffectSource& source = Get<EffectSource>(chain);
        const EffectTarget& target = Get<EffectTarget>(chain);
        return {
            .Id = Get<Core::EffectChainId>(chain),
            .Source = {IdOf(source.Entity), source.DamageMultiplier, source.TeamId, source.PvPMode, source.SkillId,
                       source.WeaponType},
            .Target = {IdOf(target.Entity), target.Position},
            .RandomSeed = Get<IndividualRandomData>(chain).Value.State,
            .Position = Get<LocalTransform>(chain).Position,
            .IsCrit = Has<CritTag>(chain),
            .DamageType = Get<Core::DamageTypeId>(chain),
        };
    }

    // A unit without a BattleObjectId is sent as Empty. For a target this reads as no target; for
    // a source it keeps the chain from being sent.
    NetworkObjectId IdOf(Entity unit) const {
        const auto* id = Find<BattleObjectId>(unit);
        return id ? id->Value : NetworkObjectId::Empty;
    }

    // InitializedTag and Replica both arrive at the end of initialization, so a chain that was
    // handled here no longer matches in the next update.
    Query<Entity, Core::EffectChainId, With<Self>, Without<InitializedTag, Replica>> newChains{*this, Required};
};

// A chain that comes as an event starts when it arrives, or never.
class ReceiveEffectChainEventSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent, NetworkObjectStorage>(); }

    void OnUpdate() override {
        const Relay::Reader& reader = Singleton<NetworkClientComponent>().Value->Reader;
        for (const auto& command :
             reader.GetEvents<CreateEffectChainNetworkEvent>(CreateEffectChainNetworkEvent::EventId)) {
            const SharedChain chain = ChainOf(command.Data);
            const Rules::EffectChainEntry* entry = FindReceivedEntry(*this, chain.Id);
            // Only the source has to be known. An unknown target becomes a null entity, and the
            // chain still has the target position from the event.
            if (entry && !Singleton<NetworkObjectStorage>().EntityOf(chain.Source.Entity).IsNull()) {
                CreateReceivedChain(*this, chain, *entry);
            }
        }
    }
};

class ReceiveEffectChainObjectSystem final : public ReceiveObjectSystem {
public:
    ReceiveEffectChainObjectSystem() : ReceiveObjectSystem(EffectChainTemplate::Id) {}

private:
    // Gives a null entity for a chain that is not configured. Otherwise the chain is always
    // created, even if its units are unknown; it is then held back by the pending component.
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) override {
        const SharedChain received = ChainOf(object.Constructor);
        const double startTime = object.Constructor.Get(EffectChainTemplate::StartServerTime);
        const Rules::EffectChainEntry* entry = FindReceivedEntry(*this, received.Id);
        if (!entry) {
            return {};
        }

        const Entity chain = CreateReceivedChain(*this, received, *entry);
        // With both units here the age is applied at once: a server time of 105.5 and a start time
        // of 104 make the chain 1.5 seconds old.
        if (AreUnitsKnown(object.NetworkObjects, received.Source.Entity, received.Target.Entity)) {
            EffectChainLateJoinUtils::ApplyLateJoinLogic(commands, chain, *entry,
                                                         static_cast<float>(object.ServerTime - startTime));
        } else {
            // Keeps the start time and not the age, because the age goes on growing during the
            // wait. The receive time is on the clock that the timeout is measured with.
            commands.Add(chain, EffectChainPendingDependency{received.Source.Entity, received.Target.Entity, startTime,
                                                             ElapsedTime()});
        }
        return chain;
    }
};

// A member who joins gets chains and their units in one batch, and the units have no entities until the next frame.
class EffectChainResolveDependencySystem final : public System {
    void OnCreate() override { Require<NetworkObjectStorage, ServerTimeProvider>(); }

    void OnUpdate() override {
        for (const auto [chain, pending] : chains) {
            // A chain received at 12.0 is given up once the clock is past 15.0. This is tested
            // before the units are, so units that turn up after the timeout no longer save it.
            if (ElapsedTime() - pending.ReceiveTime > EffectChainNetworkConstants::PendingResolveTimeout) {
                GroupCommands().DestroyEntity(chain);
            } else if (AreUnitsKnown(Singleton<NetworkObjectStorage>(), pending.SourceNetId, pending.TargetNetId)) {
                Resolve(chain, pending);
            }
        }
    }

    // Fills in what CreateReceivedChain could not know, then catches up with the sender. Source
    // and target are written directly, the rest goes through the command buffer.
    void Resolve(Entity chain, const EffectChainPendingDependency& pending) {
        const Entity source = Singleton<NetworkObjectStorage>().EntityOf(pending.SourceNetId);
        const Entity target = Singleton<NetworkObjectStorage>().EntityOf(pending.TargetNetId);
        Write<EffectSource>(chain).Entity = source;
        Write<EffectSource>(chain).Position = PositionOf(*this, source);
        Write<EffectTarget>(chain).Entity = target;

        CommandBuffer& commands = GroupCommands();
        const Rules::EffectChainEntry& entry =
            Singleton<Rules::EffectChainRegistry>().Get(Get<Core::EffectChainId>(chain));
        // Counted from the sender's start, so the wait is part of it: a start time of 100 and a
        // server time of 102 give 2 seconds, however late the chain was received.
        const double age = Singleton<ServerTimeProvider>().SmoothTime - pending.StartServerTime;
        EffectChainLateJoinUtils::UpdateBindingTarget(commands, chain, entry, source, target);
        EffectChainLateJoinUtils::ApplyLateJoinLogic(commands, chain, entry, static_cast<float>(age));
        // Queued last, because the initialization systems take the chain as new once this is gone.
        // By then its Age or SkipOnCreateEffectsTag must be in place, or the OnCreate pass would
        // start at the wrong time or play when it should be skipped.
        commands.Remove<EffectChainPendingDependency>(chain);
    }

    Query<Entity, EffectChainPendingDependency> chains{*this, Required};
};

// A chain whose relay object was deleted is not destroyed with its effects: it stops, and lets them run out.
class EffectChainStopDestroyedSystem final : public System {
    void OnUpdate() override {
        for (auto [chain, life] : chains) {
            // Leaves neither ticks nor time, so the chain has nothing more of its own to run.
            life.Write().TickLeft = 0;
            life.Write().TimeLeft = 0;
            // Without the tombstone the chain leaves this query, so it is stopped once.
            Commands(Sync::EndOfInitialization).Remove<DestroyTombstone>(chain);
            Commands(Sync::EndOfInitialization).Add<CompletingTag>(chain);
        }
    }

    Query<Entity, Writable<EffectLifeTime>, With<DestroyTombstone, Core::EffectChainId>> chains{*this, Required};
};

} // namespace

void AddChainReplicationSystems(SystemRegistry& systems) {
    // Needs no place relative to the system that tags chains as initialized: that tag is queued,
    // so a new chain is still untagged whenever this runs within the group.
    systems.Add<SendEffectChainSystem>().In<Systems::EffectChainInitializeGroup>();
    systems.Add<EffectChainStopDestroyedSystem>().In<Systems::EffectChainInitializeGroup>();
    systems.Add<ReceiveEffectChainEventSystem>().In<Systems::NetworkSystemGroup>();
    // Runs ahead of the receiver, so a chain that arrives in this update is first tried in the
    // next one, when the units of its batch can have entities.
    systems.Add<EffectChainResolveDependencySystem>()
        .In<Systems::NetworkSystemGroup>()
        .Before<ReceiveEffectChainObjectSystem>();
    systems.Add<ReceiveEffectChainObjectSystem>();
}

} // namespace Orvane::Battle
