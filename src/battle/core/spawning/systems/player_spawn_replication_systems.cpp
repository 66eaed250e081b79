/*
 * Carries newly appeared players and allies between members. The sender copies the components of a
 * spawned player into a network object; the receiver picks a blueprint for such an object, records
 * the entity with its spawn request, and then fills in the values. UpdateObject serves both an
 * entity recorded a moment ago and one that already exists, which is why its helpers test
 * IsDeferred before they read from it. Writer and reader must agree on the type behind each field,
 * so a change to one side needs the same change on the other.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/equipment/received_equipment.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/accept_id.h"
#include "battle/core/replication/native_list_codec.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/spawning/send_spawn_system.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/spawning/systems/spawn_fields.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"
#include "rules/stats/stat_levels.h"
#include "rules/units/ally_registry.h"

// Allies travel as players do; theirs is the only object with an AllyId.
namespace Orvane::Battle {
namespace {

using Base = PlayerTemplate::Base;
using Rules::StatsBufferElement, Rules::StatsList;
using SpawnFields::ReadIfPresent, SpawnFields::WriteIfPresent;

// A request with a Replica is for this member's own player coming back, who has an object already.
class SendPlayerSpawnSystem final : public SendSpawnSystem<With<Player>, Without<Replica>> {
public:
    SendPlayerSpawnSystem() : SendSpawnSystem(PlayerTemplate::Id) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity player, Entity) override {
        // These are read with Get, so players and allies alike must have every one of them by the
        // time they are sent. Components that may be absent are handled separately below.
        object.SetStructure(Base::Transform, Get<LocalTransform>(player))
            .SetStructure(PlayerTemplate::WeaponPreset, Get<Rules::WeaponPreset>(player))
            .SetDouble(Base::Health, Get<HealthParameter>(player).Value)
            .SetStructure(Base::TeamParameters, Get<TeamParameters>(player).TeamId)
            .SetStructure(Base::PvPMode, Get<PvPMode>(player))
            .SetStructure(PlayerTemplate::ArmorPreset, Get<Rules::ArmorPreset>(player))
            .SetStructure(PlayerTemplate::AccessoryPreset, Get<Rules::AccessoryPreset>(player))
            .SetLong(Base::Level, Get<LevelParameter>(player).Value)
            .SetStructure(PlayerTemplate::Name, Get<NameParameter>(player))
            .SetDouble(Base::MaxHealth, Get<MaxHealthParameter>(player).BaseValue)
            .SetStructure(PlayerTemplate::Sex, Get<SexParameter>(player))
            .SetLong(Base::LifeCycleNetworkState, static_cast<int>(Get<LifeCycleState>(player).Value))
            .SetStructure(PlayerTemplate::BackpackPreset, Get<Rules::BackpackPreset>(player))
            .SetStructure(PlayerTemplate::ActiveClass, Get<Rules::ActiveClass>(player))
            .SetStructure(PlayerTemplate::Stats,
                          NativeListCodecUtils::ToFixedList<StatsList>(Get<StatsBufferElement>(player)))
            .SetStructure(PlayerTemplate::CustomizationPreset, Get<Rules::CustomizationPreset>(player))
            .SetStructure(Base::EnergyShield, Get<EnergyShieldParameter>(player));
        WriteIfPresent<UserIdComponent>(*this, player, object, PlayerTemplate::UserId);
        WriteIfPresent<Rules::MazeAbilitySet>(*this, player, object, PlayerTemplate::LabyrinthAbilitySet);
        WriteIfPresent<LocationAutoBalance>(*this, player, object, PlayerTemplate::OpponentAdditionalLevel);
        // The presence of this field is what marks an ally, whatever its number, so it must stay
        // unset for a player.
        if (const auto* allyId = Find<Core::AllyId>(player)) {
            object.SetLong(PlayerTemplate::AllyId, allyId->Value);
        }
    }
};

class ReceivePlayerSpawnSystem final : public ReceiveObjectSystem {
public:
    // CreateObject reads the blueprints as a singleton, so the system waits until they exist.
    ReceivePlayerSpawnSystem() : ReceiveObjectSystem(PlayerTemplate::Id) { Require<UnitBlueprints>(); }

private:
    using Object = Relay::NetworkObjectConstructor;

    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        const Object& object = received.Constructor;
        const auto& blueprints = Singleton<UnitBlueprints>();
        const auto allyNumber = object.TryGet(PlayerTemplate::AllyId);
        // The 0 is only a filler for a player; the id is used solely where allyNumber has a value.
        const Core::AllyId allyId(static_cast<int>(allyNumber.value_or(0)));
        // Checked before anything is recorded, so that a refused ally leaves neither an entity nor
        // a request in the buffer.
        if (allyNumber && !AcceptId<Rules::AllyConfigRegistry>(*this, allyId)) {
            return {};
        }

        const Entity player = commands.Instantiate(allyNumber ? blueprints.Ally : blueprints.Player);
        // Player on the request puts it among the spawns of players, for allies too.
        const Entity request = commands.CreateEntityWith(SpawnRequest{player}, Player{});
        if (allyNumber) {
            commands.Set(player, allyId);
            // Added, because the request was created with only two components, while on the entity
            // from the Ally blueprint the id is merely set.
            commands.Add(request, allyId);
        }
        if (const auto user = object.TryGet<UserIdComponent>(PlayerTemplate::UserId)) {
            commands.Add(player, *user);
        }
        // The member's own player has come back with an object that already exists. Replica on the
        // request keeps SendPlayerSpawnSystem, which asks for requests without it, from creating a
        // second object.
        if (received.IsOwn) {
            commands.Add<Self>(player);
            commands.Add<Self>(request);
            commands.Add(request, Replica{object.NetworkObject});
        }
        return player;
    }

    // Also runs for a player that exists already, so the helpers leave alone what the object does
    // not bring, apart from the vitals, which are read as required fields.
    void UpdateObject(CommandBuffer& commands, Entity player, const ReceivedObject& received) override {
        const Object& object = received.Constructor;
        ReadVitals(commands, player, object);
        ReadPlace(commands, player, object);
        ReadTeam(commands, player, object);
        ReadCharacter(commands, player, object);
    }

    void ReadVitals(CommandBuffer& commands, Entity player, const Object& object) const {
        const auto maxHealth = static_cast<float>(object.Get(Base::MaxHealth));
        commands.Set(player, HealthParameter{static_cast<float>(object.Get(Base::Health))});
        // The sender puts BaseValue into the field, so a maximum of 120 raised from a base of 100
        // arrives as 100, and both values start from there.
        commands.Set(player, MaxHealthParameter{{{.Value = maxHealth, .BaseValue = maxHealth}}});
        commands.Set(player, LevelParameter{static_cast<int>(object.Get(Base::Level))});

        // Writing it again would replay the fall or the resurrection.
        const LifeCycleState life{static_cast<LifeCycleType>(object.Get(Base::LifeCycleNetworkState))};
        // The order of the two tests matters: Get cannot read an entity that is still only in the
        // buffer.
        if (player.IsDeferred() || Get<LifeCycleState>(player) != life) {
            commands.Set(player, life);
        }
        ReadIfPresent<UnitAggroState>(commands, player, object, Base::UnitAggroState);
        ReadIfPresent<EnergyShieldParameter>(commands, player, object, Base::EnergyShield);
    }

    void ReadPlace(CommandBuffer& commands, Entity player, const Object& object) const {
        if (const auto transform = object.TryGet<LocalTransform>(Base::Transform)) {
            commands.Set(player, *transform);
            // An existing player of this member keeps its own target, while other players get the
            // received one. A new entity gets it even when it is the member's own, because its
            // target has to start where it stands, and its Self is still in the buffer.
            if (player.IsDeferred() || !Has<Self>(player)) {
                commands.Set(player, TargetPosition{transform->Position});
            }
        }
    }

    // The field holds the team's number alone until the team first changes, and the two flags after it from then on.
    void ReadTeam(CommandBuffer& commands, Entity player, const Object& object) const {
        if (const auto teamId = object.TryGet<std::int32_t>(Base::TeamParameters)) {
            // Starts from the present value so that only the team's number is replaced and the
            // flags of an existing player survive.
            TeamParameters team = player.IsDeferred() ? TeamParameters{} : Get<TeamParameters>(player);
            team.TeamId = *teamId;
            commands.Set(player, team);
        }
        ReadIfPresent<PvPMode>(commands, player, object, Base::PvPMode);
    }

    void ReadCharacter(CommandBuffer& commands, Entity player, const Object& object) const {
        // The class and the armor go through AcceptReceived before they are set; the values below
        // are taken as they come.
        ReadIfConfigured<Rules::ActiveClass>(commands, player, object, PlayerTemplate::ActiveClass);
        ReadIfConfigured<Rules::ArmorPreset>(commands, player, object, PlayerTemplate::ArmorPreset);
        ReadIfPresent<Rules::WeaponPreset>(commands, player, object, PlayerTemplate::WeaponPreset);
        ReadIfPresent<Rules::AccessoryPreset>(commands, player, object, PlayerTemplate::AccessoryPreset);
        ReadIfPresent<Rules::BackpackPreset>(commands, player, object, PlayerTemplate::BackpackPreset);
        ReadIfPresent<Rules::CustomizationPreset>(commands, player, object, PlayerTemplate::CustomizationPreset);
        ReadIfPresent<Rules::MazeAbilitySet>(commands, player, object, PlayerTemplate::LabyrinthAbilitySet);
        ReadIfPresent<LocationAutoBalance>(commands, player, object, PlayerTemplate::OpponentAdditionalLevel);
        ReadIfPresent<NameParameter>(commands, player, object, PlayerTemplate::Name);
        ReadIfPresent<SexParameter>(commands, player, object, PlayerTemplate::Sex);
        // Replaces the contents of the buffer, so stats that are missing from the received list do
        // not linger.
        if (const auto stats = object.TryGet<StatsList>(PlayerTemplate::Stats)) {
            NativeListCodecUtils::OverwriteBuffer(commands.SetBuffer<StatsBufferElement>(player), *stats);
        }
    }

    template <class T>
    void ReadIfConfigured(CommandBuffer& commands, Entity player, const Object& object,
                          Relay::FieldId::Structure field) const {
        // A value that is absent or not accepted changes nothing: the player keeps what the
        // blueprint or an earlier update gave it.
        if (const std::optional<T> value = object.TryGet<T>(field); value && AcceptReceived(*this, *value)) {
            commands.Set(player, *value);
        }
    }
};

} // namespace

void AddPlayerSpawnReplicationSystems(SystemRegistry& systems) {
    // Last, so that the other systems of its group have finished with the player before its
    // components are copied into the object.
    systems.Add<SendPlayerSpawnSystem>().Last();
    systems.Add<ReceivePlayerSpawnSystem>();
}

} // namespace Orvane::Battle
