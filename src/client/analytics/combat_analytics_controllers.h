#pragma once

#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/analytics/analytics_controller_base.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "model/battle/player_in_game_state.h"
#include "rules/units/unit_config_registry.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Analytics {

enum class PlayerPvpDeactivationReason { Manual = 0, Death = 1 };
ORVANE_ENUM(PlayerPvpDeactivationReason, Manual, Death)

// Reports the local player switching the fight against players on and off, and whether death switched it off.
class PlayerPvpAnalyticsController final : public AnalyticsControllerBase {
    void OnUnitStatesChanged(const StateChanged<Battle::UnitStates>& change);

    Need<Model::PlayerInGameState> playerInGameState;
    bool isPvpActive = false;
    PlayerPvpDeactivationReason reason = PlayerPvpDeactivationReason::Manual;

    ORVANE_FIELDS(playerInGameState)
    ORVANE_HANDLERS(OnUnitStatesChanged)
};

// On a player's unit: reports a kill or knockdown of it after the local player hurt it. A knockdown and the death
// that follows count once.
class PvPAnalyticsController final : public AnalyticsControllerBase {
    void OnDamaged(const Battle::DamagedEvent& damaged);
    void OnDead(const Battle::Dead& dead);
    void OnKnockdown(const Battle::Knockdown&) { SendKillingIfDamaged(); }
    void SendKillingIfDamaged();

    bool wasDamagedFromPlayer = false;

    ORVANE_HANDLERS(OnDamaged, (OnDead, OnDefined), (OnKnockdown, OnDefined))
};

// On a computer-controlled unit whose type reports kills: the kill, after the local player hurt it, with how the
// player stood and what the player wore.
class UnitCombatAnalyticsController final : public AnalyticsControllerBase {
    void Init() override;
    void OnDamaged(const Battle::DamagedEvent& damaged);
    void OnDead(const Battle::Dead& dead);

    Need<State::PlayerInventoryState> inventoryState;
    Need<Model::PlayerInGameState> playerInGame;
    Need<Rules::UnitConfigRegistry> unitsRegistry;
    Need<Rules::UnitTypeRegistry> unitTypeRegistry;
    Need<Battle::UnitStates> unitStates;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    Need<Battle::UnitIdProvider> unitIdProvider;
    Core::UnitId unitId;
    bool wasDamagedFromPlayer = false;
    int gameInGroup = 0;

    ORVANE_FIELDS(inventoryState, playerInGame, unitsRegistry, unitTypeRegistry, unitStates,
                  gameInGroupAnalyticsProvider, unitIdProvider)
    ORVANE_HANDLERS(OnDamaged, (OnDead, OnDefined))
};

} // namespace Orvane::Client::Analytics
