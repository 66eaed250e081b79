/*
 * Drives the card that shows another player and offers actions on them. OnStateChanges turns the
 * tooltip state into internalState and feeds the child components; OnRender then sets visibility,
 * dimming and button states from internalState and currentState. The click handlers read the same
 * internalState.TooltipData, which is null while no player card is shown, so those that need it
 * check it first. Actions leave as events or calls on the store, and a completed one closes the
 * card, while a refused one shows a text below it and leaves it open.
 */
#include "client/tooltips/player_card.h"

#include <algorithm>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/maze/maze_achievements.h"
#include "client/moderation/player_card_actions.h"
#include "client/party/custom_party_members_state.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "core/container/static_group.h"
#include "model/chat/chat_moderator_state.h"
#include "model/flow/player_location_state_utils.h"
#include "model/friends/friend_events.h"
#include "model/party/custom_party_events.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/friends/friend_list_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tooltips {

namespace {

// Scans linearly and gives false for an empty list; OnRender asks it about incoming and outgoing
// requests alike.
bool HoldsRequestOf(const std::vector<State::FriendRequest>& requests, Core::UserId userId) {
    return std::ranges::any_of(requests, [&](const State::FriendRequest& request) { return request.UserId == userId; });
}

} // namespace

// Has to run before OnStateChanges, which dereferences this pointer without a check. It points at
// the registry's own entry rather than at a copy.
void PlayerInfoTooltipNotificationRootUIComponent::OnDefined() {
    internalState.UIGeneralEntry = &uiGeneralRegistry->GetSingleton();
}

void PlayerInfoTooltipNotificationRootUIComponent::OnCreate() {
    using Self = PlayerInfoTooltipNotificationRootUIComponent;
    inviteGroupButton->OnClick.Subscribe(this, &Self::OnInvitePartyClick);
    addToFriendButton->OnClick.Subscribe(this, &Self::OnAddFriendClick);
    removeFriendButton->OnClick.Subscribe(this, &Self::OnRemoveFriendClick);
    blockButton->OnClick.Subscribe(this, &Self::BlockUser);
    reportButton->OnClick.Subscribe(this, &Self::ReportUser);
    playerInfoButton->OnClick.Subscribe(this, &Self::OnPlayerInfoClick);
    messageButton->OnClick.Subscribe(this, &Self::OnPrivateMessageClick);
    muteButton->OnClick.Subscribe(this, [this] { OnMuteClick(false); });
    unmuteButton->OnClick.Subscribe(this, [this] { OnMuteClick(false); });
}

void PlayerInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    // Everything below writes through this edit, so OnRender and the click handlers see one
    // consistent set of values for the player shown.
    const auto edit = UpdateInternalState();
    edit->TooltipData = InfoTooltipNotificationUtils::GetTooltipData<PlayerTooltipData>(*currentState.InfoTooltipState);
    edit->IsActive = static_cast<bool>(edit->TooltipData);
    // With no player data the child components keep what they last received; OnRender hides the
    // root, so none of it shows. Dropping leaderboardRanks also lets go of the tooltip data that
    // its deleter holds.
    if (!edit->IsActive) {
        leaderboardRanks.reset();
        return;
    }
    const PlayerTooltipData& data = *edit->TooltipData;
    const State::PlayerClassState& shown = *data.PlayerClassState;
    // Stays null without a location state or when the registry gives no entry, and
    // IsInRaidAwayFromMap takes null as not being in a raid.
    edit->Location = currentState.PlayerLocationState
                         ? locationRegistry->TryGet(Model::GetCurrentLocation(currentState.PlayerLocationState))
                         : nullptr;
    // The map belongs to the tooltip data, so the deleter frees nothing; its captured copy of
    // TooltipData keeps the map alive for as long as a child holds the pointer. While the address
    // is unchanged the same pointer is reused, so repeated state changes for one card do not hand
    // the children a new one.
    if (!leaderboardRanks || leaderboardRanks.get() != &data.LeaderboardRanks) {
        leaderboardRanks = std::shared_ptr<const OrderedMap<Core::ClassId, int>>(
            &data.LeaderboardRanks, [keep = edit->TooltipData](const OrderedMap<Core::ClassId, int>*) {});
    }

    const Core::ClassId current = shown.CurrentClassId;
    const int currentLevel = Rules::ClassUtils::GetClassLevel(shown, current);
    const int currentRank = Rules::ClassUtils::GetClassRank(shown, current);
    // A class without a place in the map gives a null pointer, passed on as nullopt rather than as
    // place 0.
    const int* currentPlace = data.LeaderboardRanks.Find(current);
    UpdateComponent(classUIComponent, {.ClassId = current,
                                       .ClassRank = currentRank,
                                       .ClassLevel = currentLevel,
                                       .LeaderboardRank = currentPlace ? std::optional(*currentPlace) : std::nullopt,
                                       .ClassVisualRegistry = classVisualRegistry.Lock(),
                                       .LeaderboardVisualRegistry = leaderboardVisualRegistry.Lock(),
                                       .RankVisualRegistry = rankVisualRegistry.Lock()});
    UpdateComponent(nameUIComponent,
                    {.UnitName = data.PlayerState ? data.PlayerState->Name : std::string(), .IsPvPModeActive = false});

    // Measured against the clock at this state change and then held until the next one; OnRender
    // does not ask the time again.
    edit->IsClassExperiencePremiumActive = Rules::ClassUtils::IsExperiencePremiumActive(shown, timeProvider->Current());
    // Takes the class state from currentState, not the shown player's, which is in shown.
    edit->IsReportAvailable = Moderation::PlayerCardActions::IsReportAvailable(
        *edit->UIGeneralEntry, currentState.PlayerClassState.State.Get());
    edit->IsCurrentUserChatModerator =
        currentState.ChatModeratorState && currentState.ChatModeratorState->IsCurrentUserModerator;

    std::vector<Rules::ActiveClass> classes;
    classes.reserve(shown.ClassLevels.size());
    // The premium flag is false in every row, because the card shows the premium through its own
    // indicator in OnRender.
    for (const auto& [classId, level] : shown.ClassLevels) {
        classes.push_back({.Id = classId,
                           .Rank = Rules::ClassUtils::GetClassRank(shown, classId),
                           .Level = level,
                           .IsExperiencePremiumActive = false});
    }
    // A player without recorded class levels still gets one row, built from the current class.
    if (classes.empty()) {
        classes.push_back({.Id = current, .Rank = currentRank, .Level = currentLevel});
    } else {
        // Highest rank first; stability keeps equal ranks in the order of ClassLevels. Ranks 2, 5,
        // 2 become 5, 2, 2 with the first 2 still ahead of the last. Level plays no part in the
        // order.
        StableSort(classes, [](const Rules::ActiveClass& a, const Rules::ActiveClass& b) { return a.Rank > b.Rank; });
    }
    // The rows are moved out, so classes must not be read after this line. They carry the revision
    // of the tooltip state that they were built from.
    edit->Classes.SetData(std::move(classes), currentState.InfoTooltipState.Revision);
    UpdateComponent(classesContainerUIComponent, {.Classes = edit->Classes,
                                                  .LeaderboardRanks = leaderboardRanks,
                                                  .ClassConfigRegistry = classConfigRegistry.Lock(),
                                                  .ClassVisualRegistry = classVisualRegistry.Lock(),
                                                  .LeaderboardVisualRegistry = leaderboardVisualRegistry.Lock(),
                                                  .RankVisualRegistry = rankVisualRegistry.Lock()});
    UpdateComponent(achievementsContainerUIComponent, {.MazeProgressState = data.MazeProgressState});
}

void PlayerInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    // IsActive is true exactly when TooltipData is set, so this return is what makes the
    // dereference below valid.
    if (!internalState.IsActive) {
        return;
    }
    const Core::UserId shown = internalState.TooltipData->UserId;
    const bool isMember =
        currentState.CustomPartyMembersState && currentState.CustomPartyMembersState->MemberStates.Contains(shown);
    // Only membership disables the button. With a full party it stays pressable at half alpha, and
    // the click then explains the refusal.
    inviteGroupButton->SetInteractable(!isMember);
    classExperiencePremiunmIndicator->SetActive(internalState.IsClassExperiencePremiumActive);
    // The tint of a button that cannot be pressed reaches only its plate, so a member's invitation is dimmed whole,
    // as one that would be refused is: neither is offered.
    const bool canInvite = !IsInRaidAwayFromMap() && !IsPartyFull();
    inviteButtonCanvasGroup->SetAlpha(!isMember && canInvite ? 1.0f : 0.5f);

    // Without a friend list the add button shows and the remove button does not. A pending request
    // in either direction hides the add button, so a player who has one and is not yet a contact
    // gets neither.
    bool isFriend = false;
    bool canAdd = true;
    if (const State::FriendListState* friends = currentState.FriendListState.State.Get()) {
        isFriend = std::ranges::find(friends->Contacts, shown) != friends->Contacts.end();
        canAdd = !HoldsRequestOf(friends->Incoming, shown) && !HoldsRequestOf(friends->Outgoing, shown);
    }
    addToFriendButton->Owner().SetActive(canAdd && !isFriend);
    removeFriendButton->Owner().SetActive(isFriend);
    blockButton->Owner().SetActive(internalState.IsCurrentUserChatModerator);
}

// No party state counts as not full.
bool PlayerInfoTooltipNotificationRootUIComponent::IsPartyFull() const {
    return currentState.CustomPartyState && Model::CustomPartyUtils::IsFull(*currentState.CustomPartyState);
}

