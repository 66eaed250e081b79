/*
 * Reacts to what happens at stations with sounds, visuals and analytics. The progress sound
 * controller keeps a calculated copy of the craft's progress, which store events start or end and
 * OnFrame compares with the clock to notice finished crafts. The interface sound controller plays
 * a station's opening sound when one of its screens opens, and the visual controller swaps idle
 * and crafting objects. The analytics controller turns upgrades, repairs and paid speed-ups into
 * events, looking up ids in the current state and registries.
 */
#include "client/crafting/stations/station_reactions.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "platform/base/clock.h"
#include "platform/base/collections/list.h"

namespace Orvane::Client::Crafting {

using Rules::ScreenType;

// Looked up anew at each call and null while the station has no stored entry, so callers have to
// test it.
const State::EquipmentState* EquipmentCraftProgressSoundController::Station() const {
    return equipmentsState->Equipments.Find(idProvider->Value());
}

// Reads the live state, unlike craftProgress, which is a copy from the last refresh. OnFrame uses
// the difference between the two to detect the end of a craft.
bool EquipmentCraftProgressSoundController::IsCrafting() const {
    const State::EquipmentState* station = Station();
    return station && station->EquipmentCraft && station->EquipmentCraft->EndTime > timeProvider->Current();
}

// A missing station is passed on as "no craft", so the copy is replaced even then and no old
// progress lingers.
void EquipmentCraftProgressSoundController::RefreshProgress() {
    const State::EquipmentState* station = Station();
    craftProgress = State::EquipmentCraftUtils::CalculateCraftData(station ? station->EquipmentCraft : std::nullopt,
                                                                   timeProvider->Current());
}

void EquipmentCraftProgressSoundController::StartIdle() {
    if (soundConfig) {
        StartSoundEvent(craftIdleInstance, soundConfig->CraftIdleRef);
    }
}

void EquipmentCraftProgressSoundController::StopIdle() {
    StopSoundEvent(craftIdleInstance, Audio::StopMode::Immediate);
}

void EquipmentCraftProgressSoundController::Init() {
    BaseSoundController::Init();
    soundConfig = equipmentSoundRegistry->TryGet(equipmentConfigProvider->EquipmentId());
    // Picks up a craft that was already running when the station appeared, for which no change
    // event will come.
    if (IsCrafting()) {
        RefreshProgress();
        StartIdle();
    }
}

// Only sets a flag. RefreshProgress reads equipmentsState, so the start waits for
// OnEquipmentsChanged, which reports that state as changed.
void EquipmentCraftProgressSoundController::OnCraftChanged(const State::EquipmentCraftChangedEvent& change) {
    if (change.ContainerId == idProvider->Value() && change.CraftState &&
        change.CraftState->EndTime >= timeProvider->Current()) {
        shouldStartCraft = true;
    }
}

void EquipmentCraftProgressSoundController::OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&) {
    // Reads and clears the flag in one step; otherwise any later change, even at another station,
    // would start the idle loop again.
    if (std::exchange(shouldStartCraft, false)) {
        RefreshProgress();
        StartIdle();
    }
}

void EquipmentCraftProgressSoundController::OnCraftEndTimeChanged(
    const State::EquipmentCraftEndTimeChangedEvent& change) {
    // Handles an end time moved to now or earlier. Clearing IsCraftActive makes OnFrame return
    // early, so it plays no completion sound for this craft.
    if (change.ContainerId == idProvider->Value() && change.EndTime <= timeProvider->Current()) {
        StopIdle();
        craftProgress.IsCraftActive = false;
    }
}

void EquipmentCraftProgressSoundController::OnFrame() {
    // The craft is checked at most once per updateProgressTimer, not on every frame. A completion
    // sound can therefore come late by about that interval.
    if (!craftProgress.IsCraftActive || Clock::Time() < nextTime) {
        return;
    }
    nextTime = Clock::Time() + updateProgressTimer;
    // Tested before the single craft, so the last craft of an order plays the full completion
    // sound and not the partial one. Clearing IsCraftActive makes it play once.
    if (!IsCrafting()) {
        craftProgress.IsCraftActive = false;
        if (soundConfig) {
            PlayAttached(soundConfig->FullCraftCompletedRef);
        }
        StopIdle();
        return;
    }
    if (craftProgress.NextCraftCompleteTime <= timeProvider->Current()) {
        // Moves NextCraftCompleteTime on to the following craft; without it the partial sound
        // would repeat at every check. Several crafts finished between two checks give one sound.
        RefreshProgress();
        if (soundConfig) {
            PlayAttached(soundConfig->PartCraftCompleteRef);
        }
    }
}

