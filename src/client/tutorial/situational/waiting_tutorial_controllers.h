#pragma once

#include "client/tutorial/situational/situational_tutorial_controller.h"
#include "platform/scene/routine.h"

namespace Orvane::Model {
struct ActiveNotificationChangedEvent;
class LoadCompleted;
struct NotificationState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct TutorialStepEntry;
struct TutorialStepRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct DiariesTrackingState;
struct PlayerStorageState;
struct QuestCompletedEvent;
struct TutorialViewedEvent;
} // namespace Orvane::State

namespace Orvane::Client::Tutorial {

// Explains the diary after a quest, once the player is back in the world with no screen open. It is stored as active
// as soon as it is due, so a restart or another tutorial in the way only puts it off.
class DiaryTutorialController : public SituationalTutorialController {
protected:
    std::string TutorialId() const override { return "diary_tutorial"; }
    int Priority() const override { return Model::TutorialPriority::High; }
    virtual void StartDiaryTutorial() { StartTutorial(); }

private:
    void Init() override;
    void OnQuestCompleted(const State::QuestCompletedEvent& event);
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void OnTutorialViewed(const State::TutorialViewedEvent& event);
    Routine StartNextFrameOnNoScreen();

    Need<Model::ScreenState> screenState;
    Core::QuestId completedQuest;

    ORVANE_FIELDS(screenState, completedQuest)
    ORVANE_HANDLERS(OnQuestCompleted, OnScreenChanged, OnTutorialViewed)
};

// The same for choosing a diary, which first makes sure that the default diary is the tracked one.
class DiarySelectTutorialController final : public DiaryTutorialController {
    std::string TutorialId() const override { return "diary_select_tutorial"; }
    void StartDiaryTutorial() override;

    Need<State::DiariesTrackingState> diariesTrackingState;
    Core::DiaryId defaultDiaryId;

    ORVANE_FIELDS(diariesTrackingState, defaultDiaryId)
};

// Explains the storage once it holds something and its first step may be shown. A player who opens the storage while
// the tutorial cannot begin has found it alone, and never gets it.
class StorageTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "storage_tutorial"; }
    int Priority() const override { return Model::TutorialPriority::Default; }
    void Init() override;
    void OnStorageChanged(const StateChanged<State::PlayerStorageState>&) { StartUnlessBlocked(); }
    void OnNotificationChanged(const StateChanged<Model::NotificationState>&) { StartUnlessBlocked(); }
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { StartUnlessBlocked(); }
    void OnNotificationOpening(const Model::ActiveNotificationChangedEvent& event);

    bool IsBlocked() const;
    void StartUnlessBlocked();

    Need<Model::LoadCompleted> loadCompleted;
    Need<State::PlayerStorageState> playerStorageState;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Rules::TutorialStepRegistry> stepRegistry;

    const Rules::TutorialStepEntry* firstStep = nullptr;

    ORVANE_FIELDS(loadCompleted, playerStorageState, screenState, notificationState, stepRegistry)
    ORVANE_HANDLERS(OnStorageChanged, OnNotificationChanged, OnScreenChanged, OnNotificationOpening)
};

} // namespace Orvane::Client::Tutorial
