/*
 * Runs two popups of the global map: one asks before a node's rank is lowered, the other
 * celebrates a rank reached. Each follows the shared notification state, keeps the answer in
 * `IsActive`, fills its content in the state pass and switches its toggler in the render pass.
 * Buttons move on by showing another notification type, where `None` closes the popup. Lowering a
 * rank awaits the rank service behind a loading notification. The upgrade popup plays a timeline
 * and refuses to close until that timeline has stopped.
 */
#include "client/global_map/ranks/rank_change_notifications.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/utilities.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "client/global_map/ranks/rank_bonus_deltas.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "configuration/localization/localization_provider.h"
#include "model/global_map/rank_change_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

using Rules::GoodsPackUnpackStatus;
using Rules::NotificationType;

void GlobalMapLocationRankDowngradeNotificationRootUIComponent::OnCreate() {
    applyButton->OnClick.Subscribe(this,
                                   &GlobalMapLocationRankDowngradeNotificationRootUIComponent::DownGradeRankApply);
    cancelButton->OnClick.Subscribe(this, &GlobalMapLocationRankDowngradeNotificationRootUIComponent::Back);
    backgroundCloseButton->OnClick.Subscribe(this, &GlobalMapLocationRankDowngradeNotificationRootUIComponent::Back);
    // A popup that is not open starts hidden; one already active is left for `OnRender` to show.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void GlobalMapLocationRankDowngradeNotificationRootUIComponent::OnStateChanges() {
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(
        this, currentState.Notification, NotificationType::LocationRankDowngradeNotification, *store);
    // Selection and node state are read only while the popup is open, so neither has to be valid
    // for it at other times.
    if (!internalState.IsActive) {
        return;
    }
    const Core::GlobalMapNodeId nodeId = currentState.Selection->SelectedNodeId;
    const std::uint16_t rank = currentState.GlobalMap->NodeStates.At(nodeId).Rank;
    UpdateInternalState()->CurrentRank = rank;
    // The stars show the rank that would be left after lowering: rank 5 previews 4. Ranks 0 and 1
    // preview 1, so the subtraction never goes below the first rank.
    UpdateComponent(rankStars, {.Rank = rank < 2 ? 1 : rank - 1,
                                .RankPreviewType = UI::RankPreviewType::Location,
                                .RankVisualRegistry = rankVisualRegistry});
}

void GlobalMapLocationRankDowngradeNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive) {
        // At rank 1 or 0 there is no lower rank to show, so the preview that was clamped to 1 in
        // `OnStateChanges` is hidden.
        rankPreviewRoot->SetActive(internalState.CurrentRank > 1);
    }
}

void GlobalMapLocationRankDowngradeNotificationRootUIComponent::DownGradeRankApply() {
    DowngradeRankAsync(currentState.Selection->SelectedNodeId);
}

void GlobalMapLocationRankDowngradeNotificationRootUIComponent::Back() {
    // Cancelling returns to the upgrade notification instead of closing everything.
    UI::NotificationRoot::Show(*store, NotificationType::LocationRankUpgrade);
}

