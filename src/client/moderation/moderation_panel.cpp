/*
 * Runs the panel in which a moderator bans or renames another player. OnStateChanges notices the
 * panel opening and has Fill copy the target's data into the widgets, while OnRender shows or
 * hides the view. The three toggles hold the moderator's choice, and the apply button can be
 * pressed only while at least one is on. Applying sends the ban, then the rename, and closes
 * through Back, which changes the shared notification state and leaves the panel's own flag to
 * OnStateChanges.
 */
#include "client/moderation/moderation_panel.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "platform/canvas/button.h"
#include "rules/classes/class_utils.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Moderation {

using Rules::NotificationType;

void ModerationNotificationRootUIComponent::OnCreate() {
    closeBackgroundButton->OnClick.Subscribe(this, [this] { Back(); });
    closeButton->OnClick.Subscribe(this, [this] { Back(); });
    applyButton->OnClick.Subscribe(this, [this] { OnApplyClickAsync(); });
    // The handlers ignore the new value they are given, because UpdateApplyButton reads all three
    // toggles again.
    for (const auto& toggle : {changeNameToggle, banDefaultToggle, banLongToggle}) {
        toggle->OnChanged.Subscribe(this, [this](bool) { UpdateApplyButton(); });
    }
}

// ResetView changes the toggles silently, so the apply button has to be refreshed by a separate
// call; with all toggles off it ends up disabled.
void ModerationNotificationRootUIComponent::OnEnabled() {
    ResetView();
    UpdateApplyButton();
}

void ModerationNotificationRootUIComponent::OnStateChanges() {
    const bool active = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                     NotificationType::ModerationNotification, *store);
    // Work goes on only when the panel opens or closes. Without this return, any state change
    // while the panel is open would run Fill again, and its ResetView would clear the toggles the
    // moderator has just set.
    if (internalState.IsActive == active) {
        return;
    }
    internalState.IsActive = active;
    const auto& target = currentState.ModerationNotificationState;
    if (active && target && target->PlayerTooltipData) {
        Fill(*target->PlayerTooltipData);
    }
}

// Missing parts of the data are replaced by neutral values: without PlayerClassState the class id
// is a default one, rank and level are 0 and the premium indicator is hidden; without PlayerState
// the name is empty.
void ModerationNotificationRootUIComponent::Fill(const Tooltips::PlayerTooltipData& data) {
    const Core::ClassId classId = data.PlayerClassState ? data.PlayerClassState->CurrentClassId : Core::ClassId();
    {
        const auto edit = UpdateComponent(classUIComponent);
        edit->ClassVisualRegistry = classVisualRegistry;
        edit->LeaderboardVisualRegistry = leaderboardVisualRegistry;
        edit->RankVisualRegistry = rankVisualRegistry;
        edit->ClassId = classId;
        edit->ClassRank = data.PlayerClassState ? Rules::ClassUtils::GetClassRank(*data.PlayerClassState, classId) : 0;
        edit->ClassLevel =
            data.PlayerClassState ? Rules::ClassUtils::GetClassLevel(*data.PlayerClassState, classId) : 0;
    }
    UpdateComponent(nameUIComponent,
                    {.UnitName = data.PlayerState ? data.PlayerState->Name : std::string(), .IsPvPModeActive = false});
    // The null check has to stay first, since && then skips the call that dereferences
    // PlayerClassState.
    classExperiencePremiunmIndicator->SetActive(
        data.PlayerClassState &&
        Rules::ClassUtils::IsExperiencePremiumActive(*data.PlayerClassState, timeProvider->Current()));
    ResetView();
    UpdateApplyButton();
}

void ModerationNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ModerationNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

// One ban at the most, the seven days before the ordinary one, then the rename; a failure leaves the panel open.
Task<> ModerationNotificationRootUIComponent::OnApplyClickAsync() {
    // A click while the loading overlay is up ends here, so a second press during a running
    // request sends nothing.
    if (UI::LoadingNotificationScope::IsActive(store.Lock())) {
        co_return;
    }
    const auto& target = currentState.ModerationNotificationState;
    // The id is copied before the first co_await, so the ban and the rename go to the same player
    // even if the target in the state changes meanwhile.
    const Core::UserId userId =
        target && target->PlayerTooltipData ? target->PlayerTooltipData->UserId : Core::UserId();
    // As a local of the coroutine, the scope lasts through both requests and ends on return or
    // when an exception leaves the function.
    const UI::LoadingNotificationScope loading(store.Lock());
    co_await ApplyBanAsync(userId);
    co_await ApplyRenameAsync(userId);
    Back();
}

// With both ban toggles on, only the seven-day request is sent. With neither on, the task finishes
// without a request, which is how a rename alone gets through.
Task<> ModerationNotificationRootUIComponent::ApplyBanAsync(Core::UserId userId) {
    if (banLongToggle->IsOn()) {
        co_await chatModerationService->BanUserFor7DaysAsync(userId);
    } else if (banDefaultToggle->IsOn()) {
        co_await chatModerationService->BanUserAsync(userId);
    }
}

Task<> ModerationNotificationRootUIComponent::ApplyRenameAsync(Core::UserId userId) {
    if (changeNameToggle->IsOn()) {
        co_await moderationRenameService->ForceRenameAsync(userId);
    }
}

// The three toggles tested here are the ones that ApplyBanAsync and ApplyRenameAsync act on; a new
// action needs its toggle added here, or it could not be applied by itself.
bool ModerationNotificationRootUIComponent::CanApply() const {
    return changeNameToggle->IsOn() || banDefaultToggle->IsOn() || banLongToggle->IsOn();
}

void ModerationNotificationRootUIComponent::UpdateApplyButton() {
    applyButton->SetInteractable(CanApply());
}

// Leaves the apply button as it was, so callers follow with UpdateApplyButton.
void ModerationNotificationRootUIComponent::ResetView() {
    for (const auto& toggle : {changeNameToggle, banDefaultToggle, banLongToggle}) {
        toggle->SetOnSilently(false);
    }
}

} // namespace Orvane::Client::Moderation
