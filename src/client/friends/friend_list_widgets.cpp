/*
 * Draws the entries of the friend list. A friend entry and an invite entry each turn their own
 * state into a PlayerInfoCurrentState and hand it to a nested player info component, which shows
 * the name, class, rank and online status. State flows down through UpdateComponent, while clicks
 * go out through the callbacks held in the entry's state. The status depends on the clock as well
 * as on state, so the nested component works it out in OnFrame, keeps it in its internal state and
 * draws from there in OnRender.
 */
#include "client/friends/friend_list_widgets.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_utils.h"
#include "ui/text/time_utils.h"

namespace Orvane::Client::Friends {

namespace {

// The entry's own rect goes along with the user, so the receiver can tell where the click came
// from. An entry without a RectTransform reports nothing.
void ShowInfoOfOwnRect(const Component& entry, const ShowInfoAction& showInfo, Core::UserId user) {
    if (const auto* rect = entry.Owner().GetComponent<Canvas::RectTransform>().Get()) {
        showInfo(user, *rect);
    }
}

// Shared by both kinds of entry, which hold the same facts in different shapes. The rank is looked
// up for the user and the shown class together, so it has to be found again when the class
// changes.
PlayerInfoCurrentState PlayerInfoOf(bool isActive, std::optional<std::string> name, const Rules::ActiveClass& classData,
                                    const DateTime& lastOnlineTime, const Snapshot<Battle::LeaderboardsState>& ranks,
                                    Core::UserId user, const Ref<FriendListContext>& context) {
    return {.IsActive = isActive,
            .UnitName = std::move(name),
            .ClassData = classData,
            .LastOnlineTime = lastOnlineTime,
            .LeaderboardRank = Battle::LeaderboardStateUtil::FindRank(ranks.State.Get(), user, classData.Id),
            .Context = context};
}

} // namespace

// Measured in seconds, as OnFrame compares it with elapsed seconds; a player away for exactly this
// long already counts as offline.
int FriendListContext::OfflineTimeLimit() const {
    return UIGeneralRegistry->GetSingleton().OfflineTimeLimit;
}

void PlayerInfoUIComponent::OnStateChanges() {
    const Rules::ActiveClass& classData = currentState.ClassData;
    UpdateComponent(unitClassUIComponent, {.ClassId = classData.Id,
                                           .ClassRank = classData.Rank,
                                           .ClassLevel = classData.Level,
                                           .LeaderboardRank = currentState.LeaderboardRank,
                                           .ClassVisualRegistry = currentState.Context->ClassVisualRegistry,
                                           .LeaderboardVisualRegistry = currentState.Context->LeaderboardVisualRegistry,
                                           .RankVisualRegistry = currentState.Context->RankVisualRegistry});
    // Works out the status at once, so that a new LastOnlineTime does not have to wait for the
    // next frame.
    OnFrame();
}

void PlayerInfoUIComponent::OnFrame() {
    if (!currentState.IsActive || !currentState.Context) {
        return;
    }
    // This status stands when LastOnlineTime is unset: offline for 3628800 seconds, which is 42
    // days.
    PlayerInfoInternalState status{.IsOnline = false, .OfflineTimeSec = DefaultOfflineTime};
    if (currentState.LastOnlineTime != DateTime()) {
        const double elapsed =
            (currentState.Context->TimeProvider->Current() - currentState.LastOnlineTime).TotalSeconds();
        // The clamp keeps the rounded value within an int: 10000000000 seconds would become
        // 1000000000. The online test uses the unclamped time, and a LastOnlineTime ahead of the
        // clock gives a negative one, which is below any positive limit.
        status = {.IsOnline = elapsed < currentState.Context->OfflineTimeLimit(),
                  .OfflineTimeSec = RoundToInt(Clamp(elapsed, -1e9, 1e9))};
    }
    // The internal state is edited only when the rounded result differs. Elapsed times of 59.6 and
    // 60.3 seconds both give 60, so the frames between them change nothing.
    if (status.IsOnline != internalState.IsOnline || status.OfflineTimeSec != internalState.OfflineTimeSec) {
        const auto edit = UpdateInternalState();
        edit->IsOnline = status.IsOnline;
        edit->OfflineTimeSec = status.OfflineTimeSec;
    }
}

void PlayerInfoUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
    if (currentState.UnitName) {
        nameText->SetLiteral(*currentState.UnitName);
    } else {
        nameText->SetText(texts.GetLocalizedString(loadingTextId));
    }
    const Color& color = internalState.IsOnline ? onlineColor : offlineColor;
    statusText->SetColor(color);
    // The icon may be absent from a layout, unlike the two texts, which must be set.
    if (statusIcon) {
        statusIcon->SetColor(color);
    }
    const std::string time =
        UI::TimeUtils::FormatSecondsToString(internalState.OfflineTimeSec, currentState.Context->LocalizationProvider,
                                             UI::TimeFormat::ShortLabel_TwoLargest);
    statusText->SetText(
        FormatText(texts.GetLocalizedString(internalState.IsOnline ? onlineTextId : offlineTextId), time));
}

