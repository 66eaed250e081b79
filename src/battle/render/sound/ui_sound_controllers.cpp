/*
 * Turns events of the screens, quests, altars and battle into interface sounds. Most handlers
 * check the event against some state and call Play for a one-shot. The looping sounds keep their
 * instance in a field instead, so that a later event, a switch-off or the destruction of the
 * controller can stop them. Delayed loops also keep their routine, which is stopped before
 * anything else so that no start is left pending. OnDestroyed overrides stop their own sounds
 * first and call the base last.
 */
#include "battle/render/sound/ui_sound_controllers.h"

#include <algorithm>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/sound/battle_sound_components.h"
#include "configuration/core/item_registry.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/load_operations_state.h"
#include "model/flow/location_exit_block_state.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/quests/quests_core_utils.h"
#include "state/classes/player_class_progress_state.h"
#include "state/diaries/diary_events.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/rewards/altars_state.h"
#include "state/tracking/tracking_states.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Battle {

using Rules::NotificationType;

namespace {

// Parameter of the preview loop: 1 while the lootbox result is shown, 0 otherwise.
constexpr const char* LootBoxMute = "LootBoxMute";

} // namespace

// Adds the event's delta to the stored extra chance and to the even share of one item among those
// of the target item's fraction. With 4 items the share is 0.25, so a stored 0.5 and a delta of
// 0.25 make 1.0 and the sound plays; a delta of 0.125 makes 0.875 and stays silent.
void AltarDesireUISoundController::OnAltarChanceIncreasedEvent(const State::AltarChanceIncreasedEvent& event) {
    const Rules::AltarDesiresConfigEntry& entry = altarDesiresRegistry->Get(event.Id);
    const State::AltarState& altar = altarsState->Altars.At(event.Id);
    const Core::FractionId fraction = itemRegistry->Get(altar.TargetItem).Fraction;
    // The altar's entry groups its items by fraction, and just the group of the target item's
    // fraction counts for the share.
    const auto items = std::ranges::find_if(entry.FractionToItems, [&](const Rules::FractionToItems& candidate) {
        return candidate.FractionId == fraction;
    });
    // An altar whose target has no group in the configuration is a data error, so it throws rather
    // than go on to dereference the end iterator.
    if (items == entry.FractionToItems.end()) {
        throw std::out_of_range("The altar " + std::to_string(event.Id.Value) + " has no items of the fraction " +
                                std::to_string(fraction.Value));
    }
    // Converted to float so that 1 / count below is not an integer division, which would give 0
    // for two items or more.
    const float count = static_cast<float>(items->Items.size());
    if (event.Delta + (altar.AdditionalChance + 1 / count) >= 1.0f) {
        Play(fullProgressRef);
    }
}

// Quests of sources other than the diary are removed without a sound here.
void DiaryUISoundController::OnStageChange(const State::QuestRemovedEvent& event) {
    // Before the event applies, so the quest is still there to be asked about.
    if (Rules::QuestsCoreUtils::IsSameSource(*questsState, event.QuestId, State::QuestSource::Diary)) {
        Play(collectQuestReward);
    }
}

void LocationQuestUISoundController::OnKillsToSpawnOpponentsProgressChanged(
    const StateChanged<KillsToSpawnOpponentsProgressState>& change) {
    const bool isCompleted = change.State->Progress().IsCompleted;
    // The flag rearms when the progress is no longer complete. Completion read as false, true,
    // true, false, true plays the sound twice: at the first true and at the last.
    if (isPlayed && !isCompleted) {
        isPlayed = false;
    } else if (isCompleted && !isPlayed) {
        Play(bossSpawnedRef);
        isPlayed = true;
    }
}

// Pages of other rarities add nothing to the loops already playing.
void LootBoxUISoundController::OnChangeLootBoxItemSoundEvent(const ChangeLootBoxItemSoundEvent& event) {
    if (event.RarityType == Core::RarityType::Epic) {
        Play(additionalEpicRef);
    } else if (event.RarityType == Core::RarityType::Legendary) {
        Play(additionalLegendaryRef);
    }
}

// The preview loop lives as long as the lootbox screen is the active one. It starts unmuted,
// whatever value the parameter had in an earlier visit.
void LootBoxUISoundController::OnActiveScreenChangedEvent(const Model::ActiveScreenChangedEvent& event) {
    if (event.ActiveScreen == Rules::ScreenType::LootBox) {
        StartSoundEvent(previewInstance, idlePreviewRef);
        SetParameter(previewInstance, LootBoxMute, 0);
    } else {
        StopSoundEvent(previewInstance, Audio::StopMode::Immediate);
    }
}

