/*
 * Checks that loot messages dispatched in one frame become indicators that fly over the player,
 * one message a frame. The fixture builds the root and an inactive template from markup and gives
 * the player three ore. A test then dispatches events to the store, steps frames and reads the
 * texts of the active indicators below "Start", where each item of a message has its own "+amount
 * (carried)".
 */
#include <gtest/gtest.h>

#include "client/loot_popup/module.h"
#include "client/loot_popup/unit_loot_indicators.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "support/player_items/test_player.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::LootPopup {
namespace {

using Testing::InPocket;
using Testing::ItemOf;

// The indicators over a player who carries three ore; an indicator flies for half a second, each in a group of its own.
struct UnitLootIndicators : Testing::UITest {
    UnitLootIndicators() {
        TypeRegistry::AddModule("orvane.client.loot_popup", &RegisterLootPopupTypes);
        player.DefineIn(*group);
        // The registry is there but empty: the texts are expected even for items without a visual.
        group->Define(Testing::MakeRegistry<Rules::ItemVisualRegistry>("{}"));
        player.Put(InPocket(0), ItemOf("ore", 3));
        // The template is inactive and stands outside "Start", so Flying does not count it.
        // "Value" has to stay ahead of "Count", because Flying tells the two texts apart by their
        // order.
        Show(R"(
            <UnitLootIndicatorsRootUIComponent rootTransform="Start" maxSpread="25">
              <Object name="Start"/>
              <UnitLootIndicatorUIComponent name="Indicator" as="template" with="LootUIElementGroup" active="false"
                  valueText="Value"
                  countText="Count" itemIcon="Icon" root="Indicator" contentRoot="Content" moveRoot="Move"
                  canvasGroup="Move" indicatorAnimationParameters="0.5 1 1.2 1 0 0 0 1 1 40">
                <CanvasGroup name="Move">
                  <Object name="Content"><Text name="Value"/><Text name="Count"/><ContentImage name="Icon"/></Object>
                </CanvasGroup>
              </UnitLootIndicatorUIComponent>
            </UnitLootIndicatorsRootUIComponent>)");
        StepFrame();
    }

    // The texts of the indicators that are flying now.
    std::vector<std::string> Flying() const {
        std::vector<std::string> shown;
        // Inactive children are skipped, so an indicator that went back to the pool is not
        // reported.
        for (const auto& indicator : Named("Start").GetComponentsInChildren<UnitLootIndicatorUIComponent>(false)) {
            const auto texts = indicator->Owner().GetComponentsInChildren<Canvas::Text>(false);
            shown.push_back(texts.at(0)->GetText() + " " + texts.at(1)->GetText());
        }
        return shown;
    }

    Testing::TestPlayer player{store};
};

TEST_F(UnitLootIndicators, MessagesOfOneFrameRiseOneAFrameOldestFirstWithWhatIsCarried) {
    // Amounts come from the messages and the numbers in brackets from the pocket, which no message
    // changes: ore shows 3 each time and wood 0. The second message holds two items, so the count
    // goes from 1 to 3 and then to 4.
    store->Dispatch(Model::LootPopupMessageAddedEvent{.Items = {ItemOf("ore", 5)}},
                    Model::LootPopupMessageAddedEvent{.Items = {ItemOf("wood", 2), ItemOf("ore", 1)}},
                    Model::LootPopupMessageAddedEvent{.Items = {ItemOf("essence", 4)}});
    StepFrame();
    EXPECT_EQ(Flying(), (std::vector<std::string>{"+5 (3)"}));
    StepFrame();
    EXPECT_EQ(Flying(), (std::vector<std::string>{"+5 (3)", "+2 (0)", "+1 (3)"}));
    StepFrame();
    EXPECT_EQ(Flying().size(), 4u);
    EXPECT_TRUE(store->Get<Model::LootPopupState>()->LootMessageQueue.empty());

    // Each goes back to the pool once its flight ends, and comes out of it clean.
    StepSeconds(1);
    EXPECT_TRUE(Flying().empty());
    // A reused indicator must show the new amount alone, with no text left from its earlier
    // flight.
    store->Dispatch(Model::LootPopupMessageAddedEvent{.Items = {ItemOf("ore", 2)}});
    StepFrame();
    EXPECT_EQ(Flying(), (std::vector<std::string>{"+2 (3)"}));
}

} // namespace
} // namespace Orvane::Client::LootPopup
