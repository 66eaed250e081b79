
/*
 * Gives arriving players the values they need on their first frame and marks units that arrive
 * dead. Both systems walk the pending spawn requests and write to the entity that a request names,
 * while some conditions, such as Replica, are tested on the request entity itself. The starting
 * health is derived from the life cycle state and the maximum health, so those components must
 * already be on the player.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/spawn_initializer.h"
#include "battle/core/parameters/systems/registration.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "battle/core/world/location_parameters.h"
#include "battle/core/world/systems/declarations.h"
#include "configuration/core/location_constant.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"

namespace Orvane::Battle {
namespace {

// A player's other parameters come from the class and the equipment, with the first update of the base values.
class InitPlayerParametersSystem final : public SpawnInitializer {
    void OnCreate() override { Require<LocationParameters>(); }

    void OnUpdate() override {
        for (const auto [requestEntity, request] : requests) {
            const Entity player = request.Entity;
            SeedRandom(player);
            // One that is rebuilt from a relay object keeps the health that came with it.
            if (Has<Self>(player) && !Has<Replica>(requestEntity)) {
                Set(player, HealthParameter{StartHealthOf(player)});
            }
            Set(player, HealthStageParameter{1, 1});
            StartAt<HearingMultiplierParameter, VisibilityMultiplierParameter>(player, 1);
            Set(player, UnitAggroState{.HasTarget = true});
            // The three buffers run in parallel, so each slot needs an element in all of them
            // before anything indexes by slot. Add appends, so a second pass over the same player
            // would double the entries.
            for (int slot = 0; slot < Rules::WeaponPresetIndex::Length; ++slot) {
                Write<WeaponParameters>(player).Add({});
                Write<TierParameter>(player).Add({});
                Write<AttackSeriesLength>(player).Add({});
            }
        }
    }

    // Anyone not alive starts at 0. The tutorial catacomb takes the health from the class
    // configuration and ignores the player's own maximum.
    float StartHealthOf(Entity player) const {
        if (Get<LifeCycleState>(player).Value != LifeCycleType::Alive) {
            return 0;
        }
        if (Singleton<LocationParameters>().LocationId == Configuration::LocationConstant::TutorialCatacombId) {
            const Core::ClassId classId = Get<Rules::ActiveClass>(player).Id;
            return Singleton<Rules::ClassConfigRegistry>().Get(classId).StartParameters.Health;
        }
        // BaseValue is read because Value follows only from a recalculation, which may not have
        // run for a new player.
        return Get<MaxHealthParameter>(player).BaseValue;
    }

    Query<Entity, SpawnRequest, With<Player>> requests{*this};
};

// A unit that arrives dead is dead from its first frame, without dying.
class InitLifeCycleStateSystem final : public System {
    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            // A unit without a life cycle state is passed over, not taken for dead.
            const auto* state = Find<LifeCycleState>(request.Entity);
            if (state && state->Value == LifeCycleType::Dead) {
                GroupCommands().Add<SpawnedDeadTag>(request.Entity);
                GroupCommands().Add<DeadTag>(request.Entity);
            }
        }
    }

    Query<SpawnRequest, Without<Core::TrapId>> requests{*this};
};

} // namespace

void AddInitPlayerSystems(SystemRegistry& systems) {
    systems.Add<InitPlayerParametersSystem>();
    // The group is named here because this system derives from System directly; the one above
    // inherits its default group from SpawnInitializer.
    systems.Add<InitLifeCycleStateSystem>().In<Systems::SpawnSystemGroup>();
}

} // namespace Orvane::Battle