// The handlers read currentState at the moment of the click, so they act on the user that the
// entry shows then, not the one it had when it was created.
void FriendListItemUIComponent::OnCreate() {
    chatButton->OnClick.Subscribe(this, [this] { currentState.StartPrivateChat(currentState.UserId); });
    inviteButton->OnClick.Subscribe(this, [this] { currentState.InviteToParty(currentState.UserId); });
    showInfoButton->OnClick.Subscribe(this, &FriendListItemUIComponent::OnShowInfo);
}

void FriendListItemUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    // The active class depends on the time as well as on the state. It is worked out here and not
    // on each frame, so a class that changes with time alone shows at the next state change.
    const Rules::ActiveClass classData = Rules::ClassUtils::GetActiveClass(
        *currentState.PlayerClassState, currentState.Context->TimeProvider->Current());
    UpdateComponent(playerInfoUIComponent,
                    PlayerInfoOf(currentState.IsActive, currentState.PlayerState->Name, classData,
                                 currentState.LastOnlineTimeState->LastOnlineTime, currentState.LeaderboardsState,
                                 currentState.UserId, currentState.Context));
}

void FriendListItemUIComponent::OnRender() {
    inviteButton->Owner().SetActive(!currentState.IsInParty);
}

void FriendListItemUIComponent::OnShowInfo() {
    ShowInfoOfOwnRect(*this, currentState.ShowInfo, currentState.UserId);
}

void FriendInviteItemUIComponent::OnCreate() {
    acceptButton->OnClick.Subscribe(this, [this] { currentState.Accept(currentState.UserId); });
    cancelButton->OnClick.Subscribe(this, [this] { currentState.Cancel(currentState.UserId); });
    showInfoButton->OnClick.Subscribe(this, &FriendInviteItemUIComponent::OnShowInfo);
}

void FriendInviteItemUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    UpdateComponent(playerInfoUIComponent,
                    PlayerInfoOf(currentState.IsActive, currentState.UnitName, currentState.ClassData,
                                 currentState.LastOnlineTime, currentState.LeaderboardsState, currentState.UserId,
                                 currentState.Context));
}

void FriendInviteItemUIComponent::OnRender() {
    // The accept button and the wait icon exclude each other, while the cancel button is left
    // alone and so serves both directions.
    acceptButton->Owner().SetActive(currentState.IsIncoming);
    waitIcon->SetActive(!currentState.IsIncoming);
}

void FriendInviteItemUIComponent::OnShowInfo() {
    ShowInfoOfOwnRect(*this, currentState.ShowInfo, currentState.UserId);
}

} // namespace Orvane::Client::Friends

// Each ORVANE_DESCRIBED_ONCE line in the header has its match here, so a component added or
// removed there needs the same change here.
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::PlayerInfoUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::FriendListItemUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::FriendInviteItemUIComponent)
