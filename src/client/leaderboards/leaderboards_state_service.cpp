/*
 * Takes a request for ranks in two steps: a pair not yet held gets a mark in the store, then a
 * load runs by itself and dispatches the real rank over it. The public methods return without
 * waiting for the load, so a caller finds the outcome in the store and not in the returned task. A
 * failed load is logged and goes no further.
 */
#include "client/leaderboards/leaderboards_state_service.h"

#include "platform/base/exception.h"
#include "platform/base/log.h"

namespace Orvane::Client::Leaderboards {

using Battle::LeaderboardAddInfoEvent;
using Battle::LeaderboardsState;

namespace {

constexpr int Asked = -1;

} // namespace

// Presence decides, not the value, so a pair marked -1 counts as known. While the store has no
// table, no pair is known.
bool LeaderboardsStateService::IsKnown(Core::UserId userId, Core::ClassId classId) {
    const Ref<LeaderboardsState> state = store->Get<LeaderboardsState>();
    return state && state->UserClassToRank.Find(LeaderboardsState::Key{userId, classId});
}

Task<> LeaderboardsStateService::RequestUsersRank(Core::UserId userId, Core::ClassId classId, bool forceUpdate) {
    if (userId.IsDefault()) {
        return {};
    }
    // A pair held at rank 57 and forced gets no mark, so 57 stays until the answer; a mark would
    // overwrite it.
    if (IsKnown(userId, classId)) {
        if (!forceUpdate) {
            return {};
        }
    } else {
        store->Dispatch(LeaderboardAddInfoEvent{.UserId = userId, .ClassId = classId, .Rank = Asked});
    }
    LoadRank(userId, classId);
    return {};
}

Task<> LeaderboardsStateService::RequestUsersRanks(Core::UserId userId, std::vector<Core::ClassId> classIds) {
    if (userId.IsDefault()) {
        return {};
    }
    // Of classes A, B and C with B held, A and C remain to be marked and loaded.
    std::erase_if(classIds, [&](Core::ClassId classId) { return IsKnown(userId, classId); });
    if (classIds.empty()) {
        return {};
    }
    StoreEvents asked;
    for (const Core::ClassId classId : classIds) {
        asked.emplace_back(LeaderboardAddInfoEvent{.UserId = userId, .ClassId = classId, .Rank = Asked});
    }
    store->Dispatch(std::move(asked));
    LoadRanks(userId, std::move(classIds));
    return {};
}

// An answer of several rows for one class counts the first.
Task<> LeaderboardsStateService::LoadRank(Core::UserId userId, Core::ClassId classId) {
    std::vector<Services::ClassWithRank> ranks;
    try {
        ranks = co_await ratingService->GetUserRanksAsync(userId, {classId});
    } catch (...) {
        Log::Warning("The rank of {0} in {1} was not loaded: {2}", userId.ToString(), classId.ToString(),
                     Describe(std::current_exception()));
        co_return;
    }
    if (!ranks.empty()) {
        store->Dispatch(LeaderboardAddInfoEvent{.UserId = userId, .ClassId = classId, .Rank = ranks.front().Rank});
    }
}

Task<> LeaderboardsStateService::LoadRanks(Core::UserId userId, std::vector<Core::ClassId> classIds) {
    std::vector<Services::ClassWithRank> ranks;
    try {
        ranks = co_await ratingService->GetUserRanksAsync(userId, classIds);
    } catch (...) {
        Log::Warning("The ranks of {0} were not loaded: {1}", userId.ToString(), Describe(std::current_exception()));
        co_return;
    }
    StoreEvents answers;
    // A class that the answer leaves out keeps its mark.
    for (const Services::ClassWithRank& rank : ranks) {
        answers.emplace_back(LeaderboardAddInfoEvent{.UserId = userId, .ClassId = rank.ClassId, .Rank = rank.Rank});
    }
    if (!answers.empty()) {
        store->Dispatch(std::move(answers));
    }
}

} // namespace Orvane::Client::Leaderboards
