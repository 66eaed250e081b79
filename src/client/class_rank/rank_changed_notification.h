#pragma once

#include <vector>

#include "client/class_rank/class_rank_screen_registries.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/signal.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct ClassRankChangeNotificationState;
}

namespace Orvane::State {
struct PlayerClassStatsState;
struct PlayerInventoryState;
} // namespace Orvane::State

namespace Orvane::UI {
class IndicatorsContainerUIComponent;
}

namespace Orvane::Client::ClassRank {

class ClassRankUpgradeParametersContainerUIComponent;
class ClassRankUpgradeUnlockUIComponent;

struct ClassRankChangedNotificationCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<Model::ScreenState> Screen;
    Snapshot<Model::ClassRankChangeNotificationState> RankChange;
    Snapshot<State::PlayerInventoryState> PlayerInventory;
    Snapshot<State::PlayerClassState> PlayerClass;
    Snapshot<State::PlayerClassStatsState> PlayerClassStats;
};

struct ClassRankChangedNotificationInternalState {
    bool IsActive = false;
    bool IsAnimating = false;
    bool ShowAfterDelay = false;
};

// Celebrates a class's new rank: its badge with the stars, the dot of the new rank lit in a row, what the rank added
// and unlocked. It cannot be closed while the reveal plays; reached on the rank screen, the reveal waits a moment.
class ClassRankChangedNotificationRootUIComponent final
    : public UI::RootUIComponent<ClassRankChangedNotificationCurrentState, ClassRankChangedNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // The close button and the back action, once the reveal has ended.
    void Back() override;
    // Called by the main timeline at the moment the new star shows.
    void RevealNewStar();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnEnabled() override;

    void UpdateStars(int rank);
    void ShowPreview();
    Routine PlayAfterDelay();
    void Play();
    void OnCompleteAnimation();

    Need<ClassRankScreenRegistries> registries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ClassRankUpgradeParametersContainerUIComponent> parameters;
    Handle<ClassRankUpgradeUnlockUIComponent> unlocksView;
    Handle<Animation::TimelinePlayer> timeline;
    float delayWhenClassRankScreen = 0.5f;
    std::vector<Handle<SceneObject>> rankStarRoots;
    std::vector<Handle<UI::ContentImage>> rankStarImages;
    std::vector<Handle<Animation::TimelinePlayer>> progressStarRevealTimelines;
    Handle<UI::IndicatorsContainerUIComponent> starProgressIndicatorsContainer;
    Handle<Canvas::Button> closeButton;

    Handle<Animation::TimelinePlayer> currentStarRevealTimeline;
    ScopedSubscription timelineStopped;
    Routine delayed;

    ORVANE_FIELDS(registries, viewToggler, parameters, unlocksView, timeline, delayWhenClassRankScreen, rankStarRoots,
                  rankStarImages, progressStarRevealTimelines, starProgressIndicatorsContainer, closeButton)
    ORVANE_METHODS(Back, RevealNewStar)
};

} // namespace Orvane::Client::ClassRank
