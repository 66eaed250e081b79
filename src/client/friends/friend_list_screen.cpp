/*
 * Fills the friends window from store snapshots and turns its clicks into events, store actions or
 * backend requests. The root component works out whether the window is shown, then passes
 * snapshots, callbacks and a shared context down to three containers, which build one entry per
 * user. Clicks travel back up through those callbacks to the root. Answers to requests run as
 * coroutines from here, while invitations to friends and parties are sent as events for others to
 * handle. The context must exist before the containers do anything, as they return early without
 * it.
 */
#include "client/friends/friend_list_screen.h"

#include <algorithm>

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/tabs.h"
#include "client/friends/friend_list_utils.h"
#include "client/notifiers/notifiers.h"
#include "client/tooltips/player_card_loader.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/destroy_token_source.h"
#include "model/another_users/another_users_state.h"
#include "model/friends/friend_events.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"
#include "model/user/user_storage.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"
#include "rules/classes/class_utils.h"
#include "rules/friends/friend_list_operations.h"
#include "rules/ranks/rank_visual_registry.h"
#include "services/another_users/another_users_data_service.h"
#include "services/moderation/moderation_services.h"
#include "services/ratings/rating_provider.h"
#include "state/friends/friend_list_state.h"
#include "state/meta_store/meta_store_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::Friends {

using Model::AnotherUsersStateExtension::GetOrDefault;
using Rules::NotificationType;

// Rebuilds the entries from the contacts. Until both the context and the friend list are present,
// it leaves the views and the count as they were.
void FriendListContainerUIComponent::OnStateChanges() {
    if (!currentState.Context || !currentState.FriendListState) {
        return;
    }
    const int offlineTimeLimit = currentState.Context->OfflineTimeLimit();
    {
        // The edit is confined to this block, so it is finished before the entries are updated.
        const auto edit = UpdateInternalState();
        edit->OfflineTimeLimit = offlineTimeLimit;
        edit->OnlineCount = CountOnline(offlineTimeLimit);
    }
    const std::vector<Core::UserId>& contacts = currentState.FriendListState->Contacts;
    // May be null when the player has no party state; IsInParty below tests for that before it
    // reads the members.
    const Model::CustomPartyState* party = currentState.CustomPartyState.State.Get();
    // The loop runs over views but indexes contacts, so the number of views has to equal the
    // number of contacts asked for here.
    GetOrCreateItemViews(static_cast<int>(contacts.size()));
    for (int index = 0; index < views.Count(); ++index) {
        const Core::UserId user = contacts[static_cast<std::size_t>(index)];
        // Each callback reads currentState when it is clicked, so an entry calls the action the
        // container holds at that moment, not the one it held when the entry was filled. States
        // not yet loaded are replaced by defaults, so a friend's entry appears before their data
        // does.
        UpdateComponent(
            views[index],
            {.UserId = user,
             .PlayerState = GetOrDefault<State::PlayerState>(currentState.AnotherUsersState, user),
             .PlayerClassState = GetOrDefault<State::PlayerClassState>(currentState.AnotherUsersState, user),
             .LastOnlineTimeState = GetOrDefault<State::LastOnlineTimeState>(currentState.AnotherUsersState, user),
             .LeaderboardsState = currentState.LeaderboardsState,
             .IsActive = currentState.IsActive,
             .IsInParty = party && std::ranges::find(party->Members, user) != party->Members.end(),
             .InviteToParty = {this, [this](Core::UserId id) { currentState.InviteToParty(id); }},
             .StartPrivateChat = {this, [this](Core::UserId id) { currentState.StartPrivateChat(id); }},
             .ShowInfo = {this, [this](Core::UserId id,
                                       const Canvas::RectTransform& rect) { currentState.ShowInfo(id, rect); }},
             .Context = currentState.Context});
    }
    // Comes after the loop, once the entries have their new contents.
    ForceRebuildContainer();
}

