/*
 * Reports a player's course through a location: its loading, the share of it cleared, and the
 * final container. The progress and container reporters first read the location's kind to set
 * isActive, and their reports depend on it. For progress, a unit change only raises a flag; the
 * late frame then recounts the dead and sends an event when more elites have fallen than before.
 * Leaving the battle sends a closing event built from that last count of units and a new count of
 * mines.
 */
#include "client/analytics/location_analytics_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "rules/classes/player_initialization_utils.h"

namespace Orvane::Client::Analytics {

void LocationLoadAnalyticsController::Init() {
    // The first report goes out at once, without waiting for an event; the second waits in
    // OnGameLogicLoaded.
    SendLoadEvent(AnalyticsEvents::Loading::Location1);
}

void LocationLoadAnalyticsController::OnGameLogicLoaded(const Model::GameLogicLoadStateChangedEvent& loaded) {
    // All three conditions must hold: loading is complete, the global map is not what is loading,
    // and the player's class is initialised. An event that fails one leaves the controller in
    // place to try the next.
    if (!loaded.IsCompleted || loadOperations->IsLoadingGlobalMap ||
        !Rules::PlayerInitializationUtils::IsInitialized(playerClass.Get())) {
        return;
    }
    SendLoadEvent(AnalyticsEvents::Loading::Location2);
    RemoveSelf();
}

void LocationLoadAnalyticsController::SendLoadEvent(std::string_view eventId) {
    SendEvent(AnalyticsEvents::EventGroups::LoadingLocation, eventId, [this](AnalyticsEventBuilder& builder) {
        // The inventory is optional, and without it the event carries no preset.
        if (inventoryState) {
            AnalyticsUtils::SetInventoryPreset(builder, *inventoryState);
        }
    });
}

void LocationProgressAnalyticsController::OnFirstFrame() {
    const Rules::LocationEntry& location = locationRegistry->Get(currentLocationId->Value);
    // A location without a kind reports no progress; a kind that is named but missing is a fault of the data.
    isActive = location.LocationKind.Value != 0 &&
               locationKindRegistry->Get(location.LocationKind).SendLocationProgressAnalytics;
    if (!isActive) {
        return;
    }
    // These totals are what the progress shares are divided by. Rooms with 4 and 6 spawners and 1
    // and 2 mines give 10 units and 3 mines; a spawner counts as one unit.
    totalUnitCount = 0;
    totalMineCount = 0;
    for (const Rules::RoomConfig& room : location.Rooms) {
        totalUnitCount += static_cast<int>(room.Spawners.size());
        totalMineCount += static_cast<int>(room.Mines.size());
    }
    deadBossCount = 0;
    // Made only for an active location. CountCollectedMines dereferences it unchecked, so its
    // callers must test isActive first.
    mineQuery.emplace(ecsWorld->Value());
}

void LocationProgressAnalyticsController::OnLateFrame() {
    // However many unit changes came since the last count, they are handled by a single pass here.
    if (!isActive || !wasChanged) {
        return;
    }
    wasChanged = false;
    // Counted from zero over all entries rather than added to the old number, so a unit that stays
    // dead is not counted twice.
    int deadUnits = 0;
    int deadElites = 0;
    for (const auto& [id, unit] : unitStates->Entries()) {
        if (unit.IsPlayer || unit.LifeCycleType != Battle::LifeCycleType::Dead) {
            continue;
        }
        ++deadUnits;
        if (unit.IsElite) {
            ++deadElites;
        }
    }
    // Stored before the elite check, so that the closing event has the newest count even when no
    // elite fell.
    deadUnitCount = deadUnits;
    // The stored number is the highest count reported. With 1 stored, two elites found dead
    // together make 3 and send one event with a boss count of 3, not two events.
    if (deadElites <= deadBossCount) {
        return;
    }
    deadBossCount = deadElites;
    mineCollected = CountCollectedMines();
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendProgressEvent(AnalyticsValues::LocationProgress::BossKill);
}

void LocationProgressAnalyticsController::OnBattleExit(const Model::BeforeBattleExit&) {
    if (!isActive) {
        return;
    }
    // Mines are counted anew here, while the dead units are those of the last late frame that saw
    // a change.
    mineCollected = CountCollectedMines();
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendProgressEvent(AnalyticsValues::LocationProgress::Finish);
}

int LocationProgressAnalyticsController::CountCollectedMines() const {
    int collected = 0;
    for (const Battle::InteractionObjectState& mine : *mineQuery) {
        // An object that is no longer active counts as collected.
        if (!mine.IsActive) {
            ++collected;
        }
    }
    return collected;
}

void LocationProgressAnalyticsController::SendProgressEvent(std::string_view trigger) {
    namespace Parameters = AnalyticsParameters::LocationProgress;
    // A location without spawners reports what the division gives: infinity or not a number.
    const double unitPercent = static_cast<double>(deadUnitCount) / static_cast<double>(totalUnitCount);
    // A fraction of one, not of a hundred: 3 of 12 gives 0.25. The casts come before the division,
    // since whole-number division would give 0 here.
    const double minePercent = static_cast<double>(mineCollected) / static_cast<double>(totalMineCount);
    SendEvent(AnalyticsEvents::EventGroups::LocationProgress, AnalyticsEvents::ContentProgress::LocationProgress,
              [&](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Parameters::EventTrigger, trigger)
                      .SetCustom(Parameters::BossCount, deadBossCount)
                      .SetCustom(Parameters::UnitPercent, unitPercent)
                      .SetCustom(Parameters::MinePercent, minePercent)
                      .SetGameInGroup(gameInGroup);
              });
}

