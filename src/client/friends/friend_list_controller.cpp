/*
 * Follows the player's friend list and acts on invite and remove events. A change of the list
 * first renews the subscriptions to the people in it, then is compared with the remembered lists
 * to light tab dots, and is remembered last. Invitations are checked against the player's own
 * list, then against the other user's loaded list, before the request goes out. Both kinds of
 * request run as coroutines under a loading scope, and a new event is dropped while such a scope
 * is active.
 */
#include "client/friends/friend_list_controller.h"

#include "client/friends/friend_list_utils.h"
#include "core/container/destroy_token_source.h"
#include "rules/friends/friend_list_operations.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Friends {

using Model::AnotherUsersStateExtension::GetOrDefault;
using State::FriendListError;
using State::FriendListState;
using State::FriendRequest;

namespace {

// Compares by user id, so the rest of a request plays no part in the match.
bool HasRequestOf(const std::vector<FriendRequest>& requests, Core::UserId user) {
    return std::ranges::find(requests, user, &FriendRequest::UserId) != requests.end();
}

} // namespace

// Takes the list as it stands as the baseline. It leaves friendsListStateLoaded unset, so the
// first change after this still lights no dot.
void FriendListController::OnFirstFrame() {
    const Ref<FriendListState> state = store->Get<FriendListState>();
    UpdateSubscriptions(*state);
    RememberFriendListState(*state);
}

void FriendListController::OnStateChanged(const StateChanged<FriendListState>& changed) {
    UpdateSubscriptions(*changed.State);
    // The first change is taken as the list's arrival: without this check, friends and requests
    // the player already had would light the dots as if new.
    if (friendsListStateLoaded) {
        UpdateNotification(*changed.State);
    }
    friendsListStateLoaded = true;
    // Has to come after UpdateNotification, which compares with the previous lists. Remembered
    // earlier, the new state would be compared with itself and no dot would light.
    RememberFriendListState(*changed.State);
}

// Holds data for contacts and for requests in both directions, then releases whoever is gone. With
// 1 and 2 held and a new list of 2 and 3, users 2 and 3 go through TryAdd, and 1 is removed.
// TryAdd and Remove get the same types and source, which must stay matched for a hold to be
// released.
void FriendListController::UpdateSubscriptions(const FriendListState& state) {
    const std::vector<Type>& types = Model::AnotherUsersStateExtension::StateTypes();
    const Type source = ClassOf(*this);
    currentSubscriptionUsers.Clear();
    const auto hold = [&](Core::UserId user) {
        usersDataService->TryAdd(user, types, source);
        currentSubscriptionUsers.Add(user);
    };
    for (const Core::UserId user : state.Contacts) {
        hold(user);
    }
    for (const FriendRequest& request : state.Incoming) {
        hold(request.UserId);
    }
    for (const FriendRequest& request : state.Outgoing) {
        hold(request.UserId);
    }
    // Runs after the three lists are gathered, so a requester who has just become a friend is
    // found among the contacts and keeps the subscription.
    for (const Core::UserId user : lastSubscriptionUsers) {
        if (!currentSubscriptionUsers.Contains(user)) {
            usersDataService->Remove(user, types, source);
        }
    }
    lastSubscriptionUsers = currentSubscriptionUsers;
}

// Keeps contacts and incoming requests only, since these are what UpdateNotification compares.
// Outgoing requests are the player's own doing and light nothing.
void FriendListController::RememberFriendListState(const FriendListState& state) {
    lastContacts.Clear();
    lastContacts.AddRange(state.Contacts);
    lastInvites.Clear();
    for (const FriendRequest& request : state.Incoming) {
        lastInvites.Add(request.UserId);
    }
}

// Looks for additions, not for differences. If 4 and 7 were remembered, a list of 4, 7 and 9
// lights the friends dot because of 9, while a list of just 4 lights nothing.
void FriendListController::UpdateNotification(const FriendListState& state) {
    if (std::ranges::any_of(state.Contacts, [&](Core::UserId user) { return !lastContacts.Contains(user); })) {
        store->Dispatch(State::NotifierAddedEvent::Of(FriendListTabNotifier));
    }
    if (std::ranges::any_of(state.Incoming,
                            [&](const FriendRequest& request) { return !lastInvites.Contains(request.UserId); })) {
        store->Dispatch(State::NotifierAddedEvent::Of(AddFriendTabNotifier));
    }
}

