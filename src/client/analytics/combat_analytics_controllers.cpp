/*
 * Turns battle events into analytics about the local player's fight mode and the units that the
 * player brings down. The mode switch is found by comparing each new unit state with the last mode
 * seen. Kills take two steps: a damage event sets a flag, and a later death or knockdown reads it,
 * so a unit that the local player never hurt sends nothing.
 */
#include "client/analytics/combat_analytics_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::Analytics {
namespace {

std::string_view LifeCycleName(Battle::LifeCycleType type) {
    switch (type) {
    case Battle::LifeCycleType::Alive:
        return "Alive";
    case Battle::LifeCycleType::Knockdown:
        return "Knockdown";
    case Battle::LifeCycleType::Dead:
        return "Dead";
    }
    // Reached only by a value outside the three named ones, which is then reported as Alive.
    return "Alive";
}

// A hit with a Delta of zero or less does not count, even when it comes from the local player.
bool IsHitByCurrentPlayer(const Battle::DamagedEvent& damaged) {
    return damaged.IsDamageFromCurrentPlayer && damaged.Delta > 0;
}

} // namespace

void PlayerPvpAnalyticsController::OnUnitStatesChanged(const StateChanged<Battle::UnitStates>& change) {
    Battle::UnitState player;
    // Leaves when the player has no unit state or the mode is as before. Without the comparison, a
    // state change that leaves the mode alone would send the event again.
    if (!change.State->TryGetValue(playerInGameState->Id, player) || player.IsPvPModeActive == isPvpActive) {
        return;
    }
    isPvpActive = player.IsPvPModeActive;
    if (isPvpActive) {
        SendEvent(AnalyticsEvents::EventGroups::Pvp, AnalyticsEvents::Pvp::Activated, NoAdditionalParameters);
        return;
    }
    // Anything but Alive counts as Death, so a switch-off while knocked down is reported as Death
    // as well.
    reason = player.LifeCycleType != Battle::LifeCycleType::Alive ? PlayerPvpDeactivationReason::Death
                                                                  : PlayerPvpDeactivationReason::Manual;
    SendEvent(AnalyticsEvents::EventGroups::Pvp, AnalyticsEvents::Pvp::Deactivated,
              [this](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(AnalyticsParameters::Reason, EnumToString(reason));
              });
}

void PvPAnalyticsController::OnDamaged(const Battle::DamagedEvent& damaged) {
    wasDamagedFromPlayer = wasDamagedFromPlayer || IsHitByCurrentPlayer(damaged);
}

void PvPAnalyticsController::OnDead(const Battle::Dead& dead) {
    if (!dead.WasDead) {
        SendKillingIfDamaged();
    }
}

void PvPAnalyticsController::SendKillingIfDamaged() {
    if (!wasDamagedFromPlayer) {
        return;
    }
    // Cleared before sending, so a knockdown uses up the hit: a death after it, with no new hit
    // between, finds false and sends nothing.
    wasDamagedFromPlayer = false;
    SendEvent(AnalyticsEvents::EventGroups::Pvp, AnalyticsEvents::Pvp::Killing, NoAdditionalParameters);
}

void UnitCombatAnalyticsController::Init() {
    const Rules::UnitEntry& unit = unitsRegistry->Get(unitIdProvider->UnitId);
    if (!unitTypeRegistry->Get(unit.Type).SendKillAnalytics) {
        RemoveSelf();
    }
}

void UnitCombatAnalyticsController::OnDamaged(const Battle::DamagedEvent& damaged) {
    wasDamagedFromPlayer = wasDamagedFromPlayer || IsHitByCurrentPlayer(damaged);
}

void UnitCombatAnalyticsController::OnDead(const Battle::Dead& dead) {
    if (dead.WasDead || !wasDamagedFromPlayer) {
        return;
    }
    unitId = unitIdProvider->UnitId;
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent(AnalyticsEvents::EventGroups::Battle, AnalyticsEvents::Killing, [this](AnalyticsEventBuilder& builder) {
        Battle::UnitState player;
        // Without a unit state for the player the callback adds nothing at all, not even the unit
        // id or the preset.
        if (!unitStates->TryGetValue(playerInGame->Id, player)) {
            return;
        }
        builder.SetCustom(AnalyticsParameters::PlayerState, LifeCycleName(player.LifeCycleType))
            .SetCustom(AnalyticsParameters::UnitId, static_cast<int>(unitId.Value))
            .SetGameInGroup(gameInGroup);
        AnalyticsUtils::SetInventoryPreset(builder, *inventoryState);
    });
}

} // namespace Orvane::Client::Analytics