void CatacombsAnalyticsController::Init() {
    // A location that is not configured, or that has no kind, has no final box to report.
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    const Rules::LocationKindEntry* kind = location ? locationKindRegistry->TryGet(location->LocationKind) : nullptr;
    // The null check comes first, so an absent location or kind leaves the controller inactive
    // instead of being dereferenced.
    isActive = kind && kind->SendCatacombsAnalytics;
}

void CatacombsAnalyticsController::OnCanTakeRewards(const Model::LocationCanTakeRewardsStateChangedEvent& changed) {
    // Only a change to true is reported; a change back to false sends nothing.
    if (isActive && changed.Value) {
        SendBoxEvent(AnalyticsEvents::FinalContainerOpen::FinalContainerSpawned);
    }
}

void CatacombsAnalyticsController::OnTerminalInteracted(const Model::CatacombsFinalTerminalInteracted&) {
    if (isActive) {
        SendBoxEvent(AnalyticsEvents::FinalContainerOpen::OpenUI);
    }
}

void CatacombsAnalyticsController::OnContainerOpened(const Model::CatacombsFinalContainerOpenedEvent& opened) {
    if (!isActive) {
        return;
    }
    itemCount = opened.ItemsLeft;
    itemCost = opened.ItemsCost;
    // The same item id gives the tier here and is sent below as the currency.
    const int tier = itemRegistry->Get(opened.ItemId).Tier;
    SendBoxEvent(AnalyticsEvents::FinalContainerOpen::RewardTakenForCoupons, [&](AnalyticsEventBuilder& builder) {
        namespace Parameters = AnalyticsParameters::FinalContainer;
        builder.SetCustom(Parameters::KeysCount, static_cast<std::int64_t>(itemCount))
            .SetCustom(Parameters::KeysCost, static_cast<std::int64_t>(itemCost))
            .SetCustom(AnalyticsParameters::EntityTier, tier)
            .SetCustom(AnalyticsParameters::CurrencyId, static_cast<int>(opened.ItemId.Value));
    });
}

// Common path of the container events: it refreshes the group value and sets it first, then lets
// enrich add what is particular to one event.
void CatacombsAnalyticsController::SendBoxEvent(std::string_view eventId, const Enrich& enrich) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent(AnalyticsEvents::EventGroups::FinalContainer, eventId, [&](AnalyticsEventBuilder& builder) {
        builder.SetGameInGroup(gameInGroup);
        enrich(builder);
    });
}

} // namespace Orvane::Client::Analytics