// The id is taken by value, so the coroutine keeps its own copy and a selection changed during the
// wait does not alter which node is lowered.
Task<> GlobalMapLocationRankDowngradeNotificationRootUIComponent::DowngradeRankAsync(Core::GlobalMapNodeId nodeId) {
    // A second tap during a running request ends here. The test must come before the scope below
    // is made, or the coroutine would meet its own loading notification.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    const UI::LoadingNotificationScope loading(store);
    // `None` stands until the service answers, so an exception leads to the same error message as
    // an answer other than `Success`.
    GoodsPackUnpackStatus status = GoodsPackUnpackStatus::None;
    try {
        status = co_await globalMapNodeRankService->DowngradeRankAsync(nodeId);
    } catch (const std::exception& error) {
        Log::Warning("The rank of {0} was not lowered: {1}", nodeId, error.what());
    }
    if (status == GoodsPackUnpackStatus::Success) {
        UI::NotificationRoot::Show(*store, NotificationType::None);
    } else {
        Common::AdsUtils::ShowMessage(*store, localizationProvider->GetLocalizedString(downgradeRankErrorId));
    }
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnDefined() {
    // One object is made and shared with the bonus widgets by reference. They take empty visuals
    // to mean that they were not fed yet, so it has to be filled before `UpdateParameters` passes
    // it on.
    bonusVisuals = MakeRef<RankBonusVisuals>();
    bonusVisuals->LocalizationProvider = localizationProvider;
    bonusVisuals->RarityProvider = rarityProvider;
    bonusVisuals->LocationBonusRegistry = locationBonusRegistry;
    bonusVisuals->TierVisualRegistry = tierVisualRegistry;
    bonusVisuals->RankVisualRegistry = rankVisualRegistry;
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &GlobalMapLocationRankUpgradeNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// The work is done once, in the pass in which the notification opens; what changes while it is open changes nothing.
void GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnStateChanges() {
    // Read before `Follow` overwrites the flag. It tells an opening from a repeat: opening again
    // plays the reveal even for a rank shown before, while a repeat with the same rank stops
    // below.
    const bool wasActive = internalState.IsActive;
    UpdateInternalState()->IsActive =
        UI::NotificationRoot::Follow(this, currentState.Notification, NotificationType::LocationRankChanged, *store);
    if (!internalState.IsActive) {
        return;
    }
    // Signed in, the notice of the node's new rank can come after the success that opened the popup, behind that of
    // the price paid: the reveal is shown again for the rank reached, rather than for the one left.
    const Core::GlobalMapNodeId nodeId = currentState.RankChange->NodeId;
    const std::uint16_t rank = currentState.GlobalMap->NodeStates.At(nodeId).Rank;
    if (wasActive && rank == internalState.ShownRank) {
        return;
    }
    UpdateInternalState()->ShownRank = rank;
    // The empty case is handled apart because `size() - 1` would wrap around to a huge index.
    if (progressStarRevealTimelines.empty()) {
        currentStarRevealTimeline = nullptr;
    } else {
        // Rank 1 takes the first timeline and rank 0 is treated alike. Ranks beyond the list share
        // the last one: with 5 timelines, rank 7 gives min(6, 4), index 4.
        const std::size_t index =
            std::min<std::size_t>(rank < 1 ? 0 : rank - 1, progressStarRevealTimelines.size() - 1);
        currentStarRevealTimeline = progressStarRevealTimelines[index];
    }
    // The indicators stand at the rank before the one reached: rank 3 lights 2.
    UpdateComponent(starProgressIndicatorsContainer,
                    {.ActiveIndicators = rank - 1, .MaxIndicators = MaxRank, .IsActive = true});
    UpdateParameters(nodeId, rank);
    UpdateStars(rank);
    // Set even while the component is disabled, so `Back` stays blocked until the reveal has
    // played; `OnEnabled` then starts it.
    UpdateInternalState()->IsAnimating = true;
    if (IsEnabled()) {
        ShowPreview();
    }
}

// The bonuses as they were at the rank before against those of the rank reached, which the last rank can exceed no
// more.
void GlobalMapLocationRankUpgradeNotificationRootUIComponent::UpdateParameters(Core::GlobalMapNodeId nodeId,
                                                                               std::uint16_t rank) {
    // Without the test, rank 0 would wrap to 65535 in the unsigned type. Rank 4 with a maximum of
    // 5 compares 3 with 4.
    const auto previous = static_cast<std::uint16_t>(rank > 0 ? rank - 1 : 0);
    const std::uint8_t tier = reputationRestrictionsProvider->GetNodeTier(nodeId);
    const std::uint16_t maxRank = Rules::GetMaxNodeRank(globalMapNodeRankRegistry->Get(nodeId), tier);
    const auto next = static_cast<std::uint16_t>(std::min<int>(previous + 1, maxRank));
    // The sources struct holds references, so this local keeps the provider's `Ref` in place for
    // the length of the call.
    const Ref<LocationRankBonusesProvider> bonuses = locationRankBonusesProvider;
    // `isMaxRank` is false even when the last rank was just reached, so the widgets show the
    // values before and after instead of the maximum alone.
    ShowRankBonusDeltas(
        {*globalMapNodeRegistry, *locationVisualRegistry, *locationBonusesPreviewPresetRegistry, bonuses, bonusVisuals},
        nodeId, previous, next, tier, false, keyBonuses, otherBonuses);
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::UpdateStars(std::uint16_t rank) {
    const UI::RankPreview preview =
        UI::RankUtils::GetRankPreview(rankVisualRegistry->GetSingleton(), rank, UI::RankPreviewType::Location);
    for (std::size_t index = 0; index < rankStarRoots.size(); ++index) {
        // Just one root is active, the one whose position counted from 1 equals the star count: a
        // count of 2 activates index 1. A count outside the list leaves them all inactive.
        rankStarRoots[index]->SetActive(static_cast<int>(index) + 1 == preview.Count);
    }
    for (const Handle<UI::ContentImage>& image : rankStarImages) {
        image->SetReference(preview.Sprite);
    }
}

// Starts a reveal that was held back while the component was disabled, and replays it on each
// later enabling with the popup open.
void GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnEnabled() {
    if (internalState.IsActive) {
        ShowPreview();
    }
}

// A reveal that is still playing is stopped first, without counting as finished; closing waits for the new one.
void GlobalMapLocationRankUpgradeNotificationRootUIComponent::ShowPreview() {
    // Unsubscribing has to precede `Stop`, as stopping a running timeline can raise `Stopped` and
    // `OnCompleteAnimation` would then unblock closing.
    timelineStopped.Unsubscribe();
    timeline->Stop();
    timeline->SetTime(0);
    timeline->Evaluate();
    timelineStopped = timeline->Stopped.Subscribe(
        this, &GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnCompleteAnimation);
    // Set again because on a replay from `OnEnabled` the earlier reveal may have cleared it.
    UpdateInternalState()->IsAnimating = true;
    timeline->Play();
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnCompleteAnimation() {
    // `ShowPreview` subscribes anew for each run, so the handler is dropped once it has fired.
    timelineStopped.Unsubscribe();
    UpdateInternalState()->IsAnimating = false;
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::RevealNewStar() {
    // Empty where the scene lists no timelines; the reveal then goes on without the star's own
    // animation.
    if (currentStarRevealTimeline) {
        currentStarRevealTimeline->Play();
    }
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void GlobalMapLocationRankUpgradeNotificationRootUIComponent::Back() {
    // Clicks are dropped, not kept for later; the player has to press again after
    // `OnCompleteAnimation`.
    if (internalState.IsAnimating) {
        return;
    }
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

} // namespace Orvane::Client::GlobalMap
