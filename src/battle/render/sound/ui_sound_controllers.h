/*
 * Declares the controllers that give sounds to the interface, and the two events that other code
 * raises to ask for a sound. Each controller derives from BaseSoundController, directly or through
 * ResultLoopSoundController, and names in ORVANE_HANDLERS the methods that receive events.
 * ORVANE_FIELDS lists its dependencies, sound references and settings, while playing instances,
 * routines and flags are left out as runtime state. The controllers don't call each other: several
 * listen to the same notification event, and each picks out the types it cares about.
 */
#pragma once

#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/ids/rarity_type.h"
#include "core/store/state.h"
#include "model/declarations.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "rules/declarations.h"
#include "rules/screens/notification_type.h"
#include "state/declarations.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/declarations.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane {
class Module;
}

namespace Orvane::Model {
// Forward declarations are enough for events, since handlers take them by reference and the inline
// ones never read them. An inline handler that reads its event would need the full definition
// included here.
struct ActiveNotificationChangedEvent;
struct ActiveScreenChangedEvent;
struct RarityExtractionTargetItemChangedEvent;
struct LocationExitBlockedAttemptsIncreasedEvent;
struct NotificationState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct AltarDesiresRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct AltarChanceIncreasedEvent;
struct AltarsState;
struct DiaryCollectedDiaryStagePremiumRewardAddedEvent;
struct DiaryCollectedDiaryStageRewardAddedEvent;
struct DiaryCollectedQuestChainPremiumRewardAddedEvent;
struct PlayerClassRankExperienceChangedEvent;
struct QuestCompletedEvent;
struct QuestRemovedEvent;
struct TargetQuestChangedEvent;
} // namespace Orvane::State

namespace Orvane::Battle {

class IInteractionStageProvider;
class KillsToSpawnOpponentsProgressState;
struct DamagedEvent;
struct InteractionStageChangedEvent;
struct PlayerStunnedEvent;

// The lootbox result tells which item page it shows.
struct ChangeLootBoxItemSoundEvent : SingletonEvent<ChangeLootBoxItemSoundEvent> {
    // The default rarity is one for which LootBoxUISoundController plays nothing.
    Core::RarityType RarityType = Core::RarityType::Common;

    // Works on a copy of the shared instance, so setting the rarity leaves that instance as it
    // was.
    static ChangeLootBoxItemSoundEvent WithValue(Core::RarityType rarity) {
        ChangeLootBoxItemSoundEvent event = Instance();
        event.RarityType = rarity;
        return event;
    }
};

// A quest chain of the diary was completed and its notification plays.
struct DiaryQuestChainNotificationSoundEvent : SingletonEvent<DiaryQuestChainNotificationSoundEvent> {};

// The altar's chance reaching the full.
class AltarDesireUISoundController final : public UI::BaseSoundController {
    void OnAltarChanceIncreasedEvent(const State::AltarChanceIncreasedEvent& event);

    // The stored extra chance and the target item come from here; the event carries just the
    // altar's id and the increase that the handler reads.
    Need<State::AltarsState> altarsState;
    Need<Rules::AltarDesiresRegistry> altarDesiresRegistry;
    // Needed to learn the fraction of the target item, which selects the group of items in the
    // altar's entry.
    Need<Configuration::ItemRegistry> itemRegistry;
    Audio::EventReference fullProgressRef;

    ORVANE_FIELDS(altarsState, altarDesiresRegistry, itemRegistry, fullProgressRef)
    ORVANE_HANDLERS(OnAltarChanceIncreasedEvent)
};

// Plays at every change of the class rank experience. The event is not read, so the amount makes
// no difference.
class ClassLevelUISoundController final : public UI::BaseSoundController {
    void OnClassLevelChanged(const State::PlayerClassRankExperienceChangedEvent&) { Play(expClassLevelRef); }

    Audio::EventReference expClassLevelRef;

