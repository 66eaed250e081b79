/*
 * Drives the window that celebrates a class's new rank. OnStateChanges notices the pass in which
 * the window opens, fills the badge, progress dots, parameters and unlocks, and then ShowPreview
 * rewinds the main timeline and plays it, at once or after a delay. OnEnabled goes through
 * ShowPreview too, so the reveal also starts when the object becomes enabled later. IsAnimating
 * ties the parts together: it is raised before the reveal and lowered when the timeline stops, and
 * until then Back does nothing.
 */
#include "client/class_rank/rank_changed_notification.h"

#include "client/class_rank/rank_upgrade_widgets.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/button.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/notifications/notification_root.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassRank {

using Rules::NotificationType;

void ClassRankChangedNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ClassRankChangedNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// The work is done once, in the pass in which the window opens: of two classes that rose together, the one stored last
// is shown.
void ClassRankChangedNotificationRootUIComponent::OnStateChanges() {
    // Read before Follow overwrites it, since the difference between the two values is what marks
    // the opening pass.
    const bool wasActive = internalState.IsActive;
    UpdateInternalState()->IsActive =
        UI::NotificationRoot::Follow(this, currentState.Notification, NotificationType::ClassRankChanged, *store);
    if (!internalState.IsActive || wasActive) {
        return;
    }
    const Core::ClassId classId = currentState.RankChange->ClassId;
    const int rank = Rules::ClassUtils::GetClassRank(*currentState.PlayerClass, classId);
    if (progressStarRevealTimelines.empty()) {
        currentStarRevealTimeline = nullptr;
    } else {
        const std::size_t last = progressStarRevealTimelines.size() - 1;
        // Rank 2 is the first that can be reached, so it takes timeline 0 and rank 4 takes
        // timeline 2. A rank below 2 is held at 0, and one past the list takes the last timeline.
        currentStarRevealTimeline = progressStarRevealTimelines[std::min<std::size_t>(std::max(rank - 2, 0), last)];
    }
    const Rules::ClassEntry* entry = registries->Classes->TryGet(classId);
    // The dot of the new rank is left unlit for its own timeline to reveal. With rank 3 of a
    // maximum of 5, one of four dots is lit here and timeline 1 belongs to the second.
    UpdateComponent(
        starProgressIndicatorsContainer,
        {.ActiveIndicators = rank - 2, .MaxIndicators = entry ? Rules::GetMaxRank(*entry) - 1 : 0, .IsActive = true});
    // Both views are given the rank that was left, rank - 1, just as the upgrade screen gives them
    // the current rank before an upgrade. Without a class entry they are not updated.
    if (entry) {
        UpdateComponent(parameters, {.ClassId = classId,
                                     .ClassRank = rank - 1,
                                     .PlayerClassStatsState = currentState.PlayerClassStats,
                                     .PlayerInventoryState = currentState.PlayerInventory,
                                     .Registries = registries});
        UpdateComponent(unlocksView, {.ClassId = classId, .ClassRank = rank - 1, .Registries = registries});
    }
    UpdateStars(rank);
    const auto edit = UpdateInternalState();
    edit->IsAnimating = true;
    edit->ShowAfterDelay = currentState.Screen->ActiveScreen == Rules::ScreenType::ClassRankUpgrade;
    // If the object is not yet active, OnEnabled starts the reveal instead; IsAnimating is already
    // set, so Back stays blocked in between.
    if (IsEnabled() && Owner().IsActiveInHierarchy()) {
        ShowPreview();
    }
}

void ClassRankChangedNotificationRootUIComponent::UpdateStars(int rank) {
    const UI::RankPreview preview =
        UI::RankUtils::GetRankPreview(registries->RankVisuals->GetSingleton(), rank, UI::RankPreviewType::Class);
    // Each root stands for a whole star layout, not for one star: a count of 3 shows the root at
    // index 2 and hides the others.
    for (std::size_t index = 0; index < rankStarRoots.size(); ++index) {
        rankStarRoots[index]->SetActive(static_cast<int>(index) + 1 == preview.Count);
    }
    for (const Handle<UI::ContentImage>& image : rankStarImages) {
        image->SetReference(preview.Sprite);
    }
}

void ClassRankChangedNotificationRootUIComponent::OnEnabled() {
    if (internalState.IsActive) {
        ShowPreview();
    }
}

// The first frame of the reveal shows at once; a reveal that still plays is stopped without counting as finished.
void ClassRankChangedNotificationRootUIComponent::ShowPreview() {
    delayed.Stop();
    // Must come before Stop, or a Stopped signal raised by that call would reach
    // OnCompleteAnimation and clear IsAnimating.
    timelineStopped.Unsubscribe();
    timeline->Stop();
    timeline->SetTime(0);
    timeline->Evaluate();
    UpdateInternalState()->IsAnimating = true;
    if (internalState.ShowAfterDelay) {
        // Kept in a field so that the next ShowPreview can stop a wait still running and Play is
        // not reached twice.
        delayed = PlayAfterDelay();
    } else {
        Play();
    }
}

Routine ClassRankChangedNotificationRootUIComponent::PlayAfterDelay() {
    co_await Delay(delayWhenClassRankScreen);
    Play();
}

void ClassRankChangedNotificationRootUIComponent::Play() {
    timelineStopped =
        timeline->Stopped.Subscribe(this, &ClassRankChangedNotificationRootUIComponent::OnCompleteAnimation);
    timeline->Play();
}

void ClassRankChangedNotificationRootUIComponent::OnCompleteAnimation() {
    timelineStopped.Unsubscribe();
    UpdateInternalState()->IsAnimating = false;
}

void ClassRankChangedNotificationRootUIComponent::RevealNewStar() {
    // Null when no star timelines are set up; the main reveal then runs without this step.
    if (currentStarRevealTimeline) {
        currentStarRevealTimeline->Play();
    }
}

void ClassRankChangedNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ClassRankChangedNotificationRootUIComponent::Back() {
    if (internalState.IsAnimating) {
        return;
    }
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

} // namespace Orvane::Client::ClassRank
