/*
 * Assembles the component lists of players, allies, units and traps and turns them into blueprint
 * entities. The constructor fills a base list and an action list with defaults, the Append calls
 * lengthen them, and each getter joins one or both with what its kind needs besides.
 * CreateBlueprints authors a plain form of each kind and, for all but players, one with Self, then
 * stores them in a singleton that the spawning code reads. Appending has to come before that call,
 * since the blueprints are made from the lists as they stand then.
 */
#include "battle/core/units/blueprints/unit_blueprint_components.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/dispel_all_effect_request.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/effect_emitter.h"
#include "battle/core/effects/talent_effect.h"
#include "battle/core/effects/unit_effect_drop.h"
#include "battle/core/effects/warp_action_data.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/spawning/author_blueprint.h"
#include "battle/core/spawning/on_spawn_effect_created_tag.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"
#include "rules/stats/stat_levels.h"

namespace Orvane::Battle {

namespace {

using Ecs::Archetype, Ecs::ArchetypeOf;

// Concatenates the parts in order and drops nothing: a component listed in two parts appears twice
// in the result.
Archetype Join(std::initializer_list<Archetype> parts) {
    Archetype all;
    for (const Archetype& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Archetype BlueprintEssentials() {
    return ArchetypeOf<Ecs::BlueprintTag, Ecs::LocalTransform, Ecs::LinkedEntity>();
}

// Takes the keys from ParameterTable, so a new row there reaches players, allies, units and traps
// with no change here.
Archetype ModifiableParameters() {
    Archetype parameters;
    for (const ParameterRow& row : ParameterTable()) {
        parameters.push_back(row.Key);
    }
    return parameters;
}

// Shared by all four kinds, so an addition here lands on traps as well. InitTrapUnitSystem counts
// on the team and tier from this list. BlockerUtils throws when a unit lacks a blocker that it is
// asked to change, which is why every type derived from IBlocker appears here.
Archetype DefaultBaseComponents() {
    return Join({
        BlueprintEssentials(),
        ArchetypeOf<TargetPosition, TargetWarpPosition, UnitTag, UnitRadius, PvPMode, TeamParameters,
                    IndividualRandomData, UnitAggroState, BattleObjectId, RootEntityReference>(),
        ArchetypeOf<NameParameter, TierParameter, HealthParameter, HealthStageParameter, LevelParameter,
                    EnergyShieldParameter, ParameterModificator>(),
        ModifiableParameters(),
        ArchetypeOf<HealthChangeRequestElement, HealthChangeRequest, EffectBufferElement,
                    AttackAdditionalEffectRequestTag, AdditionalEffectBufferElement>(),
        ArchetypeOf<MoveBlocker, AttackBlocker, RotationBlocker, DamageBlocker, ControlBlocker, TargetBlocker,
                    VisibilityBlocker, FrontDamageResistBlocker, WeaponChangeBlocker, DeathBlocker, SkillBlocker>(),
    });
}

// What players, allies and units need in order to act; traps go without it.
// TrapInteractCastActionSystem finds its casters by ActionTarget, ActionCastState and the two
// interact components listed here.
Archetype DefaultActionComponents() {
    return Join({
        ArchetypeOf<MoveIntent, TargetIntent, MovePresent, RotationPresent, WarpActionData, NavMeshAgentReference>(),
        ArchetypeOf<ActionCastState, ActionPrepareState, ActionData, ActionRequest, ActionTarget,
                    InterruptActionRequest>(),
        ArchetypeOf<AttackActionParameters, AttackCastRequest, AttackCastComplete, AttackCooldown,
                    AttackCooldownRequest>(),
        ArchetypeOf<AttackSeries, AttackSeriesElement, AttackSeriesTypeElement, AttackSeriesLength,
                    Rules::WeaponPresetIndex, WeaponParameters, WeaponAttackTimeParameters>(),
        ArchetypeOf<ActiveSkill, SkillCooldown, ActiveSkillBlockerMask, SkillActionParameters, SkillCastRequest,
                    SkillCastComplete>(),
        ArchetypeOf<InteractActionParameters, InteractCastRequest>(),
        ArchetypeOf<LifeCycleState, ResurrectedTag, ResurrectRestoreParamTag, ResurrectRequest,
                    ResurrectInteractionData, PaidResurrectionTag>(),
        ArchetypeOf<OnSpawnEffectCreatedTag, UnitEffectDropInitedTag, UnitEffectDropParameters,
                    DispelAllEffectRequest>(),
    });
}

// What allies share with real players.
Archetype DefaultPlayerComponents() {
    return ArchetypeOf<Player, SexParameter, UpdateUnitBaseParametersRequestTag, Rules::StatsBufferElement,
                       Rules::ActiveClass, TalentEffect, Rules::WeaponPreset, Rules::ArmorPreset,
                       Rules::AccessoryPreset, Rules::BackpackPreset, Rules::CustomizationPreset, LocationAutoBalance,
                       Rules::MazeAbilitySet>();
}

} // namespace

UnitBlueprintComponents::UnitBlueprintComponents()
    : baseComponents(DefaultBaseComponents()), actionComponents(DefaultActionComponents()) {}

// Reaches all four kinds, traps included. The parts are copied into a new list before the
// assignment, so the old list can be one of them.
void UnitBlueprintComponents::AppendBase(const Archetype& components) {
    baseComponents = Join({baseComponents, components});
}

// Reaches players, allies and units, but not traps, whose getter leaves the action list out.
void UnitBlueprintComponents::AppendAction(const Archetype& components) {
    actionComponents = Join({actionComponents, components});
}

// A player differs from an ally by UserIdComponent and KnockdownableTag, where the ally has its
// AllyId.
Archetype UnitBlueprintComponents::GetPlayerComponents() const {
    return Join({baseComponents, actionComponents, DefaultPlayerComponents(),
                 ArchetypeOf<UserIdComponent, KnockdownableTag>()});
}

Archetype UnitBlueprintComponents::GetAllyComponents() const {
    return Join({baseComponents, actionComponents, DefaultPlayerComponents(), ArchetypeOf<Core::AllyId>()});
}

// Units share the base and action lists with players but get no presets, stats or class. They
// carry their own ids and respawn parameters instead.
Archetype UnitBlueprintComponents::GetUnitComponents() const {
    return Join({baseComponents, actionComponents,
                 ArchetypeOf<Core::UnitId, UnitEliteParameter, Core::InstanceId, Core::UnitAIRoamingConfigId,
                             RespawnParameters, Core::UnitTypeId>()});
}

// Without the action list a trap has no intents, casts or skills. TrapTag lets the damage systems
// find the unit, and TrapId is the slot that SetTrapParameters fills.
Archetype UnitBlueprintComponents::GetTrapComponents() const {
    return Join({baseComponents, ArchetypeOf<Core::TrapId, TrapTag>()});
}

void UnitBlueprintComponents::CreateBlueprints(Ecs::EntityManager& entities, bool isConnectedToServer) const {
    const auto author = [&](std::string_view name, std::initializer_list<Archetype> parts) {
        return SpawnUtils::AuthorBlueprint(entities, Join(parts), name);
    };
    // When not connected the list is empty and joining it adds nothing. SendTrapStateSystem then
    // finds no Replica on a trap's unit and sends no state. The effect emitters are not given this
    // list in either case.
    const Archetype replica = isConnectedToServer ? ArchetypeOf<Replica>() : Archetype();
    const Archetype self = ArchetypeOf<Self>();
    // The Self forms are for what this member computes: SpawnRoomTrapsSystem instantiates
    // SelfTrap, while ReceiveTrapSpawnSystem uses Trap. Both start from the same getter, so the
    // two trap blueprints differ by Self alone.
    const UnitBlueprints blueprints{
        .Player = author("PlayerBlueprint", {GetPlayerComponents(), replica}),
        .Trap = author("TrapBlueprint", {GetTrapComponents(), replica}),
        .Unit = author("UnitBlueprint", {GetUnitComponents(), replica}),
        .Ally = author("AllyBlueprint", {GetAllyComponents(), replica}),
        .SelfTrap = author("SelfTrapBlueprint", {GetTrapComponents(), replica, self}),
        .SelfUnit = author("SelfUnitBlueprint", {GetUnitComponents(), replica, self, ArchetypeOf<AIEnable>()}),
        .SelfAlly = author("SelfAllyBlueprint",
                           {GetAllyComponents(), replica, self, ArchetypeOf<AIEnable, ConsumableCooldown>()}),
        .EffectEmitter =
            author("EffectEmitterBlueprint", {BlueprintEssentials(), EffectEmitterUtils::EffectEmitterComponents()}),
        .SelfEffectEmitter = author("SelfEffectEmitterBlueprint",
                                    {BlueprintEssentials(), EffectEmitterUtils::SelfEffectEmitterComponents()}),
    };
    // Switches AIEnable on in the blueprint of own allies. SelfUnit carries the component too, but
    // its flag is left as authoring made it.
    entities.SetEnabled<AIEnable>(blueprints.SelfAlly, true);
    // Systems that require UnitBlueprints, such as SpawnRoomTrapsSystem, look for this entity. It
    // is created last, when all the blueprints it refers to exist.
    entities.SetName(entities.CreateEntityWith(blueprints), "UnitBlueprints");
}

} // namespace Orvane::Battle
