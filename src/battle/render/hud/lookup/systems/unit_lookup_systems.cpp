/*
 * Copies what screens show of the battle's units from their components into lookups. Three systems
 * feed the same UnitStatesLookup: each writes its own fields, and they share only Revision, which
 * a handler raises whenever it writes. UnitState compares by Revision alone, so a handler that
 * wrote a field without raising it would leave widgets with the old value. The combat and item
 * lookups hold states that compare by content and need no such counter.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/lookup/lookup_update_system.h"
#include "battle/render/hud/lookup/systems/lookup_systems.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/unit_visual_components.h"

namespace Orvane::Battle {

namespace {

using UnitStatesSystem = StateLookupUpdateSystem<UnitStatesLookup, UnitStates>;

// Names, health, team, the last health change, and whether the unit is a player of which class.
class UnitBaseStatesLookupUpdateSystem final : public UnitStatesSystem {
public:
    // The optional updaters serve components that a unit may lack; such a unit keeps the default
    // of the field, for instance 0 for both health stages.
    UnitBaseStatesLookupUpdateSystem()
        : UnitStatesSystem(QueryFilter(), true,
                           {GetBattleObjectComponentUpdater<NameParameter>(&Name),
                            GetBattleObjectComponentUpdater<HealthParameter>(&Health),
                            GetBattleObjectComponentUpdater<MaxHealthParameter>(&MaxHealth),
                            GetBattleObjectComponentUpdater<EnergyShieldParameter>(&EnergyShield),
                            GetBattleObjectOptionalComponentUpdater<HealthStageParameter>(&HealthStage),
                            GetBattleObjectComponentUpdater<TeamParameters>(&Team),
                            GetBattleObjectEnableableComponentUpdater<HealthChangeRequest>(&Damage),
                            GetBattleObjectOptionalComponentUpdater<Player>(&IsPlayer),
                            GetBattleObjectOptionalComponentUpdater<Rules::ActiveClass>(&Class)}) {}

private:
    static void Name(UnitState& state, const NameParameter& name) {
        state.Revision += 1;
        state.UnitName = name.Value;
    }
    // Health, maximum, shield and stages arrive through separate handlers, and each touches only
    // its part of HealthState. If health and maximum both change in one frame, the revision rises
    // twice, say from 5 to 7.
    static void Health(UnitState& state, const HealthParameter& health) {
        state.Revision += 1;
        state.HealthState.CurrentHealth = health.Value;
    }
    static void MaxHealth(UnitState& state, const MaxHealthParameter& health) {
        state.Revision += 1;
        state.HealthState.MaxHealth = health.Value;
    }
    static void EnergyShield(UnitState& state, const EnergyShieldParameter& shield) {
        state.Revision += 1;
        state.HealthState.EnergyShield = shield.Value;
    }
    static void HealthStage(UnitState& state, const HealthStageParameter& stage) {
        state.Revision += 1;
        state.HealthState.CurrentHealthStage = stage.Current;
        state.HealthState.MaxHealthStage = stage.Max;
    }
    static void Team(UnitState& state, const TeamParameters& team) {
        state.Revision += 1;
        state.TeamId = team.TeamId;
    }
    // A request that is off is the one already recorded, or none.
    static void Damage(UnitState& state, const HealthChangeRequest& request, bool isEnabled) {
        // Returns before the revision rises, so switching a request off neither clears the
        // recorded change nor marks the unit as changed.
        if (!isEnabled) {
            return;
        }
        state.Revision += 1;
        // Replaced as a whole, so that nothing of the previous health change survives in a field.
        state.DamageState = {.Delta = request.Delta,
                             .Type = request.HealthChangeType,
                             .SourceObjectId = request.SourceObjectId,
                             .SourceTeamId = request.SourceTeamId,
                             .TimeStamp = request.TimeStamp,
                             .CustomIndicatorId = request.CustomIndicatorId};
    }
    // That the component is there is the whole message, so the parameter has no name. No handler
    // here sets the flag back to false.
    static void IsPlayer(UnitState& state, const Player&) {
        state.Revision += 1;
        state.IsPlayer = true;
    }
    static void Class(UnitState& state, const Rules::ActiveClass& activeClass) {
        state.Revision += 1;
        state.ClassData = activeClass;
    }
};

// PvP mode, level, life and what the unit is doing.
class UnitActionStatesLookupUpdateSystem final : public UnitStatesSystem {
public:
    // Interaction and InteractionTime fill one InteractionState from two components, so either
    // part can change without the other.
    UnitActionStatesLookupUpdateSystem()
        : UnitStatesSystem(QueryFilter(), true,
                           {GetBattleObjectComponentUpdater<PvPMode>(&Pvp),
                            GetBattleObjectComponentUpdater<LevelParameter>(&Level),
                            GetBattleObjectComponentUpdater<LifeCycleState>(&Life),
                            GetBattleObjectEnableableComponentUpdater<InteractActionParameters>(&Interaction),
                            GetBattleObjectEnableableComponentUpdater<ActionRequest>(&InteractionTime),
                            GetBattleObjectOptionalComponentUpdater<UnitEliteParameter>(&Elite),
                            GetBattleObjectOptionalComponentUpdater<Core::UnitId>(&Unit)}) {}

private:
    static void Pvp(UnitState& state, const PvPMode& mode) {
        state.Revision += 1;
        state.IsPvPModeActive = mode.IsActive;
    }
    static void Level(UnitState& state, const LevelParameter& level) {
        state.Revision += 1;
        state.Level = level.Value;
    }
    static void Life(UnitState& state, const LifeCycleState& life) {
        state.Revision += 1;
        state.LifeCycleType = life.Value;
    }
    // Runs with the bit on or off, so that the end of an interaction reaches the screens too:
    // IsInteraction turns false while InteractionId still takes the component's id.
    static void Interaction(UnitState& state, const InteractActionParameters& interaction, bool isEnabled) {
        state.Revision += 1;
        state.InteractionState.IsInteraction = isEnabled;
        state.InteractionState.InteractionId = interaction.Id;
    }
    // Also from a request that is over: a widget reads it only while the interaction is on.
    static void InteractionTime(UnitState& state, const ActionRequest& request, bool) {
        state.Revision += 1;
        // Preparation and cast show as one span: a start at 100 with 0.5 to prepare and 1.5 to
        // cast gives 100 to 102. The sum is widened to double before it is added to the start.
        const float duration = request.PrepareDuration + request.CastDuration;
        state.InteractionState.InteractionTime =
            CooldownState(request.StartTime, request.StartTime + static_cast<double>(duration));
    }
    // Follows the value in the component, not its presence, so unlike IsPlayer this flag can also
    // return to false.
    static void Elite(UnitState& state, const UnitEliteParameter& elite) {
        state.Revision += 1;
        state.IsElite = elite.IsElite;
    }
    static void Unit(UnitState& state, const Core::UnitId& id) {
        state.Revision += 1;
        state.UnitId = id;
    }
};

// What only players have: a knockdown and a user.
class UnitPlayerStatesLookupUpdateSystem final : public UnitStatesSystem {
public:
    // Both updaters are optional, so that a unit without these components keeps the default
    // knockdown and user.
    UnitPlayerStatesLookupUpdateSystem()
        : UnitStatesSystem(QueryFilter(), true,
                           {GetBattleObjectOptionalComponentUpdater<KnockdownTime>(&Knockdown),
                            GetBattleObjectOptionalComponentUpdater<UserIdComponent>(&User)}) {}

private:
    static void Knockdown(UnitState& state, const KnockdownTime& time) {
        state.Revision += 1;
        // IsPause comes from IsResurrecting, so a resurrection in progress shows as a pause; Time
        // still carries the component's start and end.
        state.KnockdownState = {.Time = CooldownState(time.Start, time.End), .IsPause = time.IsResurrecting};
    }
    static void User(UnitState& state, const UserIdComponent& user) {
        state.Revision += 1;
        state.UserId = user.UserId;
    }
};

// Whether each unit shows as fighting.
class UnitInCombatLookupUpdateSystem final : public StateLookupUpdateSystem<UnitInCombatLookup, UnitInCombatStates> {
public:
    // Combat has a lookup of its own, so entering or leaving it does not raise the revision of
    // UnitState.
    UnitInCombatLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false, {GetBattleObjectComponentUpdater<InCombatState>(&InCombat)}) {}

private:
    static void InCombat(UnitInCombatState& state, const InCombatState& combat) { state.IsInCombat = combat.IsActive; }
};

// The equipment of every player.
class UnitItemsLookupUpdateSystem final : public StateLookupUpdateSystem<UnitItemsLookup, UnitItemsStates> {
public:
    // The filter keeps to entities with Player, so the preset updaters below do not run for other
    // units.
    UnitItemsLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter().With(Ecs::ComponentType::Of<Player>()), false,
                                  {GetBattleObjectComponentUpdater<Rules::WeaponPreset>(&Weapons),
                                   GetBattleObjectComponentUpdater<Rules::ArmorPreset>(&Armor),
                                   GetBattleObjectComponentUpdater<Rules::BackpackPreset>(&Backpack),
                                   GetBattleObjectComponentUpdater<Rules::CustomizationPreset>(&Customization),
                                   GetBattleObjectComponentUpdater<Rules::WeaponPresetIndex>(&PresetIndex)}) {}

private:
    // Each of these handlers copies one component whole and leaves the rest of the state, so a new
    // PresetIndex does not touch the weapons.
    static void Weapons(UnitItemsState& state, const Rules::WeaponPreset& preset) { state.WeaponPreset = preset; }
    static void Armor(UnitItemsState& state, const Rules::ArmorPreset& preset) { state.Armor = preset; }
    static void Backpack(UnitItemsState& state, const Rules::BackpackPreset& preset) { state.Backpack = preset; }
    static void Customization(UnitItemsState& state, const Rules::CustomizationPreset& preset) {
        state.CustomizationPreset = preset;
    }
    static void PresetIndex(UnitItemsState& state, const Rules::WeaponPresetIndex& index) { state.PresetIndex = index; }
};

} // namespace

// The three systems that share UnitStatesLookup can run in any order: Revision is the only field
// that more than one of them writes, and each write just adds one to it. At the front of the
// presentation group they run before the group's later systems read the states.
void AddUnitLookupSystems(SystemRegistry& systems) {
    systems.Add<UnitBaseStatesLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<UnitActionStatesLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<UnitPlayerStatesLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<UnitInCombatLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<UnitItemsLookupUpdateSystem>().In<PresentationGroup>().First();
}

} // namespace Orvane::Battle
