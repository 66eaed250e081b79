#include "model/locations/astral_tide_state.h"
#include "rules/locations/astral_tide_registry.h"
#include "services/astral_tide/astral_tide_activator.h"
#include "services/contracts/meta.liveops.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "support/backend/backend_test_fixture.h"
#include "support/configuration/registries.h"
#include "support/time/test_time.h"

namespace Orvane::Services {
namespace {

constexpr auto& Method = meta::liveops::public_::AstralTidePublicService::GetAstralTideData;

struct AstralTideService : Testing::BackendTest {
    void AnswerWithSeason(int index, bool hasPrevious = true) {
        meta::liveops::shared::GetAstralTideResponse response;
        if (hasPrevious) {
            response.mutable_prevconfig();
        }
        response.mutable_currentconfig()->set_index(index);
        response.mutable_currentconfig()->set_endtimems(5000);
        auto* location = response.mutable_currentconfig()->add_locationsparameters();
        location->set_ranksmask(6);
        location->add_locationmodifierids(4);
        backend.Answer(Method, response);
    }

    const Rules::AstralTideParameters& Season() const {
        return store->Get<Model::AstralTideState>()->Seasons.CurrentParameters;
    }
};

TEST_F(AstralTideService, TheStoreFollowsTheBackendFromLocationToLocation) {
    AnswerWithSeason(70'000);
    DefineNew<AnonymousConnector>(connector);
    Add<AstralTideProviderUpdater>();
    Install(&AstralTideActivator::Install);
    EXPECT_EQ(Season().Index, 4464);
    EXPECT_EQ(Season().End, DateTime::FromUnixSeconds(5));
    EXPECT_EQ(Season().LocationsParameters.at(0).Ranks.Value, 6u);

    AnswerWithSeason(3);
    DefineNew<Model::CurrentLocationData>(Core::LocationId(1), 0, 0, DateTime());
    StepUntil([&] { return Season().Index == 3; });
}

TEST_F(AstralTideService, RefusesAReplyThatLacksASeason) {
    AnswerWithSeason(1, false);
    EXPECT_THROW(Await(MakeRef<GrpcAstralTideService>(connector)->GetAstralTideParametersAsync()),
                 InvalidOperationException);
}

// Local play runs the backend's schedule on the configuration once, at the start, and answers from the store.
TEST_F(AstralTideService, PlaysTheSeasonOfTheScheduleInLocalPlay) {
    DefineNew<AnonymousConnector>();
    const auto time = DefineNew<Testing::TestTime>();
    time->JumpTo(DateTime::Parse("2025-01-04T00:00:00Z"));
    group->Define(Testing::MakeSingletonRegistry<Rules::AstralTideRegistry>(R"({
        "Groups": [{"LabelId": 3, "LocationParameters": [{"LocationIds": [7],
            "LocationTierRange": {"IncludeStartIndex": 0, "ExcludeEndIndex": 1},
            "LocationRankRange": {"IncludeStartIndex": 1, "ExcludeEndIndex": 3}}]}],
        "TimeParameters": {"StartTime": {"DayOfWeek": 5, "Hours": 18}, "EndTime": {"DayOfWeek": 1, "Hours": 6}}})"));
    Install(&AstralTideActivator::Install);

    EXPECT_EQ(Season().Index, 2870);
    EXPECT_EQ(Season().Start, DateTime::Parse("2025-01-03T18:00:00Z"));
    EXPECT_EQ(Season().LocationsParameters.at(0).Ranks.Value, 0b110u);
    const auto* active = group->Cast<Rules::IAstralTideProvider>()->TryGetAstralTideParameters(time->Current());
    ASSERT_TRUE(active);
    EXPECT_EQ(active->DescriptionId.Value, 3);
    EXPECT_EQ(Await(group->Cast<IAstralTideService>()->GetAstralTideParametersAsync()),
              store->Get<Model::AstralTideState>()->Seasons);
}

} // namespace

} // namespace Orvane::Services