    ORVANE_FIELDS(expClassLevelRef)
    ORVANE_HANDLERS(OnClassLevelChanged)
};

// Rewards taken from the diary.
class DiaryUISoundController final : public UI::BaseSoundController {
    // Despite its name it handles the removal of a quest, and plays for quests that came from the
    // diary.
    void OnStageChange(const State::QuestRemovedEvent& event);
    // Shares the sound of a collected quest, while both stage rewards below share the one of a
    // collected day.
    void OnQuestChainPremiumReward(const State::DiaryCollectedQuestChainPremiumRewardAddedEvent&) {
        Play(collectQuestReward);
    }
    void OnStageReward(const State::DiaryCollectedDiaryStageRewardAddedEvent&) { Play(collectDayReward); }
    void OnStagePremiumReward(const State::DiaryCollectedDiaryStagePremiumRewardAddedEvent&) { Play(collectDayReward); }
    void OnDiaryQuestChainNotificationSoundEvent(const DiaryQuestChainNotificationSoundEvent&) {
        Play(diaryQuestChainRef);
    }

    Need<UI::UIScreensLoaded> loaded;
    Need<State::QuestsState> questsState;
    Audio::EventReference collectQuestReward;
    Audio::EventReference collectDayReward;
    Audio::EventReference diaryQuestChainRef;

    ORVANE_FIELDS(loaded, questsState, collectQuestReward, collectDayReward, diaryQuestChainRef)
    ORVANE_HANDLERS(OnStageChange, OnQuestChainPremiumReward, OnStageReward, OnStagePremiumReward,
                    OnDiaryQuestChainNotificationSoundEvent)
};

// The event comes with each increase of the blocked attempts, so every further try to leave is
// answered with the sound again.
class ExitLocationUISoundController final : public UI::BaseSoundController {
    void OnLocationExitBlockMessageAddedEvent(const Model::LocationExitBlockedAttemptsIncreasedEvent&) {
        Play(exitBlockedRef);
    }

    Audio::EventReference exitBlockedRef;

    ORVANE_FIELDS(exitBlockedRef)
    ORVANE_HANDLERS(OnLocationExitBlockMessageAddedEvent)
};

// The boss of a kill-to-spawn objective arrives, once each time the progress fills.
class LocationQuestUISoundController final : public UI::BaseSoundController {
    // May be called many times while the progress stays full; isPlayed keeps the later calls
    // silent.
    void OnKillsToSpawnOpponentsProgressChanged(const StateChanged<KillsToSpawnOpponentsProgressState>& change);

    Audio::EventReference bossSpawnedRef;
    // True from the moment the sound plays until the progress is seen incomplete again.
    bool isPlayed = false;

    ORVANE_FIELDS(bossSpawnedRef)
    ORVANE_HANDLERS(OnKillsToSpawnOpponentsProgressChanged)
};

// A loop under the lootbox screen, another under its result, and a flourish for rare pages.
class LootBoxUISoundController final : public UI::BaseSoundController {
    // Plays over the loops as a one-shot and leaves both instances alone.
    void OnChangeLootBoxItemSoundEvent(const ChangeLootBoxItemSoundEvent& event);
    void OnActiveScreenChangedEvent(const Model::ActiveScreenChangedEvent& event);
    void OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event);
    void OnDestroyed() override;

    // Read when a notification closes or changes, to tell whether the preview loop should be heard
    // again.
    Need<Model::ScreenState> screenState;
    Audio::EventReference idlePreviewRef;
    Audio::EventReference idleResultRef;
    Audio::EventReference additionalEpicRef;
    Audio::EventReference additionalLegendaryRef;
    // Runs for the whole stay on the lootbox screen, muted by a parameter while the result is
    // open.
    Audio::EventInstance previewInstance;
    // Runs just while the lootbox result is the active notification.
    Audio::EventInstance idleRewardInstance;

    ORVANE_FIELDS(screenState, idlePreviewRef, idleResultRef, additionalEpicRef, additionalLegendaryRef)
    ORVANE_HANDLERS(OnChangeLootBoxItemSoundEvent, OnActiveScreenChangedEvent, OnActiveNotificationChangedEvent)
};

