/*
 * Checks the analytics lines written for match making requests, cancellations and loads. The
 * controller listens on the same group that Request, Cancel and Load write to, and its lines
 * gather in order in the fixture, so the tests address them by index. Stepping the clock between a
 * request and its end gives the search time that the closing line reports.
 */
#include <gmock/gmock.h>

#include "client/match_making/match_making_analytics_controller.h"
#include "rules/locations/location_registry.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::MatchMaking {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Core::LocationId Keep{1};
constexpr Core::LocationId Raid{20};

// The online road's static group with the keep (played alone) and a raid (a group search).
struct MatchMakingAnalytics : Testing::AnalyticsTest {
    MatchMakingAnalytics() {
        const auto locations = DefineNew<Rules::LocationRegistry>();
        locations->Add(Keep, {.Name = "keep", .MatchType = Rules::MatchType::Solo});
        locations->Add(Raid, {.Name = "raid", .MatchType = Rules::MatchType::Raid});
        Add<MatchMakingAnalyticsController>();
    }

    void Request(Core::LocationId location) { group->Send(Model::LocationMatchMakingRequest{.LocationId = location}); }
    void Cancel() { group->Send(Model::LocationMatchMakingCancellationRequest()); }
    // The loading marker is removed as soon as it is defined, so the controller has to catch the
    // change itself; no marker is left to be found on a later step.
    void Load() {
        group->Define(Model::MatchIsLoading::WithValues({}));
        group->Undefine(Model::MatchIsLoading::Instance());
    }
};

TEST_F(MatchMakingAnalytics, AGroupSearchIsTimedToItsMatchAndItsCancelIsToldOnce) {
    Request(Raid);
    StepSeconds(3.5);
    Load();
    ASSERT_EQ(analytics->lines.size(), 2u);
    EXPECT_THAT(analytics->lines[0], StartsWith("orvane_matchmaking "));
    EXPECT_THAT(analytics->lines[0], HasSubstr("event_id=game_type_selected"));
    EXPECT_THAT(analytics->lines[0], HasSubstr("entity_id=20"));
    EXPECT_THAT(analytics->lines[0], HasSubstr("game_type=group"));
    EXPECT_THAT(analytics->lines[1], HasSubstr("event_id=group_search_completed"));
    // A substring match: 3.5 seconds pass as 3, while rounding up to 4 would fail.
    EXPECT_THAT(analytics->lines[1], HasSubstr("group_search_time=3"));
    EXPECT_THAT(analytics->lines[1], HasSubstr("player_max_location_tier="));

    group->Send(Model::LocationsMatchMakingRequest{.LocationIds = {Raid, Keep}});
    StepSeconds(1.2);
    Cancel();
    // The first cancel ends the search, so this one finds none to report: two lines from before,
    // one selection and one cancellation make 4.
    Cancel();
    ASSERT_EQ(analytics->lines.size(), 4u);
    EXPECT_THAT(analytics->lines[2], HasSubstr("game_type=fast_party"));
    // A search over several locations names none of them, so the entity is 0 although the raid
    // comes first in the list.
    EXPECT_THAT(analytics->lines[2], HasSubstr("entity_id=0"));
    EXPECT_THAT(analytics->lines[3], HasSubstr("event_id=group_search_cancelled"));
    EXPECT_THAT(analytics->lines[3], HasSubstr("group_search_time=1"));
}

TEST_F(MatchMakingAnalytics, ASoloGameIsChosenButNeitherTimedNorCancelled) {
    Request(Keep);
    Load();
    // No search was opened by the solo request, so neither the load nor this cancel adds a line to
    // the one for the choice.
    Cancel();
    ASSERT_EQ(analytics->lines.size(), 1u);
    EXPECT_THAT(analytics->lines[0], HasSubstr("event_id=game_type_selected"));
    EXPECT_THAT(analytics->lines[0], HasSubstr("game_type=solo"));
    EXPECT_THAT(analytics->lines[0], Not(HasSubstr("group_search_time")));
}

} // namespace
} // namespace Orvane::Client::MatchMaking
