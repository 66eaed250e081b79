#include <gmock/gmock.h>

#include "client/match_making/match_making_analytics_controller.h"
#include "model/global_map/selection_state.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/global_map/node_data_provider.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "support/player_items/test_player.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Client::MatchMaking {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Core::LocationId Keep{1};
constexpr Core::LocationId Raid{20};

struct AnalyticsLines final : Model::IAnalytics {
    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + Model::AnalyticsValueText(value);
        }
        lines.push_back(line);
    }
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}

    std::vector<std::string> lines;
};

// The online road's static group with the keep (played alone) and a raid (a group search).
struct MatchMakingAnalytics : Testing::PlayerItemsTest {
    MatchMakingAnalytics() {
        DefineNew<Testing::TestTime>();
        DefineNew<Testing::OpenReputation>();
        DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
        const auto locations = DefineNew<Rules::LocationRegistry>();
        locations->Add(Keep, {.Name = "keep", .MatchType = Rules::MatchType::Solo});
        locations->Add(Raid, {.Name = "raid", .MatchType = Rules::MatchType::Raid});
        const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>("{}");
        group->Define(nodes);
        DefineNew<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                            Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>());
        store->Dispatch(InitializeState(MakeRef<Model::GlobalMapSelectionState>()));
        store->Dispatch(InitializeState(MakeRef<State::GlobalMapState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerState>()));
        Build<Services::GlobalMapNodeDataProvider>();
        group->Define(analytics);
        DefineNew<Model::UserStorage>(Model::UserAuthResult{.UserId = {Guid::New()}});
        group->Define(Ref<Model::ISessionService>(MakeRef<Model::SessionServiceImpl>()));
        Add<MatchMakingAnalyticsController>();
    }

    void Request(Core::LocationId location) { group->Send(Model::LocationMatchMakingRequest{.LocationId = location}); }
    void Cancel() { group->Send(Model::LocationMatchMakingCancellationRequest()); }
    void Load() {
        group->Define(Model::MatchIsLoading::WithValues({}));
        group->Undefine(Model::MatchIsLoading::Instance());
    }

    Ref<AnalyticsLines> analytics = MakeRef<AnalyticsLines>();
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
    EXPECT_THAT(analytics->lines[1], HasSubstr("group_search_time=3"));
    EXPECT_THAT(analytics->lines[1], HasSubstr("player_max_location_tier="));

    group->Send(Model::LocationsMatchMakingRequest{.LocationIds = {Raid, Keep}});
    StepSeconds(1.2);
    Cancel();
    Cancel();
    ASSERT_EQ(analytics->lines.size(), 4u);
    EXPECT_THAT(analytics->lines[2], HasSubstr("game_type=fast_party"));
    EXPECT_THAT(analytics->lines[2], HasSubstr("entity_id=0"));
    EXPECT_THAT(analytics->lines[3], HasSubstr("event_id=group_search_cancelled"));
    EXPECT_THAT(analytics->lines[3], HasSubstr("group_search_time=1"));
}

TEST_F(MatchMakingAnalytics, ASoloGameIsChosenButNeitherTimedNorCancelled) {
    Request(Keep);
    Load();
    Cancel();
    ASSERT_EQ(analytics->lines.size(), 1u);
    EXPECT_THAT(analytics->lines[0], HasSubstr("event_id=game_type_selected"));
    EXPECT_THAT(analytics->lines[0], HasSubstr("game_type=solo"));
    EXPECT_THAT(analytics->lines[0], Not(HasSubstr("group_search_time")));
}

} // namespace
} // namespace Orvane::Client::MatchMaking