// Windows opening and closing over the screens, once the game is past its loading screen.
class NotificationUISoundController final : public UI::BaseSoundController {
    // One event covers both opening and closing: a type of None closes, and the type that closes
    // is then taken from notificationState.
    void OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event);
    bool IsLoadingScreenActive() const;

    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::LoadOperationsState> loadOperations;
    // May be absent, which IsLoadingScreenActive treats as still loading.
    Optional<State::PlayerLocationState> playerLocationState;
    // Still holds the closing notification when the event arrives. The handler relies on this
    // order to leave some types without a hide sound.
    Need<Model::NotificationState> notificationState;
    Audio::EventReference onNotificationActivatedRef;
    Audio::EventReference defaultShowNotificationRef;
    Audio::EventReference defaultHideNotificationRef;
    Audio::EventReference locationTaskRef;
    Audio::EventReference diaryStageCompletedRef;
    Audio::EventReference fractionUpgradePopupRef;
    Audio::EventReference classRankChangedRef;
    Audio::EventReference itemRankChangedRef;
    Audio::EventReference locationRankChangedRef;
    Audio::EventReference rarityUpgradeRef;
    Audio::EventReference changeModifierRef;
    Audio::EventReference diaryQuestItemCollectedRef;
    Audio::EventReference rerollResultRef;
    Audio::EventReference diaryUnlockNotificationRef;
    Audio::EventReference tierUpgradeRef;

    ORVANE_FIELDS(globalMapProvider, loadOperations, playerLocationState, notificationState, onNotificationActivatedRef,
                  defaultShowNotificationRef, defaultHideNotificationRef, locationTaskRef, diaryStageCompletedRef,
                  fractionUpgradePopupRef, classRankChangedRef, itemRankChangedRef, locationRankChangedRef,
                  rarityUpgradeRef, changeModifierRef, diaryQuestItemCollectedRef, rerollResultRef,
                  diaryUnlockNotificationRef, tierUpgradeRef)
    ORVANE_HANDLERS(OnActiveNotificationChangedEvent)
};

// Answers a completed quest and a newly tracked one with separate one-shots, and keeps no state
// between them.
class QuestTrackingSoundController final : public UI::BaseSoundController {
    void OnQuestProgressChanged(const State::QuestCompletedEvent&) { Play(questCompleteRef); }
    void OnTargetQuestChangedEvent(const State::TargetQuestChangedEvent& event);

    Need<UI::UIScreensLoaded> loaded;
    Audio::EventReference questCompleteRef;
    Audio::EventReference trackingChangedRef;

    ORVANE_FIELDS(loaded, questCompleteRef, trackingChangedRef)
    ORVANE_HANDLERS(OnQuestProgressChanged, OnTargetQuestChangedEvent)
};

// A loop under the result of one kind of notification, after a pause.
class ResultLoopSoundController : public UI::BaseSoundController {
protected:
    // Derived controllers pass every notification event on with their own type. That type
    // schedules the loop; any other, None included, stops it, so events must not be filtered
    // before the call.
    void OnNotification(const Model::ActiveNotificationChangedEvent& event, Rules::NotificationType own);

private:
    // Private, so a derived class that overrode it could not call it and would lose the cleanup of
    // the routine and the loop.
    void OnDestroyed() override;
    Routine StartLater();

    Audio::EventReference idleResultRef;
    // Default wait before the loop. A result that closes sooner never starts it.
    float idleDelay = 1;
    Audio::EventInstance instance;
    // The pending start. It is stopped at every notification, so at most one start is waiting at a
    // time.
    Routine starting;

    ORVANE_FIELDS(idleResultRef, idleDelay)
};

// Adds just the notification type; the delay, the loop and the cleanup are those of the base.
class RarityUpgradeResultUISoundController final : public ResultLoopSoundController {
    void OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event);

    ORVANE_HANDLERS(OnActiveNotificationChangedEvent)
};

// Differs from the controller above in nothing but the notification type it passes on.
class RerollUISoundController final : public ResultLoopSoundController {
    void OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event);

    ORVANE_HANDLERS(OnActiveNotificationChangedEvent)
};

// A sound as the extraction's item is chosen, and a loop under its result after a pause.
class RarityExtractionUISoundController final : public UI::BaseSoundController {
    // Plays at each change of the target, without looking at which item was chosen or whether one
    // was cleared.
    void OnTargetItemChanged(const Model::RarityExtractionTargetItemChangedEvent& event);
    void OnActiveNotificationChangedEvent(const Model::ActiveNotificationChangedEvent& event);
    void OnDestroyed() override;
    Routine StartLater();

