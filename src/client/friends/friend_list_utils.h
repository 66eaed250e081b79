#pragma once

#include <string>

#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "platform/base/async/task.h"
#include "state/friends/friend_list_state.h"

namespace Orvane::Client::Friends {

// Runs a friend operation against the meta store and tells the player, in a popup that names the other user, why it
// was refused.
namespace FriendListUtils {

// Formats with the other user's name as {0}.
inline constexpr auto ContactLimitReachedId = Core::IdOf<Core::UILocalizationId>("friends.error.contacts_limit");
inline constexpr auto InviteLimitReachedId = Core::IdOf<Core::UILocalizationId>("friends.error.invites_limit");
inline constexpr auto AlreadyInFriendsId = Core::IdOf<Core::UILocalizationId>("friends.error.already_friends");
inline constexpr auto AlreadyInvitedId = Core::IdOf<Core::UILocalizationId>("friends.error.already_invited");
inline constexpr auto FailedToAddOrInviteId = Core::IdOf<Core::UILocalizationId>("friends.error.failed");

// Runs the request up to three times while the backend finds a revision stale; a failure ends as a popup, never as a
// failure of the task.
Task<> RequestAndHandleErrorAsync(Ref<IStore> store, std::string userName,
                                  Ref<Configuration::ILocalizationProvider> localizationProvider,
                                  Callback<Task<>()> request);

// Nothing for None. Any error that is not one of the friend rules' is told as FailedToAddOrInvite.
void HandleFriendListError(IStore& store, State::FriendListError error, const std::string& userName,
                           const Configuration::ILocalizationProvider& localizationProvider);

} // namespace FriendListUtils

} // namespace Orvane::Client::Friends
