#include "model/locations/astral_tide_state.h"
#include "services/astral_tide/astral_tide_activator.h"
#include "services/contracts/meta.liveops.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "support/backend/backend_test_fixture.h"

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

TEST_F(AstralTideService, HasNoSeasonInLocalPlay) {
    DefineNew<AnonymousConnector>();
    Install(&AstralTideActivator::Install);
    EXPECT_FALSE(group->Cast<Rules::IAstralTideProvider>()->TryGetAstralTideParameters(DateTime::UtcNow()));
}

} // namespace

} // namespace Orvane::Services
