/*
 * Checks which report lines the altar controller produces as screens, wishes and purchases change.
 * The fixture prepares altar 4 with a wish for the sword; the tests then dispatch store events or
 * send group messages and read the lines back by event name. ElementsAre pins the number of lines
 * as well as their text, so an extra report also fails a test.
 */
#include <gmock/gmock.h>

#include "client/altar/altar_analytics.h"
#include "model/rewards/reward_screen_states.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::Altar {
namespace {

using Rules::ScreenType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// An altar of two swords, five bones a step of 0.05 and three gems for the premium step.
struct AltarAnalytics : Testing::AnalyticsTest {
    AltarAnalytics() {
        Configure<Rules::AltarDesiresRegistry>(R"({"4": {"RarityType": "Rare",
            "FractionToItems": [{"Items": ["sword", "axe"]}],
            "IncreaseCost": {"Item": {"Id": "wood", "Count": 5}, "Delta": 0.05},
            "PaidIncreaseCost": {"Item": {"Id": "gems", "Count": 3}, "Delta": 0.1}}})");
        store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<State::AltarsState>(),
                        InitializeState::Of<Model::AltarDesiresUIState>());
        store->Dispatch(Model::SelectedAltarChangedEvent{.Id = Altar},
                        State::AltarTargetItemChangedEvent{.Id = Altar, .TargetItem = Testing::ItemIdOf("sword")});
        // Added last, once the registry is configured and the state holds the selected altar and
        // its wish, so the tests start from a known wish.
        Add<AltarDesiresAnalyticsController>();
    }

    void Show(ScreenType screen) { store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen}); }
    void Wish(std::string_view item) {
        store->Dispatch(State::AltarTargetItemChangedEvent{.Id = Altar, .TargetItem = Testing::ItemIdOf(item)});
    }

    const Core::AltarId Altar{4};
};

TEST_F(AltarAnalytics, TellWhereTheScreenWasOpenedFromAndWhatEachStepCost) {
    // The reported source depends on the screen shown before: with none, it is the altar object;
    // after LootBox, the loot box screen.
    Show(ScreenType::AltarDesires);
    Show(ScreenType::LootBox);
    Show(ScreenType::AltarDesires);
    // The price is worked back from the chance gained: 0.5 at 0.05 a step is ten steps, and ten
    // times 5 wood gives the 50 below. The premium 0.1 is one step of 3 gems, reported under the
    // hard currency event instead.
    group->Send(Model::AltarChanceIncreased::WithValues(Altar, 0.5f, false));
    group->Send(Model::AltarChanceIncreased::WithValues(Altar, 0.1f, true));

    EXPECT_THAT(analytics->Of("orvane_desire_altar"),
                ElementsAre(AllOf(HasSubstr("event_id=altar_ui_opened"), HasSubstr("altar_id=4"),
                                  HasSubstr("source=altar_interactable_object")),
                            HasSubstr("source=lootbox_ui")));
    EXPECT_THAT(analytics->Of("orvane_currency_spend"),
                ElementsAre(AllOf(HasSubstr("entity_id=4"), HasSubstr("currency_value=50"),
                                  HasSubstr("currency_id=" + std::to_string(Testing::ItemIdOf("wood").Value)),
                                  HasSubstr("source=desires_altar"))));
    EXPECT_THAT(analytics->Of("orvane_hard_currency_spend"),
                ElementsAre(AllOf(HasSubstr("event_id=desire_altar"), HasSubstr("currency_value=3"))));
}

TEST_F(AltarAnalytics, ReportWishesChangedOnLeavingAndDropsThatUsedAnAltar) {
    Show(ScreenType::AltarDesires);
    // Only the wishes at opening and leaving matter: sword to axe and back adds no line.
    Wish("axe");
    Wish("sword");
    Show(ScreenType::None);
    EXPECT_THAT(analytics->Of("orvane_desire_altar"), ElementsAre(HasSubstr("altar_ui_opened"))) << "changed back";

    Show(ScreenType::AltarDesires);
    Wish("axe");
    Show(ScreenType::None);
    group->Send(Model::LootBoxOpenCompleted::WithValue(Core::LootBoxId(1), {}, 1, {}));
    // Only this message carries Altar. Two screen openings, one changed wish and one drop make the
    // four lines.
    group->Send(Model::StorageMineOpenedEvent::WithValues({}, {Altar}));

    const auto lines = analytics->Of("orvane_desire_altar");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[2], AllOf(HasSubstr("event_id=altar_entity_change"),
                                HasSubstr("entity_id=" + std::to_string(Testing::ItemIdOf("axe").Value))));
    EXPECT_THAT(lines[3], AllOf(HasSubstr("event_id=item_drop"), HasSubstr("source=box"), HasSubstr("altar_id=4")));
}

} // namespace
} // namespace Orvane::Client::Altar
