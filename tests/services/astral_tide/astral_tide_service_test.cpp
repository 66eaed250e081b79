/*
 * Follows astral tide seasons from their source into the store, with a scripted backend in most
 * tests and a locally computed schedule in the last. Installing the activator fills
 * AstralTideState, which Season reads, and a new location or, in local play, the start of the next
 * season refreshes it. The gRPC service is also called directly, to check how it turns a reply
 * into season parameters and that it refuses an incomplete one.
 */
#include "model/locations/astral_tide_state.h"
#include "rules/locations/astral_tide_registry.h"
#include "services/astral_tide/astral_tide_activator.h"
#include "services/contracts/meta.liveops.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "support/backend/backend_astral_tide.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/configuration/registries.h"
#include "support/time/test_time.h"

namespace Orvane::Services {
namespace {

constexpr auto& Method = meta::liveops::public_::AstralTidePublicService::GetAstralTideData;

struct AstralTideService : Testing::BackendTest {
    // Calling mutable_prevconfig is enough to mark the field as present, so the previous season is
    // there though nothing in it is set. With hasPrevious false the reply lacks it and is refused.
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
    // The answer has to be in place before Install, because the first season is expected in the
    // store right after it.
    AnswerWithSeason(70'000);
    DefineNew<AnonymousConnector>(connector);
    Add<AstralTideProviderUpdater>();
    Install(&AstralTideActivator::Install);
    // The index is kept in 16 bits, so 70000 becomes 70000 - 65536 = 4464. The end of 5000
    // milliseconds becomes 5 seconds.
    EXPECT_EQ(Season().Index, 4464);
    EXPECT_EQ(Season().End, DateTime::FromUnixSeconds(5));
    EXPECT_EQ(Season().LocationsParameters.at(0).Ranks.Value, 6u);

    AnswerWithSeason(3);
    // So far only the backend's answer has changed. The new current location is what prompts
    // another request, and StepUntil gives the reply time to arrive.
    DefineNew<Model::CurrentLocationData>(Core::LocationId(1), 0, 0, DateTime());
    StepUntil([&] { return Season().Index == 3; });
}

// The backend's seasons of a schedule, as they go over the wire: the path and the bytes of the answer held by hand.
TEST_F(AstralTideService, TheBackendsScheduleGoesOverTheWireWithItsPlaces) {
    backend.Get<Testing::BackendAstralTide>().Follow(*Testing::MakeSingletonRegistry<Rules::AstralTideRegistry>(R"({
        "Groups": [{"LabelId": 6, "InformationId": 9, "LocationParameters": [{"LocationIds": [7],
            "LocationTierRange": {"IncludeStartIndex": 0, "ExcludeEndIndex": 2},
            "LocationRankRange": {"IncludeStartIndex": 2, "ExcludeEndIndex": 5}, "LocationModifierIds": [4, 5]}]}],
        "TimeParameters": {"StartTime": {"DayOfWeek": 4}, "EndTime": {"DayOfWeek": 5}}})"));
    const Rules::AstralTideSeasons seasons =
        Await(MakeRef<GrpcAstralTideService>(connector)->GetAstralTideParametersAsync());

    const auto calls = backend.Calls(Method);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Path, "/meta.liveops.public.AstralTidePublicService/GetAstralTideData");
    EXPECT_EQ(Testing::Hex(calls[0].Request), "");
    // Seasons start on Thursdays, the first on 1970-01-01 with index 0: the current one is the last that has started.
    const std::int64_t weeks =
        (DateTime::UtcNow() - DateTime::FromUnixSeconds(0)).Ticks() / (7 * TimeSpan::TicksPerDay);
    // The week number is cut to 16 bits, the width in which the season keeps its index.
    EXPECT_EQ(seasons.CurrentParameters.Index, static_cast<std::uint16_t>(weeks));
    EXPECT_EQ(seasons.CurrentParameters.Start, DateTime::FromUnixSeconds(weeks * 7 * 24 * 3600));
    // From day 4 to day 5 of the week with no hours given, which is one day.
    EXPECT_EQ(seasons.CurrentParameters.End - seasons.CurrentParameters.Start, TimeSpan::FromDays(1));
    const Rules::AstralTideLocationParameters& place = seasons.CurrentParameters.LocationsParameters.at(0);
    EXPECT_EQ(place.LocationId, Core::LocationId(7));
    // A range leaves out its end, so tiers 0 to 2 set bits 0 and 1, and ranks 2 to 5 set bits 2, 3
    // and 4.
    EXPECT_EQ(place.Tiers.Value, 0b11u);
    EXPECT_EQ(place.Ranks.Value, 0b11100u);