// A friend seen exactly at the limit still counts as online here, though the entry shows them away.
int FriendListContainerUIComponent::CountOnline(int offlineTimeLimit) const {
    // With a limit of 60 seconds at 12:00:00, since is 11:59:00, and a friend last seen at
    // 11:59:00 or later is counted. Someone without a loaded LastOnlineTimeState is judged by the
    // default's time.
    const DateTime since = currentState.Context->TimeProvider->Current() - TimeSpan::FromSeconds(offlineTimeLimit);
    return static_cast<int>(std::ranges::count_if(currentState.FriendListState->Contacts, [&](Core::UserId user) {
        return GetOrDefault<State::LastOnlineTimeState>(currentState.AnotherUsersState, user)->LastOnlineTime >= since;
    }));
}

// Time alone can move a friend past the limit, with no state change to trigger OnStateChanges.
// While the tab is hidden the count is left alone; the change of IsActive that shows it again
// brings a fresh count.
void FriendListContainerUIComponent::OnFrame() {
    if (!currentState.IsActive || !currentState.Context || !currentState.FriendListState) {
        return;
    }
    // Writes the internal state only when the number differs, so an unchanged count causes no
    // update on every frame.
    if (const int online = CountOnline(internalState.OfflineTimeLimit); online != internalState.OnlineCount) {
        UpdateInternalState()->OnlineCount = online;
    }
}

void FriendListContainerUIComponent::OnRender() {
    if (!currentState.Context || !currentState.FriendListState) {
        return;
    }
    // The localized format receives the online count first and the total of contacts second, so
    // translations of counterFormat have to fit that order.
    counterText->SetText(FormatText(currentState.Context->LocalizationProvider->GetLocalizedString(counterFormat),
                                    internalState.OnlineCount,
                                    static_cast<int>(currentState.FriendListState->Contacts.size())));
}

// Lays both request lists end to end in one run of views, with the received requests ahead of the
// sent ones.
void FriendInviteContainerUIComponent::OnStateChanges() {
    if (!currentState.Context || !currentState.FriendListState) {
        return;
    }
    const State::FriendListState& list = *currentState.FriendListState;
    GetOrCreateItemViews(static_cast<int>(list.Incoming.size() + list.Outgoing.size()));
    // Taken once, so every entry's active class is judged at the same moment.
    const DateTime now = currentState.Context->TimeProvider->Current();
    for (int index = 0; index < views.Count(); ++index) {
        const auto position = static_cast<std::size_t>(index);
        // With 2 incoming and 3 outgoing requests, positions 0 and 1 are incoming, and position 2
        // reads Outgoing[0]. The subtraction below is reached only when position is at least
        // Incoming.size(), so it can't wrap around.
        const bool isIncoming = position < list.Incoming.size();
        const Core::UserId user =
            isIncoming ? list.Incoming[position].UserId : list.Outgoing[position - list.Incoming.size()].UserId;
        // A sent request gets an empty Accept action, as only the other side can accept it. Cancel
        // is set for both: it declines a received request and withdraws a sent one.
        UpdateComponent(
            views[index],
            {.UserId = user,
             .IsIncoming = isIncoming,
             .UnitName = GetOrDefault<State::PlayerState>(currentState.AnotherUsersState, user)->Name,
             .ClassData = Rules::ClassUtils::GetActiveClass(
                 *GetOrDefault<State::PlayerClassState>(currentState.AnotherUsersState, user), now),
             .LastOnlineTime =
                 GetOrDefault<State::LastOnlineTimeState>(currentState.AnotherUsersState, user)->LastOnlineTime,
             .LeaderboardsState = currentState.LeaderboardsState,
             .IsActive = currentState.IsActive,
             .Accept = isIncoming ? UserAction{this, [this](Core::UserId id) { currentState.AcceptInvite(id); }}
                                  : UserAction(),
             .Cancel = {this, [this](Core::UserId id) { currentState.CancelInvite(id); }},
             .ShowInfo = {this, [this](Core::UserId id,
                                       const Canvas::RectTransform& rect) { currentState.ShowInfo(id, rect); }},
             .Context = currentState.Context});
    }
    ForceRebuildContainer();
}

