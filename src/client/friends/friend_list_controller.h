#pragma once

#include <string>

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "model/another_users/another_users_state.h"
#include "model/friends/friend_events.h"
#include "model/user/user_storage.h"
#include "platform/base/collections/ordered_set.h"
#include "services/another_users/another_users_data_service.h"
#include "services/moderation/moderation_services.h"
#include "state/friends/friend_list_state.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Client::Friends {

// Keeps the friend list's people at hand and its tabs' dots lit, and carries out the invitations and removals that
// other screens ask for.
class FriendListController final : public ObjectComponent {
public:
    // The dots of the two tabs of the friend list.
    static constexpr auto FriendListTabNotifier = Core::IdOf<Core::NotifierSectionId>("friends_list");
    static constexpr auto AddFriendTabNotifier = Core::IdOf<Core::NotifierSectionId>("friends_requests");

    // Checks in this order: already friends, a request either way, then the player's limits of the "ui" section.
    bool ValidateFriendListState(Core::UserId otherUserId, const State::FriendListState& state,
                                 State::FriendListError& error) const;

private:
    void OnFirstFrame() override;
    void OnStateChanged(const StateChanged<State::FriendListState>& changed);
    void OnSendFriendInvitationEvent(const Model::SendFriendInvitationEvent& invitation);
    void OnRemoveFriendEvent(const Model::RemoveFriendEvent& removal);

    void UpdateSubscriptions(const State::FriendListState& state);
    void RememberFriendListState(const State::FriendListState& state);
    void UpdateNotification(const State::FriendListState& state);
    Task<> ValidateAndInvite(Core::UserId otherUserId, std::string name);
    Task<> RemoveFriend(Core::UserId self, Core::UserId target);
    std::string NameOf(Core::UserId user) const;
    // Cancels the loads of other players' lists when the game quits.
    CancellationToken ExitToken() const;

    Need<IStore> store;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Model::IUserIdProvider> userIdProvider;
    Need<Services::AnotherUsersDataService> usersDataService;
    Need<Services::IBlockedService> blockedService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;
    // Not read: the messages wait for the texts.
    Need<Configuration::LocalizationState> localizationState;
    Optional<Model::AnotherUsersState> anotherUsersState;

    OrderedSet<Core::UserId> lastContacts;
    OrderedSet<Core::UserId> lastInvites;
    OrderedSet<Core::UserId> lastSubscriptionUsers;
    OrderedSet<Core::UserId> currentSubscriptionUsers;
    bool friendsListStateLoaded = false;

    ORVANE_FIELDS(store, metaStoreService, userIdProvider, usersDataService, blockedService, localizationProvider,
                  uiGeneralRegistry, localizationState, anotherUsersState)
    ORVANE_HANDLERS(OnStateChanged, OnSendFriendInvitationEvent, OnRemoveFriendEvent)
};

} // namespace Orvane::Client::Friends
