/*
 * Checks on a simulated clock which offers a schedule puts on sale, first while the player's
 * country is still unknown and then once the lookup has answered. The service is built on a
 * country lookup that needs a frame, so the first check sees the state before the answer.
 */
#include "platform/base/async/waits.h"
#include "services/shop_schedule/shop_schedule_service.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Services {
namespace {

using Offer = Core::ShopOfferConfigId;

struct SlowGeo final : Model::IGeoService {
    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override {
        co_await NextFrame();
        co_return Model::GeoInfo{"DE"};
    }
};

struct ShopSchedule : Testing::ContainerTest {};

TEST_F(ShopSchedule, FollowsTheCalendarOfTheCountryOnceThatIsKnown) {
    // Offer 1 is in both lists of schedule 1 and is off sale while that schedule is not running;
    // offer 2, listed only as inactive, is on sale then.
    group->Define(Testing::MakeRegistry<Rules::ShopScheduleRegistry>(R"({
        "1": {"ActiveOfferIds": [1], "InactiveOfferIds": [1, 2],
              "CodeToTimes": [{"IsoCode": "de"}, {"IsoCode": "DE", "StartDate": "2030-01-01", "EndDate": "2030-01-10"}]},
        "2": {"ActiveOfferIds": [3], "Fallback": {"StartDate": "2030-01-05", "EndDate": "2030-01-20"}}})"));
    group->Define(Testing::MakeRegistry<Rules::HierarchicalShopOfferConfigRegistry>(R"({"9": {"boxes": [3, 1]}})"));
    DefineNew<SlowGeo>();
    const auto time = DefineNew<Testing::TestTime>();
    time->JumpTo(DateTime(2030, 1, 2));
    const auto service = Build<ShopScheduleService>();
    const auto onSale = [&] {
        return std::array{service->IsAvailable(Offer(1)), service->IsAvailable(Offer(2)),
                          service->IsAvailable(Offer(3))};
    };
    EXPECT_EQ(onSale(), (std::array{false, true, false}));

    StepUntil([&] { return service->HasActiveScheduledOffers(); });
    EXPECT_EQ(onSale(), (std::array{true, false, false}));
    EXPECT_EQ(service->GetNextUpdateTime(), DateTime(2030, 1, 5));
    // Offer 9 holds boxes 3 and 1; on January 2 only 1 is scheduled, so its end applies.
    EXPECT_EQ(service->TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Offer(9))->EndTime, DateTime(2030, 1, 10));

    time->JumpTo(DateTime(2030, 1, 20));
    // An end date still counts at its exact moment: offer 3 stays on sale.
    EXPECT_EQ(onSale(), (std::array{false, true, true}));
    EXPECT_EQ(service->GetFurthestEndTime(), DateTime(2030, 1, 20));
}

} // namespace
} // namespace Orvane::Services
