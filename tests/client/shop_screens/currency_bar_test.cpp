/*
 * Feeds currency balances into the store and reads back the texts that the currency bar draws for
 * them. The state has to be initialised before the change events, and a frame has to pass before
 * the texts are there.
 */
#include <gtest/gtest.h>

#include "client/shop_screens/currency_item_container.h"
#include "platform/canvas/text.h"
#include "state/inventory/currency_state.h"
#include "support/built_content/built_content.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::ShopScreens {
namespace {

struct CurrencyBar : Testing::UITest {
    CurrencyBar() { Testing::DefineBuiltContent(*group); }
};

// A balance is written short once it is large, as every price of the game is, so that it fits its plate.
TEST_F(CurrencyBar, WritesLargeBalancesShortAndOneNeverHeldAsNothing) {
    const Core::ItemId gold(1), gems(2), bones(3);
    store->Dispatch(InitializeState::Of<State::CurrencyState>());
    // No event names bones, so its balance is missing rather than zero, and the bar must still
    // write 0.
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = 12345},
                    State::PlayerCurrencyChangedEvent{.Id = gems, .Delta = 950});
    const auto bar = ShowWidget<CurrencyItemContainerUIComponent>(R"(<Use from="ui/battle_hud/currency_list"/>)");
    {
        // The inner block destroys edit before the frame is stepped.
        const auto edit = UI::UpdateComponent(bar);
        edit->Currency = store->GetSnapshot<State::CurrencyState>();
        edit->Ids.SetData({gold, gems, bones});
    }
    StepFrame();
    std::vector<std::string> shown;
    for (const Handle<CurrencyItemUIComponent>& view :
         bar->Owner().GetComponentsInChildren<CurrencyItemUIComponent>()) {
        shown.push_back(view->Owner().GetComponentInChildren<Canvas::Text>()->GetText());
    }
    // The texts follow the order given to SetData, and 12345 is cut to one decimal.
    EXPECT_EQ(shown, (std::vector<std::string>{"12.3k", "950", "0"}));
}

} // namespace
} // namespace Orvane::Client::ShopScreens