// Friends and requesters are listed here too: whoever was met.
void RecentPlayersContainerUIComponent::OnStateChanges() {
    // This container depends on the recent players instead of the friend list, so it can fill even
    // before the friend list has arrived.
    if (!currentState.Context || !currentState.RecentPlayersState) {
        return;
    }
    const Battle::RecentPlayersState& recent = *currentState.RecentPlayersState;
    const int count = static_cast<int>(recent.BattleLocationUserIds.size());
    GetOrCreateItemViews(count);
    const DateTime now = currentState.Context->TimeProvider->Current();
    for (int index = 0; index < views.Count(); ++index) {
        // Reads the ids from the back, because the last one is the latest met. With 3 ids, views
        // 0, 1 and 2 show ids 2, 1 and 0.
        const Core::UserId user = recent.BattleLocationUserIds[static_cast<std::size_t>(count - 1 - index)];
        // Null when the map has no record for an id in the list. The entry is still shown, with no
        // name, a default class and the current time.
        const Battle::RecentPlayerState* seen = recent.RecentPlayersStateMap.Find(user);
        // IsIncoming is set so that the shared entry type offers its accept action, which here
        // sends an invitation; Cancel forgets the player. A player not marked as disconnected gets
        // the current time as the last time online.
        UpdateComponent(views[index], {.UserId = user,
                                       .IsIncoming = true,
                                       .UnitName = seen ? std::optional(seen->UnitName) : std::nullopt,
                                       .ClassData = seen ? seen->ClassData : Rules::ActiveClass(),
                                       .LastOnlineTime = seen && seen->IsDisconnected ? seen->DisconnectTime : now,
                                       .LeaderboardsState = currentState.LeaderboardsState,
                                       .IsActive = currentState.IsActive,
                                       .Accept = {this, [this](Core::UserId id) { currentState.SendInvite(id); }},
                                       .Cancel = {this, [this](Core::UserId id) { currentState.RemoveEntry(id); }},
                                       .ShowInfo = {this,
                                                    [this](Core::UserId id, const Canvas::RectTransform& rect) {
                                                        currentState.ShowInfo(id, rect);
                                                    }},
                                       .Context = currentState.Context});
    }
    ForceRebuildContainer();
}

// Sets up clicks once. The tabs' OnClick is put in their initial state, and the later updates of
// the tabs pass only the selection and the dot.
void FriendListRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &FriendListRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &FriendListRootUIComponent::Back);
    friendListTab->InitState().OnClick = {this, [this] { SwitchTab(Tab::FriendList, friendListTabNotifier); }};
    addFriendTab->InitState().OnClick = {this, [this] { SwitchTab(Tab::AddFriend, addFriendTabNotifier); }};
    // Hides the window at once if it starts inactive, without waiting for the first OnRender.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// Gathers the injected registries and providers into one object that the entries share by
// reference. OnStateChanges passes it to the containers.
void FriendListRootUIComponent::OnDefined() {
    context = MakeRef<FriendListContext>();
    context->ClassVisualRegistry = classVisualRegistry;
    context->LeaderboardVisualRegistry = leaderboardVisualRegistry;
    context->RankVisualRegistry = rankVisualRegistry;
    context->UIGeneralRegistry = uIGeneralRegistry;
    context->LocalizationProvider = localizationProvider;
    context->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
}