// A raid is entered by its party as it stands: nobody joins one from inside it.
bool PlayerInfoTooltipNotificationRootUIComponent::IsInRaidAwayFromMap() const {
    // A missing location state reads as away from the map, but Location is then null too, so the
    // result is still false.
    const bool isGlobalMapActive =
        currentState.PlayerLocationState && currentState.PlayerLocationState->IsGlobalMapActive;
    return !isGlobalMapActive && internalState.Location && Rules::IsRaidLocation(*internalState.Location);
}

// The checks run in a fixed order and the first that fails gives the only text: a full party
// inside a raid reports the full party. Each refusal leaves the card open.
void PlayerInfoTooltipNotificationRootUIComponent::OnInvitePartyClick() {
    if (!internalState.TooltipData) {
        return;
    }
    if (IsPartyFull()) {
        ShowBelow(groupIsFull);
        return;
    }
    if (IsInRaidAwayFromMap()) {
        ShowBelow(leaveLocationId);
        return;
    }
    // A tutorial state that is not there counts as an unfinished tutorial.
    if (!currentState.TutorialState || !currentState.TutorialState->IsTutorialCompleted) {
        ShowBelow(completeTutorialId);
        return;
    }
    // This is a reference into the tooltip data, so the event is built from it before Close.
    const PlayerTooltipData& data = *internalState.TooltipData;
    Send<StaticGroup>(Model::SendCustomPartyInvitation{
        .UserId = data.UserId, .Name = data.PlayerState ? data.PlayerState->Name : std::string()});
    Close();
}

void PlayerInfoTooltipNotificationRootUIComponent::OnAddFriendClick() {
    if (!internalState.TooltipData) {
        return;
    }
    const PlayerTooltipData& data = *internalState.TooltipData;
    // Two events go out: the invitation itself, then a notice that carries the source recorded in
    // the tooltip data.
    Send<StaticGroup>(Model::SendFriendInvitationEvent::WithArgs(data.UserId, data.PlayerState ? data.PlayerState->Name
                                                                                               : std::string()));
    Send<StaticGroup>(Model::FriendRequestSentEvent::WithValue(data.Source));
    Close();
}

void PlayerInfoTooltipNotificationRootUIComponent::OnRemoveFriendClick() {
    if (!internalState.TooltipData) {
        return;
    }
    Send<StaticGroup>(Model::RemoveFriendEvent::WithArgs(internalState.TooltipData->UserId));
    Close();
}

void PlayerInfoTooltipNotificationRootUIComponent::BlockUser() {
    if (!internalState.TooltipData) {
        return;
    }
    // Passes on the whole tooltip data, not just the id. OnRender shows this button to chat
    // moderators only.
    Moderation::PlayerCardActions::OpenModerationPanel(*store, internalState.TooltipData);
    Close();
}

// Only the id is handed over, by value, so the coroutine has its own copy across the wait.
void PlayerInfoTooltipNotificationRootUIComponent::ReportUser() {
    if (internalState.TooltipData) {
        ReportUserAsync(internalState.TooltipData->UserId);
    }
}

// The card may have closed or shown someone else by the time the answer comes; the answer is acted on all the same.
Task<> PlayerInfoTooltipNotificationRootUIComponent::ReportUserAsync(Core::UserId userId) {
    const bool isOpened = co_await Moderation::PlayerCardActions::TryOpenReportPanelAsync(
        store.Lock(), userReportsService.Lock(), uiGeneralRegistry.Lock(), internalState.IsReportAvailable, userId,
        localizationProvider.Lock(),
        {.ReportMinLevelNotReachedId = reportMinLevelNotReachedId,
         .PlayerReportCannotReportByTimeId = playerReportCannotReportByTimeId,
         .PlayerReportSomethingWentWrongId = playerReportSomethingWentWrongId});
    // When the panel does not open, the card stays up.
    if (isOpened) {
        Close();
    }
}

void PlayerInfoTooltipNotificationRootUIComponent::OnPlayerInfoClick() {
    ShowBelow(notImplementedFeatureId);
}

void PlayerInfoTooltipNotificationRootUIComponent::OnPrivateMessageClick() {
    ShowBelow(notImplementedFeatureId);
}

void PlayerInfoTooltipNotificationRootUIComponent::OnMuteClick(bool /*muted*/) {
    ShowBelow(notImplementedFeatureId);
}

// The text is anchored to viewRect, and the card itself is not closed.
void PlayerInfoTooltipNotificationRootUIComponent::ShowBelow(Core::UILocalizationId textId) {
    InfoTooltipNotificationUtils::ShowTooltip(*store, *this, *viewRect, textId, *localizationProvider);
}

// Touches only the store; internalState changes when OnStateChanges next finds no player data.
void PlayerInfoTooltipNotificationRootUIComponent::Close() {
    InfoTooltipNotificationUtils::CloseInfoTooltip(*store);
}

} // namespace Orvane::Client::Tooltips

// Stands outside the namespaces, hence the fully qualified name.
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::PlayerInfoTooltipNotificationRootUIComponent)
