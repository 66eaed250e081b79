#include "client/match_flow/location_exit_confirm_notification.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/location_panel/hidden_rewards.h"
#include "client/tooltips/client_info_tooltips.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::MatchFlow {

using Rules::NotificationType;

void LocationExitConfirmNotificationRootUIComponent::OnCreate() {
    yesButton->OnClick.Subscribe(this, &LocationExitConfirmNotificationRootUIComponent::OnYesExitLocationClick);
    cancelButton->OnClick.Subscribe(this, &LocationExitConfirmNotificationRootUIComponent::Back);
    rewardsComponent->InitState().OnClick = {this, &LocationExitConfirmNotificationRootUIComponent::OnRewardClick};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void LocationExitConfirmNotificationRootUIComponent::OnStateChanges() {
    const bool isBlocked = currentState.LocationExitBlockState && currentState.LocationExitBlockState->IsBlocked();
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(
        this, currentState.NotificationState, NotificationType::LocationExitConfirm, *store, !isBlocked);
    if (!internalState.IsActive) {
        return;
    }
    const Core::LocationId current =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    const Rules::LocationEntry* location = locationRegistry->TryGet(current);
    UpdateInternalState()->IsFarmLocation = location && location->MatchType == Rules::MatchType::Raid;
    if (internalState.IsFarmLocation) {
        UpdateRewards(current);
    }
}

// The final rewards that the raid would give at its node's tier; none when its look has no description of the tier.
void LocationExitConfirmNotificationRootUIComponent::UpdateRewards(Core::LocationId current) {
    const Core::GlobalMapNodeId node =
        globalMapProvider->TryGetGlobalMapNodeByLocationId(current).value_or(Core::GlobalMapNodeId());
    const int tier = reputationRestrictionsProvider->GetNodeTier(node);
    const Rules::LocationVisualEntry* visual = locationVisualRegistry->TryGet(current);
    const Rules::TierToDescription* description = visual ? visual->GetDescriptionByTier(tier) : nullptr;
    const auto visuals = MakeRef<GlobalMap::RankBonusVisuals>();
    visuals->LocalizationProvider = Ref<Configuration::ILocalizationProvider>(localizationProvider);
    visuals->RarityProvider = Ref<Rules::RarityProvider>(rarityProvider);
    visuals->TierVisualRegistry = Ref<Battle::TierVisualRegistry>(tierVisualRegistry);
    visuals->RankVisualRegistry = Ref<Rules::RankVisualRegistry>(rankVisualRegistry);
    UpdateInternalState()->HasRewards = description && !description->PreviewFinalRewards.empty();
    const auto edit = UpdateComponent(rewardsComponent);
    edit->HiddenRewards = description ? UI::SharedList<Core::HiddenRewardId>(description->PreviewFinalRewards)
                                      : UI::SharedList<Core::HiddenRewardId>();
    edit->Visuals = visuals;
    edit->HiddenRewardVisualRegistry = Ref<Battle::HiddenRewardVisualRegistry>(hiddenRewardVisualRegistry);
}

void LocationExitConfirmNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Model::LocationProgressState* progress =
        currentState.LocationProgressState ? currentState.LocationProgressState.State.Get() : nullptr;
    // A closed chest is told of first, even in a place already cleared.
    const bool chestWaiting = progress && Model::IsFinalChestWaiting(*progress);
    const bool cleared = progress && progress->LocationCompleted && !chestWaiting;
    // A raid whose look names no final rewards for its tier leaves no empty row between the question and its words.
    rewardsComponent->Owner().SetActive(internalState.IsFarmLocation && !cleared && internalState.HasRewards);
    if (cleared) {
        header->SetActive(false);
        descriptionText->SetText(Localized(descriptionLocationCompleteId));
        return;
    }
    header->SetActive(true);
    if (chestWaiting) {
        headerText->SetText(Localized(headerOpenChestTextId));
        descriptionText->SetText(Localized(descriptionOpenChestId));
        return;
    }
    // The members are the others; one other still leaves the player alone in the location.
    const std::size_t others = currentState.PartyState ? currentState.PartyState->Members.size() : 0;
    headerText->SetText(Localized(headerTextId));
    descriptionText->SetText(Localized(others >= 2 ? descriptionGroupId : descriptionSoloId));
}

void LocationExitConfirmNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void LocationExitConfirmNotificationRootUIComponent::OnRewardClick(const GlobalMap::HiddenRewardInfoArgs& args) {
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(*store, args.HiddenRewardId, *args.Root);
}

// Where a step of the exit knows the way on, the rewards left behind lead there and no choice of where to go follows.
void LocationExitConfirmNotificationRootUIComponent::OnYesExitLocationClick() {
    if (afterConfirmation && afterConfirmation->TryLeadOn()) {
        Back();
        return;
    }
    UI::NotificationRoot::Show(*store, NotificationType::LocationExit);
}

} // namespace Orvane::Client::MatchFlow