// Passes everything down again on each change, including to the containers of the tab that isn't
// selected, so that their contents are current when the player switches to them.
void FriendListRootUIComponent::OnStateChanges() {
    // Follow ties the window to the FriendList notification type; its answer decides both the
    // visibility in OnRender and the IsActive of the containers.
    const bool isActive =
        UI::NotificationRoot::Follow(this, currentState.NotificationState, NotificationType::FriendList, *store);
    UpdateInternalState()->IsActive = isActive;
    const State::ActiveNotifiersState* notifiers = currentState.ActiveNotifiersState.State.Get();
    // The notifiers' state may be null, in which case the tab shows no dot.
    UpdateComponent(friendListTab, {.IsSelected = IsTab(Tab::FriendList),
                                    .HasNotifier = notifiers && Notifiers::NotifiersUtil::HasNotifier(
                                                                    *notifiers, friendListTabNotifier)});
    UpdateComponent(addFriendTab, {.IsSelected = IsTab(Tab::AddFriend),
                                   .HasNotifier = notifiers && Notifiers::NotifiersUtil::HasNotifier(
                                                                   *notifiers, addFriendTabNotifier)});
    const ShowInfoAction showInfo{this, &FriendListRootUIComponent::ShowInfo};
    // IsActive needs both the window open and this tab selected, which is what stops the per-frame
    // count while the requests are shown.
    UpdateComponent(friendListContainerUIComponent,
                    {.FriendListState = currentState.FriendListState,
                     .AnotherUsersState = currentState.AnotherUsersState,
                     .LeaderboardsState = currentState.LeaderboardsState,
                     .CustomPartyState = currentState.CustomPartyState,
                     .IsActive = isActive && IsTab(Tab::FriendList),
                     .InviteToParty = {this, &FriendListRootUIComponent::InviteToParty},
                     .StartPrivateChat = {this, &FriendListRootUIComponent::StartPrivateChat},
                     .ShowInfo = showInfo,
                     .Context = context});
    UpdateComponent(friendInviteContainerUIComponent, {.FriendListState = currentState.FriendListState,
                                                       .AnotherUsersState = currentState.AnotherUsersState,
                                                       .LeaderboardsState = currentState.LeaderboardsState,
                                                       .IsActive = isActive && IsTab(Tab::AddFriend),
                                                       .AcceptInvite = {this, &FriendListRootUIComponent::AcceptInvite},
                                                       .CancelInvite = {this, &FriendListRootUIComponent::CancelInvite},
                                                       .ShowInfo = showInfo,
                                                       .Context = context});
    // Shares the AddFriend tab with the requests above, and so the same IsActive condition.
    UpdateComponent(recentPlayersContainerUIComponent, {.RecentPlayersState = currentState.RecentPlayersState,
                                                        .LeaderboardsState = currentState.LeaderboardsState,
                                                        .IsActive = isActive && IsTab(Tab::AddFriend),
                                                        .SendInvite = {this, &FriendListRootUIComponent::SendInvite},
                                                        .RemoveEntry = {this, &FriendListRootUIComponent::RemoveEntry},
                                                        .ShowInfo = showInfo,
                                                        .Context = context});
}

void FriendListRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // While the window is hidden, the containers keep their last active flags; the right one is
    // chosen again when it is next shown.
    if (internalState.IsActive) {
        friendListContainerUIComponent->Owner().SetActive(IsTab(Tab::FriendList));
        friendInviteContainerUIComponent->Owner().SetActive(IsTab(Tab::AddFriend));
    }
}

// Selecting a tab also clears its dot, even when that tab was already selected. The section passed
// must be the one FriendListController lights for the tab, or the dot stays.
void FriendListRootUIComponent::SwitchTab(Tab tab, Core::NotifierSectionId section) {
    selectedTab = tab;
    if (const State::ActiveNotifiersState* notifiers = currentState.ActiveNotifiersState.State.Get()) {
        Notifiers::NotifiersUtil::RemoveNotifier(*store, *notifiers, section);
    }
    // selectedTab is a plain member, outside the component's states, so nothing else announces the
    // change. The first call passes the new selection to the tabs and containers, and the second
    // has OnRender swap the visible container.
    OnStateChanges();
    ScheduleRender();
}

// Hides nothing itself: it asks for the None notification, and the window closes once that state
// comes back through OnStateChanges.
void FriendListRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

// Only sends the request as an event; the party itself isn't touched here.
void FriendListRootUIComponent::InviteToParty(Core::UserId user) {
    Send<StaticGroup>(Model::SendCustomPartyInvitation{.UserId = user, .Name = NameOf(user)});
}

