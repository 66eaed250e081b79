/*
 * Runs a friend request with a limited number of tries and turns whatever it throws into a popup.
 * The failure is reduced to an error code, the code picks a localized format, and the other user's
 * name goes into that format before the popup event reaches the store. HandleFriendListError also
 * serves callers that already hold an error and have no exception to unpack.
 */
#include "client/friends/friend_list_utils.h"

#include "model/popups/popup_state.h"
#include "platform/base/text/format.h"
#include "services/meta_store/request_utils.h"
#include "ui/text/text_utils.h"

namespace Orvane::Client::Friends::FriendListUtils {

using State::FriendListError;

namespace {

constexpr int Attempts = 3;

Core::UILocalizationId MessageOf(FriendListError error) {
    switch (error) {
    case FriendListError::ContactsLimitReached:
        return ContactLimitReachedId;
    case FriendListError::InviteLimitReached:
        return InviteLimitReachedId;
    case FriendListError::AlreadyInFriends:
        return AlreadyInFriendsId;
    case FriendListError::AlreadyInvited:
        return AlreadyInvitedId;
    // This must stay even if each enumerator gets a case, because HandleFailure casts plain
    // integers to the enum and they may match none of its names.
    default:
        return FailedToAddOrInviteId;
    }
}

void HandleFailure(IStore& store, const std::exception_ptr& failure, const std::string& userName,
                   const Configuration::ILocalizationProvider& localizationProvider) {
    // A failure that carries no code, such as an exception from outside the backend, counts as
    // FailedToAddOrInvite.
    const int code = Services::RequestUtils::TryGetErrorCode(failure).value_or(
        static_cast<int>(FriendListError::FailedToAddOrInvite));
    HandleFriendListError(store, static_cast<FriendListError>(code), userName, localizationProvider);
}

} // namespace

// The parameters are taken by value so that the coroutine owns them while it is suspended;
// references could dangle before the request ends.
Task<> RequestAndHandleErrorAsync(Ref<IStore> store, std::string userName,
                                  Ref<Configuration::ILocalizationProvider> localizationProvider,
                                  Callback<Task<>()> request) {
    std::exception_ptr failure;
    try {
        co_await Services::RequestUtils::RepeatWhileRevisionMismatch(std::move(request), Attempts);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        HandleFailure(*store, failure, userName, *localizationProvider);
    }
}

// A code outside the friend rules (a stale revision after the last attempt, a refusal of access, a server's fault)
// is still a failure that the player asked about, so it is told as one.
void HandleFriendListError(IStore& store, FriendListError error, const std::string& userName,
                           const Configuration::ILocalizationProvider& localizationProvider) {
    if (error == FriendListError::None) {
        return;
    }
    const std::string& format = localizationProvider.GetLocalizedString(MessageOf(error));
    store.Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Top,
                                                  .Message = FormatText(format, UI::TextUtils::EscapeTags(userName))}});
}

} // namespace Orvane::Client::Friends::FriendListUtils
