/*
 * Checks the analytics event sent when a player settles the modifier choice after a rarity
 * upgrade. An offer puts item, variants and price into the store's change state, and the
 * completion event then carries just an index, so the offer must come first. The controller under
 * test joins the two into one event.
 */
#include <gmock/gmock.h>

#include "client/item_rarity_upgrade/item_rarity_upgrade_analytics.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_utils.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::ItemRarityUpgrade {
namespace {

using namespace Testing;
using Model::ChangeModifierSource;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A rare sword whose first slot held modifier 5, and the choice of 5 again or 7 that the upgrade offered.
struct UpgradeRarityAnalytics : AnalyticsTest {
    // The change state must exist in the store before an offer fills it, and the controller must
    // be added before the completion event is dispatched.
    UpgradeRarityAnalytics() {
        store->Dispatch(InitializeState::Of<Model::ItemModifierChangeState>());
        Add<UpgradeRarityAnalyticsController>();
    }

    // The first variant repeats the modifier in slot 0, so index 0 means keeping it and index 1
    // means taking modifier 7.
    void Offer(ChangeModifierSource source) {
        State::Item sword = ItemOf("sword");
        sword.Rarity = 100;
        sword.Modifiers[0] = {Core::ItemModifierId(5), 0.25f};
        ItemRarityUpgradeUtils::ShowChangeModifierNotification(
            *store, InPocket(0), sword, {{Core::ItemModifierId(5), 0.25f}, {Core::ItemModifierId(7), 0.75f}}, 0,
            {ItemIdOf("gold"), 150}, Core::NpcShopId(3), source);
    }
    void Choose(int index) { store->Dispatch(Model::ItemModifierChangeCompleteEvent{.SelectedModifier = index}); }
};

TEST_F(UpgradeRarityAnalytics, TheChoiceIsReportedWithTheModifierBeforeItAndThePrice) {
    Offer(ChangeModifierSource::UpgradeRarity);
    Choose(1);
    const std::string sword = std::to_string(ItemIdOf("sword").Value);
    // Index 1 picks modifier 7 at 0.75, while the previous values come from slot 0 of the offered
    // item, 5 at 0.25.
    EXPECT_THAT(analytics->Of("orvane_item_rarity_upgrade"),
                ElementsAre(AllOf(HasSubstr("event_id=item_upgrade_rarity"), HasSubstr("entity_id=" + sword),
                                  HasSubstr("rarity=100"), HasSubstr("prev_modifier_id=5"),
                                  HasSubstr("prev_modifier_value=0.25"), HasSubstr("current_modifier_id=7"),
                                  HasSubstr("current_modifier_value=0.75"),
                                  HasSubstr("currency_id=" + std::to_string(ItemIdOf("gold").Value)),
                                  HasSubstr("currency_value=150"))));
}

TEST_F(UpgradeRarityAnalytics, KeepingTheModifierReportsItTwiceAndARerollNothing) {
    // Both offers share one state and one completion event, so the source alone tells them apart.
    // The later offer replaces the first.
    Offer(ChangeModifierSource::Reroll);
    Choose(1);
    EXPECT_THAT(analytics->Of("orvane_item_rarity_upgrade"), IsEmpty());
    Offer(ChangeModifierSource::UpgradeRarity);
    Choose(0);
    EXPECT_THAT(analytics->Of("orvane_item_rarity_upgrade"),
                ElementsAre(AllOf(HasSubstr("prev_modifier_id=5"), HasSubstr("current_modifier_id=5"))));
}

} // namespace
} // namespace Orvane::Client::ItemRarityUpgrade