    // prevConfig (1) and currentConfig (2), each {startTimeMs 1, endTimeMs 2, index 3, DescriptionId 4,
    // InformationId 5, LocationsParameters 6 {LocationId 1, TiersMask 2, RanksMask 3, LocationModifierIds 4 packed}}.
    meta::liveops::shared::GetAstralTideResponse wire;
    // The length is passed because the second byte is zero, and a string built from the pointer
    // alone would end there.
    ASSERT_TRUE(wire.ParseFromString(
        std::string("\x0a\x00\x12\x17\x08\x01\x10\x88\x27\x18\x03\x20\x06\x28\x09\x32\x0a\x08\x07\x10\x03\x18\x1c"
                    "\x22\x02\x04\x05",
                    27)));
    backend.Answer(Method, wire);
    const Rules::AstralTideParameters read =
        Await(MakeRef<GrpcAstralTideService>(connector)->GetAstralTideParametersAsync()).CurrentParameters;
    EXPECT_EQ(
        read,
        (Rules::AstralTideParameters{
            3,
            DateTime::FromUnixMilliseconds(1),
            DateTime::FromUnixMilliseconds(5000),
            Core::UILocalizationId(6),
            Core::InformationId(9),
            {{Core::LocationId(7), {0b11}, {0b11100}, {Core::LocationModifierId(4), Core::LocationModifierId(5)}}}}));
}

TEST_F(AstralTideService, RefusesAReplyThatLacksASeason) {
    AnswerWithSeason(1, false);
    EXPECT_THROW(Await(MakeRef<GrpcAstralTideService>(connector)->GetAstralTideParametersAsync()),
                 InvalidOperationException);
}

// Local play runs the backend's schedule on the configuration at the start and as the seasons turn, and answers from
// the store.
TEST_F(AstralTideService, PlaysTheSeasonOfTheScheduleInLocalPlay) {
    // Defined without a connector, in contrast to the first test, so the seasons come from the
    // schedule and not from a backend.
    DefineNew<AnonymousConnector>();
    const auto time = DefineNew<Testing::TestTime>();
    // A Saturday, inside a season that runs from Friday 18:00 to Monday 06:00 and so crosses the
    // end of the week. The clock is set before Install, which works out the first season from it.
    time->JumpTo(DateTime::Parse("2025-01-04T00:00:00Z"));
    group->Define(Testing::MakeSingletonRegistry<Rules::AstralTideRegistry>(R"({
        "Groups": [{"LabelId": 3, "LocationParameters": [{"LocationIds": [7],
            "LocationTierRange": {"IncludeStartIndex": 0, "ExcludeEndIndex": 1},
            "LocationRankRange": {"IncludeStartIndex": 1, "ExcludeEndIndex": 3}}]}],
        "TimeParameters": {"StartTime": {"DayOfWeek": 5, "Hours": 18}, "EndTime": {"DayOfWeek": 1, "Hours": 6}}})"));
    Install(&AstralTideActivator::Install);

    // This season's Friday lies 20090 days after the first Friday of 1970, and 20090 / 7 = 2870.
    EXPECT_EQ(Season().Index, 2870);
    EXPECT_EQ(Season().Start, DateTime::Parse("2025-01-03T18:00:00Z"));
    EXPECT_EQ(Season().LocationsParameters.at(0).Ranks.Value, 0b110u);
    // The season is in progress at this time, so the provider has one to give. The group's LabelId
    // arrives as DescriptionId.
    const auto* active = group->Cast<Rules::IAstralTideProvider>()->TryGetAstralTideParameters(time->Current());
    ASSERT_TRUE(active);
    EXPECT_EQ(active->DescriptionId.Value, 3);
    EXPECT_EQ(Await(group->Cast<IAstralTideService>()->GetAstralTideParametersAsync()),
              store->Get<Model::AstralTideState>()->Seasons);

    // A player who stays in the game across the start of the next season sees it at the next frame.
    time->JumpTo(DateTime::Parse("2025-01-10T17:59:59Z"));
    StepFrames(3);
    // Season 2870 ended on the Monday before, yet it stays the current one until the next starts,
    // a second after the time set above.
    EXPECT_EQ(Season().Index, 2870) << "the season turned early";
    time->JumpTo(DateTime::Parse("2025-01-10T18:00:01Z"));
    StepFrames(2);
    EXPECT_EQ(Season().Index, 2871) << "the season did not turn";
    EXPECT_EQ(Season().Start, DateTime::Parse("2025-01-10T18:00:00Z"));
    // The turn keeps the old season as the previous one, so both halves of Seasons move on
    // together.
    EXPECT_EQ(store->Get<Model::AstralTideState>()->Seasons.PreviousParameters.Index, 2870);
    EXPECT_EQ(Await(group->Cast<IAstralTideService>()->GetAstralTideParametersAsync()).CurrentParameters.Index, 2871)
        << "the embedded service answers with the old season";
}

} // namespace

} // namespace Orvane::Services
