/*
 * Checks how the geo restriction filter turns a country lookup that answers late into a yes or no
 * for an availability id. The three filters share the same rules but get fake lookups with
 * different fixed answers. They are asked once before any frame has run and again after two
 * frames, when the answer has arrived. Until then an id with an entry is refused, whatever its
 * country list says.
 */
#include <gtest/gtest.h>

#include "platform/base/async/waits.h"
#include "services/availability/geo_restriction_filter.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Services {
namespace {

// Answers a frame later, as the real lookup does.
struct GeoAfterAFrame final : Model::IGeoService {
    explicit GeoAfterAFrame(std::optional<Model::GeoInfo> answer) : answer(std::move(answer)) {}

    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override {
        co_await NextFrame();
        co_return answer;
    }

    std::optional<Model::GeoInfo> answer;
};

struct GeoRestriction : Testing::ContainerTest {
    Ref<AvailabilityByGeoRestrictionFilter> Filter(std::optional<Model::GeoInfo> answer) {
        // Id 1 blocks two countries and id 2 has an entry with an empty list. Id 3 has no entry at
        // all, so it passes even before the lookup answers.
        return MakeRef<AvailabilityByGeoRestrictionFilter>(
            Testing::MakeRegistry<Rules::AvailabilityByGeoRestrictionRegistry>(
                R"({"1": {"DisableCountryCodes": ["DE", "FR"]}, "2": {"DisableCountryCodes": []}})"),
            MakeRef<GeoAfterAFrame>(std::move(answer)));
    }

    bool Passes(const AvailabilityByGeoRestrictionFilter& filter, int id) const {
        return filter.Filter(Core::AvailabilityId(id), DateTime(2030, 1, 1));
    }
};

TEST_F(GeoRestriction, HoldsBackUntilTheCountryIsKnownAndThenForTheListedOnes) {
    const auto german = Filter(Model::GeoInfo{"DE"});
    const auto spanish = Filter(Model::GeoInfo{"ES"});
    const auto unknown = Filter(std::nullopt);
    for (const auto& filter : {german, spanish, unknown}) {
        EXPECT_FALSE(Passes(*filter, 1));
        EXPECT_FALSE(Passes(*filter, 2));
        EXPECT_TRUE(Passes(*filter, 3)) << "not a geo condition";
    }
    StepFrame();
    StepFrame();
    EXPECT_FALSE(Passes(*german, 1));
    // An empty list blocks nobody once a country is known.
    EXPECT_TRUE(Passes(*german, 2));
    EXPECT_TRUE(Passes(*spanish, 1));
    EXPECT_FALSE(Passes(*unknown, 1)) << "a lookup without a country never passes";
    EXPECT_FALSE(Passes(*unknown, 2));
}

} // namespace
} // namespace Orvane::Services