// Opens the card next to rect, the place of the entry that was clicked. The load is not awaited,
// and it is given the destroy token when there is one.
void FriendListRootUIComponent::ShowInfo(Core::UserId user, const Canvas::RectTransform& rect) {
    const Ref<IDIDestroyTokenSource> quitting = Cast<IDIDestroyTokenSource>();
    Tooltips::ShowPlayerCardAsync(store.Lock(), metaStoreService.Lock(), ratingProvider.Lock(), user, rect,
                                  std::string(PlayerInfoSource), quitting ? quitting->Token() : CancellationToken());
}

// Drops the click while a loading scope is active, so a second press during a running request
// doesn't start another one.
void FriendListRootUIComponent::AcceptInvite(Core::UserId user) {
    if (UI::LoadingNotificationScope::IsActive(store.Lock())) {
        return;
    }
    AnswerAsync(userIdProvider->GetUserId(), user, true);
}

// Serves both directions: the same call declines a received request and withdraws a sent one.
void FriendListRootUIComponent::CancelInvite(Core::UserId user) {
    if (UI::LoadingNotificationScope::IsActive(store.Lock())) {
        return;
    }
    AnswerAsync(userIdProvider->GetUserId(), user, false);
}

// A blocked player may still decline or withdraw, but accepts nothing; the block says so elsewhere. What the answer
// needs is taken before the block's check, so that an answer given goes on when the window goes in the meantime.
Task<> FriendListRootUIComponent::AnswerAsync(Core::UserId self, Core::UserId user, bool accept) {
    const Ref<IStore> target = store.Lock();
    const Ref<State::IMetaStoreService> metaStore = metaStoreService.Lock();
    const Ref<Configuration::ILocalizationProvider> localization = localizationProvider.Lock();
    // The short circuit matters: with accept false the blocked service isn't asked at all, so a
    // decline or withdrawal goes on without waiting for it.
    if (accept && co_await blockedService->IsCurrentUserBlockedAsync()) {
        co_return;
    }
    // Opened after the block check, so a refused accept never shows loading, and held until the
    // request and its error handling are done.
    const UI::LoadingNotificationScope loading(target);
    // The request captures no this, only the ids, the flag and a reference to the meta store, so
    // it can run without the window.
    co_await FriendListUtils::RequestAndHandleErrorAsync(
        target, NameOf(user), localization, [metaStore, self, user, accept] {
            return accept ? Rules::FriendListOperations::AcceptInviteAsync(*metaStore, self, user)
                          : Rules::FriendListOperations::CancelInviteAsync(*metaStore, self, user);
        });
}

void FriendListRootUIComponent::SendInvite(Core::UserId user) {
    // FriendListController picks this up and makes the checks on both lists, so none are needed
    // here.
    Send<StaticGroup>(Model::SendFriendInvitationEvent::WithArgs(user, NameOf(user)));
    Send<StaticGroup>(Model::FriendRequestSentEvent::WithValue(std::string(PlayerInfoSource)));
}

// Changes only the local list of recent players. The entry goes when the new RecentPlayersState
// arrives, and no request is sent to the backend.
void FriendListRootUIComponent::RemoveEntry(Core::UserId user) {
    store->Dispatch(Battle::RecentBattleUserRemovedEvent{.UserId = user});
}

// Gives the default PlayerState's name for a user whose state isn't loaded.
std::string FriendListRootUIComponent::NameOf(Core::UserId user) const {
    return GetOrDefault<State::PlayerState>(currentState.AnotherUsersState, user)->Name;
}

} // namespace Orvane::Client::Friends

// These four types are the ones listed with ORVANE_DESCRIBED_ONCE in the header. Keep the two
// lists in step; this side has the full definitions of the types that the header only declares.
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::FriendListRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::FriendListContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::FriendInviteContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Friends::RecentPlayersContainerUIComponent)
