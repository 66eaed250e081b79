/*
 * Carries a newly spawned unit to the other members as a relay object. The sender copies the
 * unit's components, and a few values of its spawn request, into the fields of UnitTemplate. The
 * receiver instantiates a blueprint, gives it a SpawnRequest, and fills the unit from the object's
 * fields. Both halves have to agree on the kind of each field: what goes out as a structure is
 * read back as the same type, and enums and ids travel as whole numbers that are cast back.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/accept_id.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/send_spawn_system.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/spawning/systems/spawn_fields.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_blueprints.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {
namespace {

using Base = UnitTemplate::Base;
using SpawnFields::ReadIfPresent;

// The filter names the pack id because WriteFields reads it from the request; the unit itself is
// not asked for it.
class SendUnitSpawnSystem final : public SendSpawnSystem<With<Core::UnitId, Core::UnitPackPersistentId>> {
public:
    SendUnitSpawnSystem() : SendSpawnSystem(UnitTemplate::Id) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity unit, Entity request) override {
        // The components read with Get have to be on the unit by now; LocationProgressTarget alone
        // may be absent, and goes out as a flag. Of the team only the number is written, and of
        // the maximum health only the base value.
        object.SetStructure(Base::Transform, Get<LocalTransform>(unit))
            .SetDouble(Base::Health, Get<HealthParameter>(unit).Value)
            .SetLong(UnitTemplate::UnitId, Get<Core::UnitId>(unit).Value)
            .SetStructure(Base::TeamParameters, Get<TeamParameters>(unit).TeamId)
            .SetStructure(Base::PvPMode, Get<PvPMode>(unit))
            .SetLong(Base::Level, Get<LevelParameter>(unit).Value)
            .SetDouble(Base::MaxHealth, Get<MaxHealthParameter>(unit).BaseValue)
            .SetLong(Base::LifeCycleNetworkState, static_cast<int>(Get<LifeCycleState>(unit).Value))
            .SetBool(UnitTemplate::IsLocationProgressTarget, Has<LocationProgressTarget>(unit))
            .SetLong(UnitTemplate::UnitAIRoamingParameterId, Get<Core::UnitAIRoamingConfigId>(unit).Value)
            .SetStructure(UnitTemplate::RespawnParameters, Get<RespawnParameters>(unit))
            .SetLong(UnitTemplate::UnitInstanceId, Get<Core::InstanceId>(unit).Value)
            .SetLong(UnitTemplate::UnitPackPersistentId, Get<Core::UnitPackPersistentId>(request).Value)
            .SetLong(UnitTemplate::SpawnType, static_cast<int>(Get<SpawnRequest>(request).Type))
            .SetStructure(Base::EnergyShield, Get<EnergyShieldParameter>(unit));
    }
};

class ReceiveUnitSpawnSystem final : public ReceiveObjectSystem {
public:
    ReceiveUnitSpawnSystem() : ReceiveObjectSystem(UnitTemplate::Id) { Require<UnitBlueprints>(); }

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        const Relay::NetworkObjectConstructor& object = received.Constructor;
        const Core::UnitId unitId(static_cast<int>(object.Get(UnitTemplate::UnitId)));
        // Checked before a command is recorded, so an id that is not accepted leaves neither a
        // unit nor a request behind.
        if (!AcceptId<Rules::UnitConfigRegistry>(*this, unitId)) {
            return {};
        }
        const Core::UnitPackPersistentId packId(static_cast<int>(object.Get(UnitTemplate::UnitPackPersistentId)));
        const auto type = static_cast<SpawnType>(object.Get(UnitTemplate::SpawnType));

        const Entity unit = commands.Instantiate(Singleton<UnitBlueprints>().Unit);
        commands.Set(unit, unitId);
        // The request is an entity of its own that points to the unit. The pack id and the spawn
        // type stay on it, as they do on the sending side.
        commands.CreateEntityWith(SpawnRequest{unit, type}, unitId, packId, AdditionalUnitLevel{});
        return unit;
    }

    void UpdateObject(CommandBuffer& commands, Entity unit, const ReceivedObject& received) override {
        const Relay::NetworkObjectConstructor& object = received.Constructor;
        const auto maxHealth = static_cast<float>(object.Get(Base::MaxHealth));
        commands.Set(unit, HealthParameter{static_cast<float>(object.Get(Base::Health))});
        // Only the base value was sent, so the first three numbers start equal and the last is the
        // local cap: a base of 500 gives 500, 500, 500 and the cap.
        commands.Set(unit, MaxHealthParameter{{{maxHealth, maxHealth, maxHealth, MaxHealthCap()}}});
        commands.Set(unit, LevelParameter{static_cast<int>(object.Get(Base::Level))});
        commands.Set(unit, LifeCycleState{static_cast<LifeCycleType>(object.Get(Base::LifeCycleNetworkState))});
        commands.Set(unit,
                     Core::UnitAIRoamingConfigId(static_cast<int>(object.Get(UnitTemplate::UnitAIRoamingParameterId))));
        commands.Set(unit, Core::InstanceId(static_cast<std::uint16_t>(object.Get(UnitTemplate::UnitInstanceId))));

        // The target position and the presented rotation start from the same transform, so that
        // they do not keep the blueprint's values and disagree with where the unit was placed.
        if (const auto transform = object.TryGet<LocalTransform>(Base::Transform)) {
            commands.Set(unit, *transform);
            commands.Set(unit, TargetPosition{transform->Position});
            commands.Set(unit, RotationPresent{transform->Rotation});
        }
        // A field that the object lacks leaves the component as it was on the unit.
        ReadIfPresent<PvPMode>(commands, unit, object, Base::PvPMode);
        ReadIfPresent<RespawnParameters>(commands, unit, object, UnitTemplate::RespawnParameters);
        ReadIfPresent<UnitAggroState>(commands, unit, object, Base::UnitAggroState);
        // A missing flag counts as 0. The tag is only added here: a flag of 0 does not take away
        // one that the unit already has.
        if (object.TryGet(UnitTemplate::IsLocationProgressTarget).value_or(0) > 0) {
            commands.Add<LocationProgressTarget>(unit);
        }
        ReadIfPresent<EnergyShieldParameter>(commands, unit, object, Base::EnergyShield);
    }

    // The cap does not come with the object; it is looked up in this member's own
    // UnitParameterRegistry.
    float MaxHealthCap() const {
        using namespace Rules::ParametersUtilsJobs;
        return GetUpperBound(MaxHealthParameter::ParameterType,
                             GetParametersCapNativeHashMap(Singleton<Rules::UnitParameterRegistry>()));
    }
};

} // namespace

void AddUnitSpawnReplicationSystems(SystemRegistry& systems) {
    // Runs last so that the systems before it can finish the unit's components before they are
    // copied into the object.
    systems.Add<SendUnitSpawnSystem>().Last();
    systems.Add<ReceiveUnitSpawnSystem>();
}

} // namespace Orvane::Battle
