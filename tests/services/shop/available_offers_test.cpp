/*
 * Checks which shop offers are listed as available when the catalogue, the availability rules and
 * the schedules each have a say. Two stubs make the verdicts predictable: one fails an offer that
 * has a rule, the other switches off offer 3. They are defined before the service is built on
 * them.
 */
#include <gtest/gtest.h>

#include "services/shop/available_offers_service.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Services {

namespace {

using Offer = Core::ShopOfferConfigId;

struct NoRuleHolds final : Rules::IAvailabilityService {
    bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime&) const override {
        return rules.AndRules.empty();
    }
};

struct OfferThreeIsOff final : Model::IShopScheduleService {
    bool IsAvailable(Offer id) const override { return id != Offer(3); }
    bool IsScheduleTarget(Offer) const override { return false; }
    bool IsScheduleTargetOrHierarchyParent(Offer) const override { return false; }
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOffer(Offer) const override { return {}; }
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Offer) const override {
        return {};
    }
    DateTime GetNextUpdateTime() const override { return {}; }
    DateTime GetFurthestEndTime() const override { return {}; }
    bool HasActiveScheduledOffers() const override { return false; }
};

struct AvailableOffers : Testing::ContainerTest {};

TEST_F(AvailableOffers, AreInTheCatalogueAndPassRulesAndSchedules) {
    DefineNew<NoRuleHolds>();
    DefineNew<OfferThreeIsOff>();
    DefineNew<Testing::TestTime>();
    group->Define(Testing::MakeRegistry<Rules::ShopOfferConfigRegistry>(R"({"1": {}, "2": {}, "3": {}, "4": {}})"));
    // Offer 2 has a rule and drops out, and the schedule removes 3. Offer 4 has an entry without
    // rules and offer 1 has no entry, and both stay.
    group->Define(
        Testing::MakeRegistry<Rules::ShopOfferAvailabilityRegistry>(R"({"2": {"Rules": {"AndRules": [1]}}, "4": {}})"));
    const auto service = Build<AvailableShopOffersService>();

    EXPECT_EQ(service->GetAvailableOffers(), (OrderedSet<Offer>{Offer(1), Offer(4)}));
    // The single check does not look in the catalogue: 5 is not listed there, yet neither a rule
    // nor the schedule stops it.
    EXPECT_TRUE(service->IsOfferAvailable(Offer(5)));
}

} // namespace

} // namespace Orvane::Services
