/*
 * Fills the store with the player, unit and location states that the HUD lookups keep, by
 * dispatching one InitializeState message per type named in Activate. The calls share nothing but
 * the injected store, and each needs just the state's type, so the includes serve to make those
 * types complete.
 */
#include "battle/render/hud/lookup/lookup_states_activator.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"

namespace Orvane::Battle {

void LookupStatesActivator::Activate() {
    Create<PlayerAttackState>(*store);
    Create<PlayerSkillsState>(*store);
    Create<PlayerConsumableState>(*store);
    Create<UnitItemsStates>(*store);
    Create<UnitStates>(*store);
    Create<PlayerBlockersState>(*store);
    Create<PlayerHealthState>(*store);
    Create<UnitInCombatStates>(*store);
    Create<KillsToSpawnOpponentsProgressState>(*store);
    Create<LocationModifierEffectsState>(*store);
    Create<PlayerBattleParametersState>(*store);
    Create<PlayerEffects>(*store);
    Create<PlayerTargetEffects>(*store);
}

} // namespace Orvane::Battle
