/*
 * Works out whether a user of the current battle party is also in the custom party. State changes
 * only mark the answer as stale, and the next read collects the battle's user ids and then
 * searches them.
 */
#include "client/match_flow/game_in_group_analytics_provider.h"

#include <algorithm>

namespace Orvane::Client::MatchFlow {

void GameInGroupAnalyticsProvider::Init() {
    battleUserIds.clear();
    isGameInGroup = false;
    isDirty = true;
}

void GameInGroupAnalyticsProvider::OnLoadCompleted(const Model::LoadCompleted&) {
    isGameInGroup = false;
    isDirty = true;
}

bool GameInGroupAnalyticsProvider::IsGameInGroup() {
    if (!isDirty) {
        return isGameInGroup;
    }
    isDirty = false;
    // The ids must be refreshed first, as the overload called next searches them.
    UpdateBattleUnitIds(battlePartyState ? battlePartyState.Get() : nullptr);
    // A true answer skips the search, which is how it survives later party changes.
    isGameInGroup = isGameInGroup || IsGameInGroup(customPartyState ? customPartyState.Get() : nullptr);
    return isGameInGroup;
}

void GameInGroupAnalyticsProvider::UpdateBattleUnitIds(const Model::BattlePartyState* state) {
    battleUserIds.clear();
    if (!state) {
        return;
    }
    for (const Relay::NetworkObjectId& member : state->Members) {
        Battle::UnitState unit;
        // Members without a known unit or with a default user id are left out, so they match
        // nobody.
        if (unitStates->TryGetValue(member, unit) && unit.UserId != Core::UserId{}) {
            battleUserIds.push_back(unit.UserId);
        }
    }
}

bool GameInGroupAnalyticsProvider::IsGameInGroup(const Model::CustomPartyState* state) const {
    if (!state || battleUserIds.empty() || !Model::HasMembers(*state)) {
        return false;
    }
    return std::ranges::any_of(state->Members, [this](const Core::UserId& user) {
        return std::ranges::find(battleUserIds, user) != battleUserIds.end();
    });
}

} // namespace Orvane::Client::MatchFlow