void EquipmentCraftProgressSoundController::OnDisabled() {
    StopIdle();
}

void EquipmentCraftProgressSoundController::OnDestroyed() {
    // The loop is stopped before the base class cleans up.
    StopIdle();
    BaseSoundController::OnDestroyed();
}

// Takes a pointer to a member of Entry, so the caller chooses which sound to play without knowing
// the station's entry. An unknown station or one without an entry stays silent.
void EquipmentUISoundController::PlayFor(int containerId, Audio::EventReference Entry::* sound) {
    const State::EquipmentState* station = equipmentsState->Equipments.Find(containerId);
    const Entry* entry =
        station ? equipmentSoundRegistry->TryGet(Core::EquipmentId(station->EquipmentId.Value)) : nullptr;
    if (entry) {
        Play(entry->*sound);
    }
}

void EquipmentUISoundController::OnScreenChanged(const Model::ActiveScreenChangedEvent& change) {
    switch (change.ActiveScreen) {
    case ScreenType::EquipmentRepair:
    case ScreenType::EquipmentUpgrade:
    case ScreenType::EquipmentContainer:
    case ScreenType::EquipmentCraft:
        PlayFor(selectionState->InteractableObjectId, &Entry::OpenEquipmentRef);
        break;
    default:
        break;
    }
}

bool EquipmentCraftVisualController::IsCrafting() const {
    const auto& craft = equipmentStateProvider->CraftState();
    return craft && craft->EndTime > timeProvider->Current();
}

// Exactly one of the two visuals is active when both are set; either may be left out.
void EquipmentCraftVisualController::Show(bool isCrafting) {
    if (idleVisual) {
        idleVisual->SetActive(!isCrafting);
    }
    if (craftingVisual) {
        craftingVisual->SetActive(isCrafting);
    }
}

// Analytics events name the kind of station, not its container id. A station without an entry is
// reported as 0.
int EquipmentAnalyticsController::StationItemId(int containerId) const {
    const State::EquipmentState* station = equipmentsState->Equipments.Find(containerId);
    return station ? static_cast<int>(station->EquipmentId.Value) : 0;
}

void EquipmentAnalyticsController::OnUpgraded(const Model::EquipmentUpgraded& upgraded) {
    const int entityId = StationItemId(upgraded.ContainerId);
    // The callback captures copies, so it does not depend on how long the event passed in lives.
    const Model::EquipmentUpgraded kept = upgraded;
    SendEvent("orvane_build", "build_upgrade", [entityId, kept](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetEntityId(entityId);
        builder.SetCustom("build_level", static_cast<std::int64_t>(kept.Tier));
        builder.SetCustom("currency_name", kept.CraftForCurrency ? CurrencyNameHard : CurrencyNameResources);
        // The price is added only for upgrades paid with currency; those paid with resources send
        // the currency name alone.
        if (kept.CraftForCurrency) {
            builder.SetCustom("currency_value", static_cast<double>(kept.Price));
        }
    });
}

void EquipmentAnalyticsController::OnRepaired(const State::EquipmentRepairedEvent& repaired) {
    const int entityId = StationItemId(repaired.ContainerId);
    SendEvent("orvane_build", "build_repair",
              [entityId](Analytics::AnalyticsEventBuilder& builder) { builder.SetEntityId(entityId); });
}

void EquipmentAnalyticsController::OnSpedUp(const Analytics::EquipmentCraftSpeedUpEvent& speedUp) {
    // The event is attributed to the recipe's first result item, or to 0 if the recipe is unknown
    // or has no results.
    const Rules::RecipeEntry* recipe = recipeRegistry->TryGet(speedUp.Recipe);
    const int resultId =
        recipe && !recipe->ResultItems.empty() ? static_cast<int>(recipe->ResultItems.front().Id.Value) : 0;
    const int gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    const std::uint64_t cost = speedUp.Cost;
    SendEvent("orvane_hard_currency_spend", "acceleration_craft",
              [cost, resultId, gameInGroup](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom("currency_value", static_cast<double>(cost));
                  builder.SetEntityId(resultId);
                  builder.SetGameInGroup(gameInGroup);
              });
}

} // namespace Orvane::Client::Crafting