    Audio::EventReference idleResultRef;
    Audio::EventReference itemSelectionChangedRef;
    // Longer than the default of ResultLoopSoundController, whose logic this class repeats with
    // its own fields.
    float idleDelay = 3.5f;
    Audio::EventInstance instance;
    Routine starting;

    ORVANE_FIELDS(idleResultRef, itemSelectionChangedRef, idleDelay)
    ORVANE_HANDLERS(OnTargetItemChanged, OnActiveNotificationChangedEvent)
};

// Gives each of the two buttons its own sound. Both go through Select, so at most one is heard at
// a time.
class SexSelectionSoundController final : public UI::BaseSoundController {
    void Init() override;
    void OnDestroyed() override;
    void Select(const Audio::EventReference& eventRef);

    Handle<Canvas::Button> maleButton;
    Handle<Canvas::Button> femaleButton;
    Audio::EventReference maleRef;
    Audio::EventReference femaleRef;
    // Shared by both buttons and stopped with the controller, so a long sound does not outlive the
    // screen.
    Audio::EventInstance soundInstance;

    ORVANE_FIELDS(maleButton, femaleButton, maleRef, femaleRef)
};

// The hum of the tutorial's generator, or its sputter while broken.
class TutorialGeneratorSoundController final : public UI::BaseSoundController {
    void Init() override;
    // The event is not read; the current stage is asked of stageProvider, as in Init.
    void OnStageChanged(const InteractionStageChangedEvent&);
    // The loop would go on without its object if it were not stopped here as well as in
    // OnDestroyed.
    void OnSwitchedOff() override;
    void OnDestroyed() override;

    Need<IInteractionStageProvider> stageProvider;
    Audio::EventReference idleWorkRef;
    Audio::EventReference brokenRef;
    Audio::EventReference disableRef;
    Audio::EventReference enableLampRef;
    // Holds either the working hum or the broken sound, never both, because each change stops it
    // before starting the other.
    Audio::EventInstance idleInstance;

    ORVANE_FIELDS(stageProvider, idleWorkRef, brokenRef, disableRef, enableLampRef)
    ORVANE_HANDLERS(OnStageChanged)
};

// Plays the lamp's sound when one configured tutorial step completes, and ignores the other steps.
class TutorialLampSoundController final : public UI::BaseSoundController {
    void OnTutorialStepCompletedEvent(const State::TutorialStepCompletedEvent& event);

    Audio::EventReference brokenLampRef;
    // The step can be set per object, since it is listed among the fields; this is the default.
    State::TutorialStep triggeredStep = State::TutorialStep::GeneratorBroken;

    ORVANE_FIELDS(brokenLampRef, triggeredStep)
    ORVANE_HANDLERS(OnTutorialStepCompletedEvent)
};

// The class-selection presentation; its animation calls these.
class UnitSelectClassSoundController final : public UI::BaseSoundController {
public:
    // The id becomes the value of the sound's SelectedClass parameter, so one sound event serves
    // all classes.
    void OnPresentation(int parameterId);
    // Cuts the presentation at once and plays a separate sound for the cancel.
    void OnCancelPresentation();

private:
    void OnDestroyed() override;

    Audio::EventReference presentationRef;
    Audio::EventReference cancelPresentationRef;
    // The running presentation. It is replaced at every OnPresentation, after the old one has been
    // stopped.
    Audio::EventInstance eventInstance;

    ORVANE_FIELDS(presentationRef, cancelPresentationRef)
    ORVANE_METHODS(OnPresentation, OnCancelPresentation)
};

// The local player's critical hits and its stuns.
class UnitUISoundController final : public UI::BaseSoundController {
    void OnDamage(const DamagedEvent& event);
    void OnPlayerStunnedEvent(const PlayerStunnedEvent&) { Play(playerStunnedRef); }

    // Its Id is compared with the source of the damage to pick out the local player's own hits.
    Need<Model::PlayerInGameState> playerInGameState;
    Audio::EventReference criticalHitRef;
    Audio::EventReference playerStunnedRef;

    ORVANE_FIELDS(playerInGameState, criticalHitRef, playerStunnedRef)
    ORVANE_HANDLERS(OnDamage, OnPlayerStunnedEvent)
};

// Registers the controllers above.
void AddUISoundControllers(Module& module);

} // namespace Orvane::Battle
