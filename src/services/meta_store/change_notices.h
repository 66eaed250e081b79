#pragma once

#include "core/store/state.h"
#include "model/notifications/notification_service_interface.h"
#include "platform/base/guid.h"

namespace Orvane::Services {

// The backend has changed one of the player's states.
struct CurrentUserMetaStoreChangeState final : Model::INotification {
    CurrentUserMetaStoreChangeState() = default;
    CurrentUserMetaStoreChangeState(Ref<IStoredState> state, std::uint64_t revision)
        : State(std::move(state)), Revision(revision) {}

    Ref<IStoredState> State;
    // The backend's, after the change.
    std::uint64_t Revision = 0;

    ORVANE_FIELDS((State, "state"), (Revision, "revision"))
};

// A state that the client has subscribed to has changed.
struct AnotherUserMetaStoreChangeState final : Model::INotification {
    AnotherUserMetaStoreChangeState() = default;
    AnotherUserMetaStoreChangeState(Guid userId, Ref<IStoredState> state) : UserId(userId), State(std::move(state)) {}

    Guid UserId;
    Ref<IStoredState> State;

    ORVANE_FIELDS((UserId, "userId"), (State, "state"))
};

} // namespace Orvane::Services
