#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/friends/friend_events.h"
#include "state/friends/friend_list_state.h"

namespace Orvane::Client::Friends {

// Tells analytics how many friends and requests the player has, once a run, and of every invite button pressed.
class FriendsAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    // Once a run of the process.
    static inline bool IsStateEventSent = false;

private:
    void Init() override;
    void OnRequestSent(const Model::FriendRequestSentEvent& sent);

    Need<State::FriendListState> friendListState;

    ORVANE_FIELDS(friendListState)
    ORVANE_HANDLERS(OnRequestSent)
};

} // namespace Orvane::Client::Friends