// Writes error on every path and returns true only for None. Reaching a limit already refuses:
// with FriendInvitesLimit at 20, 12 sent and 8 received requests make 20, giving
// InviteLimitReached. Sent and received requests share that one limit.
bool FriendListController::ValidateFriendListState(Core::UserId otherUserId, const FriendListState& state,
                                                   FriendListError& error) const {
    const Battle::UIGeneralEntry& limits = uiGeneralRegistry->GetSingleton();
    if (std::ranges::find(state.Contacts, otherUserId) != state.Contacts.end()) {
        error = FriendListError::AlreadyInFriends;
    } else if (HasRequestOf(state.Outgoing, otherUserId) || HasRequestOf(state.Incoming, otherUserId)) {
        error = FriendListError::AlreadyInvited;
    } else if (std::ssize(state.Contacts) >= limits.FriendsLimit) {
        error = FriendListError::ContactsLimitReached;
    } else if (std::ssize(state.Outgoing) + std::ssize(state.Incoming) >= limits.FriendInvitesLimit) {
        error = FriendListError::InviteLimitReached;
    } else {
        error = FriendListError::None;
    }
    return error == FriendListError::None;
}

void FriendListController::OnSendFriendInvitationEvent(const Model::SendFriendInvitationEvent& invitation) {
    ValidateAndInvite(invitation.UserId, invitation.Name);
}

// Takes the name by value because the coroutine runs on after the event that carried it may be
// gone.
Task<> FriendListController::ValidateAndInvite(Core::UserId otherUserId, std::string name) {
    const Ref<IStore> target = store.Lock();
    if (UI::LoadingNotificationScope::IsActive(target)) {
        co_return;
    }
    if (co_await blockedService->IsCurrentUserBlockedAsync()) {
        co_return;
    }
    const Core::UserId self = userIdProvider->GetUserId();
    FriendListError error = FriendListError::None;
    // The local checks come before the loading scope and the load, so a refusal known from the
    // player's own list costs no request for the other user's list.
    if (!ValidateFriendListState(otherUserId, *target->Get<FriendListState>(), error)) {
        FriendListUtils::HandleFriendListError(*target, error, name, *localizationProvider);
        co_return;
    }
    // Lives until the coroutine ends, covering both the load of the other list and the invitation
    // itself.
    UI::LoadingNotificationScope loading(target);
    const Ref<State::IMetaStoreService> metaStore = metaStoreService.Lock();
    const std::vector<State::MetaStoreSnapshot> others =
        co_await State::LoadStatesForUser(*metaStore, otherUserId, ExitToken(), {TypeOf<FriendListState>()});
    // The same checks on the other side: the reverse relation and the other user's own limits.
    if (!others.empty() && !ValidateFriendListState(self, *State::StateOf<FriendListState>(others.front()), error)) {
        // Reports one general error whichever check failed, so the player doesn't learn whether
        // the other user's list is full. If the load returned nothing, this check is skipped and
        // the request goes ahead.
        FriendListUtils::HandleFriendListError(*target, FriendListError::FailedToAddOrInvite, name,
                                               *localizationProvider);
        co_return;
    }
    // The callback holds its own reference to the meta store and copies of both ids, so it doesn't
    // depend on the locals of this coroutine.
    co_await FriendListUtils::RequestAndHandleErrorAsync(target, name, localizationProvider.Lock(),
                                                         {this, [metaStore, self, otherUserId] {
                                                              return Rules::FriendListOperations::SendInviteAsync(
                                                                  *metaStore, self, otherUserId);
                                                          }});
}

// Unlike an invitation, a removal asks neither the blocked service nor ValidateFriendListState.
void FriendListController::OnRemoveFriendEvent(const Model::RemoveFriendEvent& removal) {
    if (UI::LoadingNotificationScope::IsActive(store.Lock())) {
        return;
    }
    RemoveFriend(userIdProvider->GetUserId(), removal.UserId);
}

// Here target is the user to remove, and targetStore is the store that shows the progress and
// errors.
Task<> FriendListController::RemoveFriend(Core::UserId self, Core::UserId target) {
    const Ref<IStore> targetStore = store.Lock();
    UI::LoadingNotificationScope loading(targetStore);
    const Ref<State::IMetaStoreService> metaStore = metaStoreService.Lock();
    co_await FriendListUtils::RequestAndHandleErrorAsync(targetStore, NameOf(target), localizationProvider.Lock(),
                                                         {this, [metaStore, self, target] {
                                                              return Rules::FriendListOperations::RemoveFriendAsync(
                                                                  *metaStore, self, target);
                                                          }});
}

// Falls back to the default PlayerState's name while the user's own state is not at hand.
std::string FriendListController::NameOf(Core::UserId user) const {
    return GetOrDefault<State::PlayerState>(anotherUsersState.Get(), user)->Name;
}

// Without a destroy token source, the load gets a default-constructed token instead.
CancellationToken FriendListController::ExitToken() const {
    const Ref<IDIDestroyTokenSource> destroy = Cast<IDIDestroyTokenSource>();
    return destroy ? destroy->Token() : CancellationToken();
}

} // namespace Orvane::Client::Friends
