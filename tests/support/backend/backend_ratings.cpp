#include "support/backend/backend_ratings.h"

#include "services/contracts/matches.ratings.public.pb.h"

namespace Orvane::Testing {

BackendRatings::BackendRatings(TestBackend& backend) {
    using Ratings = matches::ratings::public_::RatingsPublicService;
    backend.Answer(Ratings::GetFloorLeaderboard, matches::ratings::public_::GetFloorLeaderboardResponse());
    backend.Answer(Ratings::GetFloorLeaderboardByClass, matches::ratings::public_::GetFloorLeaderboardResponse());
    backend.Answer(Ratings::GetTimeLeaderboard, matches::ratings::public_::GetTimeLeaderboardResponse());
}

} // namespace Orvane::Testing
