/*
 * Defines the friends window as a root component with three list containers, and the states that
 * pass between them. The root holds the injected services and store snapshots, and hands each
 * container a current state made of the snapshots it needs, an active flag, callbacks and the
 * shared context. Containers never reach the services directly: a click on an entry calls a
 * callback, and the root acts on it. The selected tab is kept in the root itself, outside the
 * store, so switching it needs an explicit refresh.
 */
#pragma once

#include "client/friends/friend_list_widgets.h"
#include "configuration/declarations.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/described_once.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {
// Forward declarations suffice here, as the header holds these types through handles and
// snapshots; the source file includes the full definitions.
struct RecentPlayersState;
} // namespace Orvane::Battle

namespace Orvane::Configuration {
struct LocalizationState;
} // namespace Orvane::Configuration

namespace Orvane::Model {
struct AnotherUsersState;
struct CustomPartyState;
class IUserIdProvider;
} // namespace Orvane::Model

namespace Orvane::State {
struct ActiveNotifiersState;
struct FriendListState;
class IMetaStoreService;
} // namespace Orvane::State

namespace Orvane::Services {
class AnotherUsersDataService;
class IBlockedService;
class RatingProvider;
} // namespace Orvane::Services

namespace Orvane::Client::Tabs {
class TabButtonUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::Client::Friends {

// What the root passes down on each of its state changes. Without FriendListState or Context the
// container does nothing, while the party state may be missing, which simply means nobody is
// marked as in the party.
struct FriendListContainerCurrentState {
    Snapshot<State::FriendListState> FriendListState;
    Snapshot<Model::AnotherUsersState> AnotherUsersState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Snapshot<Model::CustomPartyState> CustomPartyState;
    // True when the window is open and the friends tab is selected. It gates the recount in
    // OnFrame.
    bool IsActive = false;
    // The actions lead back to methods of the root, which own the services they need.
    UserAction InviteToParty;
    UserAction StartPrivateChat;
    ShowInfoAction ShowInfo;
    Ref<FriendListContext> Context;
};

// Both values are written together in OnStateChanges; afterwards OnFrame may change OnlineCount
// alone.
struct FriendListContainerInternalState {
    // In seconds, taken from the context on each state change and reused by OnFrame for its
    // recount.
    int OfflineTimeLimit = 0;
    int OnlineCount = 0;
};

// The friends in the order they were added, and how many of them are online. A friend who leaves the game sends
// nothing more, so the count is taken again each frame while shown, as the entries take their own status.
class FriendListContainerUIComponent final
    : public UI::ContainerUIComponent<FriendListContainerCurrentState, FriendListContainerInternalState,
                                      FriendListItemUIComponent> {
    void OnStateChanges() override;
    void OnFrame() override;
    void OnRender() override;

    // Takes the limit as an argument because OnStateChanges needs the count while it is still
    // writing the internal state. It requires Context and FriendListState, which its callers check
    // first.
    int CountOnline(int offlineTimeLimit) const;

    Handle<Canvas::Text> counterText;
    // A localized pattern with places for the online count and then the total.
    Core::UILocalizationId counterFormat;

    ORVANE_FIELDS(counterText, counterFormat)
};

// Unlike the friends' container, this one has no internal state: its entries follow entirely from
// these fields and the current time.
struct FriendInviteContainerCurrentState {
    Snapshot<State::FriendListState> FriendListState;
    Snapshot<Model::AnotherUsersState> AnotherUsersState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    bool IsActive = false;
    // Given to received requests only; CancelInvite goes to entries of both kinds.
    UserAction AcceptInvite;
    UserAction CancelInvite;
    ShowInfoAction ShowInfo;
    Ref<FriendListContext> Context;
};

// The requests received, which may be accepted, and then those sent, which wait.
class FriendInviteContainerUIComponent final
    : public UI::ContainerUIComponent<FriendInviteContainerCurrentState, UI::None, FriendInviteItemUIComponent> {
    void OnStateChanges() override;
};

// Carries no AnotherUsersState, as the names and classes of these entries come from the recent
// players' own records.
struct RecentPlayersContainerCurrentState {
    Snapshot<Battle::RecentPlayersState> RecentPlayersState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    bool IsActive = false;
    // Takes the place of accepting in the shared entry type, and RemoveEntry takes the place of
    // cancelling.
    UserAction SendInvite;
    UserAction RemoveEntry;
    ShowInfoAction ShowInfo;
    Ref<FriendListContext> Context;
};

// The players met in battle, the latest first, each to be asked as a friend or forgotten.
class RecentPlayersContainerUIComponent final
    : public UI::ContainerUIComponent<RecentPlayersContainerCurrentState, UI::None, FriendInviteItemUIComponent> {
    void OnStateChanges() override;
};

// The root's snapshots of the store. Several are only passed on to the containers, which makes
// this the one place where the window gets its store data.
struct FriendListCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::AnotherUsersState> AnotherUsersState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<State::FriendListState> FriendListState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::LastOnlineTimeState> LastOnlineTimeState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Snapshot<Battle::RecentPlayersState> RecentPlayersState;
    Snapshot<Model::CustomPartyState> CustomPartyState;
};

// Holds the answer of NotificationRoot::Follow, so that OnRender can show or hide the window
// without asking again.
struct FriendListInternalState {
    bool IsActive = false;
};

// The window of friends: the friends with who is online, and the requests with the players met in battle. Answers
// to requests and the cards of players are asked of the backend from here.
class FriendListRootUIComponent final : public UI::RootUIComponent<FriendListCurrentState, FriendListInternalState>,
                                        public Model::IBackTraceTarget {
public:
    // AddFriend covers two containers, the requests and the recent players.
    enum class Tab { FriendList, AddFriend };

    // Where the cards opened from this window say they came from.
    static constexpr std::string_view PlayerInfoSource = "recent";

    // Also bound to the close button and the background, so every way out of the window takes the
    // same path.
    void Back() override;
    bool IsTab(Tab tab) const { return selectedTab == tab; }

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    // The section is the notifier whose dot goes out with the switch; OnCreate pairs each tab with
    // its own.
    void SwitchTab(Tab tab, Core::NotifierSectionId section);

    void InviteToParty(Core::UserId user);
    void StartPrivateChat(Core::UserId) {}
    void ShowInfo(Core::UserId user, const Canvas::RectTransform& rect);
    void AcceptInvite(Core::UserId user);
    void CancelInvite(Core::UserId user);
    void SendInvite(Core::UserId user);
    void RemoveEntry(Core::UserId user);
    // With accept true it accepts the request, and with false it declines or withdraws it. The
    // callers start it without waiting and pass self in, so the user id is read before the
    // coroutine begins.
    Task<> AnswerAsync(Core::UserId self, Core::UserId user, bool accept);
    std::string NameOf(Core::UserId user) const;

    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Services::AnotherUsersDataService> usersDataService;
    Need<Model::IUserIdProvider> userIdProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::IBlockedService> blockedService;
    Need<Services::RatingProvider> ratingProvider;
    Need<Battle::UIGeneralRegistry> uIGeneralRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Handle<Tabs::TabButtonUIComponent> friendListTab;
    Handle<Tabs::TabButtonUIComponent> addFriendTab;
    // These two ids have to match FriendListTabNotifier and AddFriendTabNotifier of
    // FriendListController, which lights the dots that this window shows and clears.
    Core::NotifierSectionId friendListTabNotifier;
    Core::NotifierSectionId addFriendTabNotifier;
    Handle<FriendListContainerUIComponent> friendListContainerUIComponent;
    Handle<FriendInviteContainerUIComponent> friendInviteContainerUIComponent;
    Handle<RecentPlayersContainerUIComponent> recentPlayersContainerUIComponent;

    // Survives closing the window: nothing resets it, so while this component lives the window
    // reopens on the tab last chosen.
    Tab selectedTab = Tab::FriendList;
    // Created in OnDefined and shared by the containers and their entries. It stays null until
    // then, and the containers wait for it.
    Ref<FriendListContext> context;

    ORVANE_FIELDS(classVisualRegistry, metaStoreService, usersDataService, userIdProvider, timeProvider,
                  localizationProvider, blockedService, ratingProvider, uIGeneralRegistry, leaderboardVisualRegistry,
                  rankVisualRegistry, viewToggler, closeButton, backgroundButton, friendListTab, addFriendTab,
                  friendListTabNotifier, addFriendTabNotifier, friendListContainerUIComponent,
                  friendInviteContainerUIComponent, recentPlayersContainerUIComponent)
};

} // namespace Orvane::Client::Friends

// Each component here has a matching ORVANE_DESCRIBE_HERE in the source file; a type added to one
// list belongs in the other too.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::FriendListRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::FriendListContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::FriendInviteContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::RecentPlayersContainerUIComponent)
