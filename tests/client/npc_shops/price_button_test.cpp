/*
 * Shows a PriceButton built from markup, feeds it prices and checks what the player sees and
 * whether a tap gets through. Each test makes the button with Make, which fixes whether a zero
 * price is shown, then calls Price to update it and step a frame before looking. Taps are counted
 * in a field of the fixture.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/npc_shops/price_button.h"
#include "core/ids/id_of_name.h"
#include "core/numbers/numbers_utils.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::NpcShops {
namespace {

struct PriceButtons : Testing::UITest {
    PriceButtons() {
        Register<PriceButton>();
        Configure<Rules::ItemVisualRegistry>(R"({"gold": {"VisualParameters": {"Icon": "icons/items/gold"}}})");
    }

    Handle<PriceButton> Make(bool showPriceWhenZero) {
        // The markup passes through fmt, which writes the bool as "true" or "false"; any literal
        // brace added to it would have to be doubled.
        return ShowWidget<PriceButton>(fmt::format(
            R"(<PriceButton size="320 96" button="." iconImage="Icon" valueText="Value" showPriceWhenZero="{0}"
                notEnoughMoneyPriceColor="#ff0000" with="Button">
              <ContentImage name="Icon" size="48 48"/>
              <Text name="Value" size="200 60" color="#ffffff"/>
            </PriceButton>)",
            showPriceWhenZero));
    }

    // An empty gold means no price at all, which is not the same input as a price of 0.
    void Price(const Handle<PriceButton>& button, std::optional<std::uint32_t> gold, bool enough, bool active) {
        std::optional<Configuration::CurrencyItem> price;
        if (gold) {
            price = Configuration::CurrencyItem{Core::IdOf<Core::ItemId>("gold"), *gold};
        }
        // The callback holds the fixture's this and counts into clicks, so the count carries on
        // over repeated calls.
        UI::UpdateComponent(button, {.ItemVisualRegistry = group->Cast<Rules::ItemVisualRegistry>(),
                                     .CurrencyItem = price,
                                     .IsEnoughCurrency = enough,
                                     .IsActive = active,
                                     .OnClick = [this] { ++clicks; }});
        StepFrame();
    }

    int clicks = 0;
};

TEST_F(PriceButtons, ShowsThePriceTintedWhenShortAndTakesTapsWhileActive) {
    const auto button = Make(false);
    Price(button, 1500, false, true);
    ASSERT_TRUE(IsShown("Value"));
    // Held by reference, so the same text can be read again after the next update.
    const auto& value = Get<Canvas::Text>("Value");
    EXPECT_EQ(value.GetText(), Core::NumbersUtils::ToCurrencyFormat(1500));
    // The tint is notEnoughMoneyPriceColor from the markup, #ff0000.
    EXPECT_EQ(value.GetColor(), Color(1, 0, 0));
    Testing::Player::Tap(*button);
    EXPECT_EQ(clicks, 1) << "a price the player cannot pay still takes taps";

    Price(button, 1500, true, false);
    // The markup's own #ffffff has to come back once the price can be paid, so the tint must not
    // replace it for good.
    EXPECT_EQ(value.GetColor(), Color(1, 1, 1));
    Testing::Player::Tap(*button);
    // Still 1: IsActive decides whether a tap counts, and being able to pay does not.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PriceButtons, HidesAPriceOfNothingUnlessToldToShowIt) {
    const auto hidden = Make(false);
    Price(hidden, 0, true, true);
    EXPECT_FALSE(IsShown("Value"));
    EXPECT_FALSE(IsShown("Icon"));
    // No price is treated like a price of 0 when zero is not to be shown.
    Price(hidden, std::nullopt, true, true);
    EXPECT_FALSE(IsShown("Value"));
}

TEST_F(PriceButtons, ShowsAZeroPriceWhenAsked) {
    const auto shown = Make(true);
    Price(shown, 0, true, true);
    EXPECT_TRUE(IsShown("Value"));
    EXPECT_TRUE(IsShown("Icon"));
}

} // namespace
} // namespace Orvane::Client::NpcShops