// The result opens over the lootbox screen, so the preview loop is muted rather than stopped and
// can be heard again once the result closes.
void LootBoxUISoundController::OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event) {
    if (event.ActiveNotification == NotificationType::LootBoxResult) {
        StartSoundEvent(idleRewardInstance, idleResultRef);
        SetParameter(previewInstance, LootBoxMute, 1);
        return;
    }
    // Reached for every other notification, None included, so the result loop ends whether the
    // result is closed or replaced.
    StopSoundEvent(idleRewardInstance, Audio::StopMode::Immediate);
    // Off the lootbox screen the preview has been stopped by the screen handler, so there is
    // nothing to unmute.
    if (screenState->ActiveScreen == Rules::ScreenType::LootBox) {
        SetParameter(previewInstance, LootBoxMute, 0);
    }
}

void LootBoxUISoundController::OnDestroyed() {
    StopSoundEvent(previewInstance, Audio::StopMode::Immediate);
    StopSoundEvent(idleRewardInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

// Counts as loading until the game logic is loaded, the player's location state exists and its
// location id is not 0. The null check has to come before the id is read.
bool NotificationUISoundController::IsLoadingScreenActive() const {
    return !loadOperations->IsGameLogicLoaded || !playerLocationState ||
           playerLocationState->CurrentLocationId.Value == 0;
}

void NotificationUISoundController::OnActiveNotificationChangedEvent(
    const Model::ActiveNotificationChangedEvent& event) {
    // Notifications that change during loading make no sound, neither opening nor closing.
    if (IsLoadingScreenActive()) {
        return;
    }
    // None means that a notification closes; any other value is the one that opens.
    switch (event.ActiveNotification) {
    case NotificationType::None: {
        // The state still holds the one that closes.
        const NotificationType closing = notificationState->ActiveNotification;
        // These three close without the common hide sound.
        if (closing != NotificationType::LocationExitConfirm && closing != NotificationType::LocationExit &&
            closing != NotificationType::LootBoxResult) {
            Play(defaultHideNotificationRef);
        }
        return;
    }
    case NotificationType::LocationTask:
        return Play(locationTaskRef);
    case NotificationType::DiaryStageCompletedNew:
        return Play(diaryStageCompletedRef);
    case NotificationType::FractionUpgradePopup:
        return Play(fractionUpgradePopupRef);
    // Silent here because LootBoxUISoundController starts its own loop for this result.
    case NotificationType::LootBoxResult:
        return;
    case NotificationType::ClassRankChanged:
        return Play(classRankChangedRef);
    case NotificationType::ItemLevelChanged:
        return Play(itemRankChangedRef);
    case NotificationType::LocationRankChanged:
        return Play(locationRankChangedRef);
    case NotificationType::ItemRarityUpgradeNotification:
        return Play(rarityUpgradeRef);
    case NotificationType::ItemChangeModifierNotification:
        return Play(changeModifierRef);
    case NotificationType::DiaryQuestItemCollected:
        return Play(diaryQuestItemCollectedRef);
    case NotificationType::RerollModifierResultNotification:
        return Play(rerollResultRef);
    case NotificationType::DiaryUnlockNotification:
        return Play(diaryUnlockNotificationRef);
    case NotificationType::ItemTierUpgrade:
        return Play(tierUpgradeRef);
    // Notifications without a sound of their own share the default one, so a new type is audible
    // without a case here.
    default:
        return Play(defaultShowNotificationRef);
    }
}

// A quest id of 0 means that no quest is tracked any more, and clearing the target is silent.
void QuestTrackingSoundController::OnTargetQuestChangedEvent(const State::TargetQuestChangedEvent& event) {
    if (event.QuestId.Value != 0) {
        Play(trackingChangedRef);
    }
}

void ResultLoopSoundController::OnNotification(const Model::ActiveNotificationChangedEvent& event,
                                               NotificationType own) {
    // Cancels a start still waiting in StartLater. Without it, a result closed within the delay
    // would begin its loop after it was gone.
    starting.Stop();
    if (event.ActiveNotification == own) {
        starting = StartLater();
    } else {
        StopSoundEvent(instance, Audio::StopMode::Immediate);
    }
}

// The caller keeps the returned routine in starting, which is what lets the wait be cancelled.
Routine ResultLoopSoundController::StartLater() {
    co_await Delay(idleDelay);
    StartSoundEvent(instance, idleResultRef);
}

void ResultLoopSoundController::OnDestroyed() {
    // The routine goes first, so it cannot start the instance again after the stop below.
    starting.Stop();
    StopSoundEvent(instance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

void RarityUpgradeResultUISoundController::OnActiveNotificationChangedEvent(
    const Model::ActiveNotificationChangedEvent& event) {
    OnNotification(event, NotificationType::ItemRarityUpgradeNotification);
}

void RerollUISoundController::OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event) {
    OnNotification(event, NotificationType::RerollModifierResultNotification);
}

void RarityExtractionUISoundController::OnTargetItemChanged(const Model::RarityExtractionTargetItemChangedEvent&) {
    Play(itemSelectionChangedRef);
}

void RarityExtractionUISoundController::OnActiveNotificationChangedEvent(
    const Model::ActiveNotificationChangedEvent& event) {
    // Same order as in ResultLoopSoundController: drop the pending start, then either schedule a
    // new one or stop the loop.
    starting.Stop();
    if (event.ActiveNotification == NotificationType::RarityExtractionResult) {
        starting = StartLater();
    } else {
        StopSoundEvent(instance, Audio::StopMode::Immediate);
    }
}

Routine RarityExtractionUISoundController::StartLater() {
    co_await Delay(idleDelay);
    StartSoundEvent(instance, idleResultRef);
}

void RarityExtractionUISoundController::OnDestroyed() {
    starting.Stop();
    StopSoundEvent(instance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

// Either button may be left unset; the other still gets its sound.
void SexSelectionSoundController::Init() {
    BaseSoundController::Init();
    if (maleButton) {
        maleButton->OnClick.Subscribe(this, [this] { Select(maleRef); });
    }
    if (femaleButton) {
        femaleButton->OnClick.Subscribe(this, [this] { Select(femaleRef); });
    }
}

// Both buttons share one instance, so a quick second click cuts the first voice off instead of
// talking over it.
void SexSelectionSoundController::Select(const Audio::EventReference& eventRef) {
    StopSoundEvent(soundInstance, Audio::StopMode::Immediate);
    StartSoundEvent(soundInstance, eventRef);
}

void SexSelectionSoundController::OnDestroyed() {
    StopSoundEvent(soundInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

// Starts the loop that fits the stage already reached, without the one-shots that OnStageChanged
// adds for a change.
void TutorialGeneratorSoundController::Init() {
    BaseSoundController::Init();
    switch (stageProvider->Value()) {
    case Model::InteractionStage::Disabled:
        StartSoundEvent(idleInstance, idleWorkRef);
        break;
    case Model::InteractionStage::First:
        StartSoundEvent(idleInstance, brokenRef);
        break;
    // The second stage starts no loop, so a generator created in it is silent.
    case Model::InteractionStage::Second:
        break;
    }
}

void TutorialGeneratorSoundController::OnStageChanged(const InteractionStageChangedEvent&) {
    switch (stageProvider->Value()) {
    case Model::InteractionStage::Disabled:
        // The old loop has to stop before the same instance is started with another sound.
        StopSoundEvent(idleInstance, Audio::StopMode::Immediate);
        StartSoundEvent(idleInstance, idleWorkRef);
        PlayAttached(enableLampRef);
        break;
    case Model::InteractionStage::First:
        StopSoundEvent(idleInstance, Audio::StopMode::Immediate);
        StartSoundEvent(idleInstance, brokenRef);
        PlayAttached(disableRef);
        break;
    // Keeps whatever loop was playing before the change.
    case Model::InteractionStage::Second:
        break;
    }
}

void TutorialGeneratorSoundController::OnSwitchedOff() {
    StopSoundEvent(idleInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnSwitchedOff();
}

void TutorialGeneratorSoundController::OnDestroyed() {
    StopSoundEvent(idleInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

void TutorialLampSoundController::OnTutorialStepCompletedEvent(const State::TutorialStepCompletedEvent& event) {
    if (event.Step == triggeredStep) {
        Play(brokenLampRef);
    }
}

// Stops the running presentation before its instance is overwritten, since the field is the one
// handle through which it can be stopped. The id reaches the sound as a float, so class 2 sets
// SelectedClass to 2.0.
void UnitSelectClassSoundController::OnPresentation(int parameterId) {
    StopSoundEvent(eventInstance, Audio::StopMode::Immediate);
    eventInstance = StartSoundEventWithParam(presentationRef, "SelectedClass", static_cast<float>(parameterId));
}

void UnitSelectClassSoundController::OnCancelPresentation() {
    StopSoundEvent(eventInstance, Audio::StopMode::Immediate);
    Play(cancelPresentationRef);
}

void UnitSelectClassSoundController::OnDestroyed() {
    StopSoundEvent(eventInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

// Hits by others and the player's ordinary hits are ignored; the event's source is the one who
// dealt the damage.
void UnitUISoundController::OnDamage(const DamagedEvent& event) {
    if (event.HealthChangeType == HealthChangeType::CriticalDamage && event.SourceObjectId == playerInGameState->Id) {
        Play(criticalHitRef);
    }
}

// ResultLoopSoundController is not in the list: it is a base, and its two derived controllers are
// registered instead. A new controller has to be added here to be registered with the rest.
void AddUISoundControllers(Module& module) {
    module.Add<AltarDesireUISoundController, ClassLevelUISoundController, DiaryUISoundController,
               ExitLocationUISoundController, LocationQuestUISoundController, LootBoxUISoundController,
               NotificationUISoundController, QuestTrackingSoundController, RarityExtractionUISoundController,
               RarityUpgradeResultUISoundController, RerollUISoundController, SexSelectionSoundController,
               TutorialGeneratorSoundController, TutorialLampSoundController, UnitSelectClassSoundController,
               UnitUISoundController>();
}

} // namespace Orvane::Battle
