#pragma once

#include "battle/render/hud/lookup/location/location_states.h"
#include "core/store/store.h"
#include "services/ratings/rating_service.h"

namespace Orvane::Client::Leaderboards {

// Fills the table of ranks that every badge reads. A pair asked for is marked with -1 at once, so that asking again
// while the answer is on its way sends nothing; a pair whose answer failed keeps the mark until the table is cleaned.
class LeaderboardsStateService final : public Battle::ILeaderboardsStateService {
public:
    LeaderboardsStateService(Ref<IStore> store, Ref<Services::IRatingService> ratingService)
        : store(std::move(store)), ratingService(std::move(ratingService)) {}

    // Reloads a known pair only when forced, and then keeps its rank on show until the new one comes.
    Task<> RequestUsersRank(Core::UserId userId, Core::ClassId classId, bool forceUpdate) override;
    // The classes that the table does not hold yet, in one request.
    Task<> RequestUsersRanks(Core::UserId userId, std::vector<Core::ClassId> classIds) override;

private:
    bool IsKnown(Core::UserId userId, Core::ClassId classId);
    Task<> LoadRank(Core::UserId userId, Core::ClassId classId);
    Task<> LoadRanks(Core::UserId userId, std::vector<Core::ClassId> classIds);

    Ref<IStore> store;
    Ref<Services::IRatingService> ratingService;
};

} // namespace Orvane::Client::Leaderboards
