/*
 * Checks the order in which opening the loot box screen sends its events, and what the selection
 * and result events leave in the store. OpeningOrder listens in the static group and notes each
 * event as text, so one comparison covers both order and content. The other tests dispatch events
 * directly and read the states.
 */
#include "client/lootbox/lootbox_screen_utils.h"
#include "model/rewards/reward_events.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/screen_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client {
namespace {

using namespace Model;

// The order in which the opener's events reach the static group.
struct OpeningOrder final : ObjectComponent {
    void OnOpened(const LootBoxScreenOpened& opened) { Heard.push_back("opened from " + opened.Source); }
    void OnLootBox(const LootBoxSelectedChanged& changed) {
        Heard.push_back("lootbox " + std::to_string(changed.Id.Value));
    }
    void OnPack(const LootBoxPackSelectedChanged& changed) {
        Heard.push_back("pack " + std::to_string(changed.PackId.Value));
    }
    void OnScreen(const ActiveScreenChangedEvent& changed) {
        // Noted as the enum's number, so the expected "screen 18" depends on the value of
        // ScreenType::LootBox.
        Heard.push_back("screen " + std::to_string(static_cast<int>(changed.ActiveScreen)));
    }

    std::vector<std::string> Heard;

    ORVANE_HANDLERS(OnOpened, OnLootBox, OnPack, OnScreen)
};

struct LootboxScreenOpener : Testing::ContainerTest {};

TEST_F(LootboxScreenOpener, TellsAnalyticsThenSelectsTheLootBoxThenThePackThenOpensTheScreen) {
    // Added before the opening, or it would miss the events.
    const auto order = Add<OpeningOrder>();

    // The pack is passed before the loot box, but the loot box is selected first: 12 is heard
    // before 3. The screen comes last, when both selections have been sent.
    LootboxScreenUtils::OpenLootBoxScreen(*store, *order, Core::LootBoxPackId(3), Core::LootBoxId(12), "AltarDesires");

    EXPECT_EQ(order->Heard,
              (std::vector<std::string>{"opened from AltarDesires", "lootbox 12", "pack 3", "screen 18"}));
    EXPECT_EQ(store->Get<LootBoxUIState>()->PackId, Core::LootBoxPackId(3));
    EXPECT_EQ(store->Get<LootBoxUIState>()->LootBoxId, Core::LootBoxId(12));
    EXPECT_EQ(store->Get<ScreenState>()->ActiveScreen, Rules::ScreenType::LootBox);
}

TEST_F(LootboxScreenOpener, EachSelectionEventSetsOnlyItsOwnFieldAndTheLastSelectionStays) {
    store->Dispatch(LootBoxSelectedChanged{.Id = Core::LootBoxId(4)});
    store->Dispatch(LootBoxPackSelectedChanged{.PackId = Core::LootBoxPackId(2)});
    // This event carries a loot box id too, but it must go to the wheel's Target: LootBoxUIState
    // keeps 4.
    store->Dispatch(WheelOfFortuneTargetChangedEvent{.LootBoxId = Core::LootBoxId(5)});
    store->Dispatch(SelectedAltarChangedEvent{.Id = Core::AltarId(6)});
    // Leaving for no screen must not clear the selections made before.
    store->Dispatch(ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});

    EXPECT_EQ(store->Get<LootBoxUIState>()->LootBoxId, Core::LootBoxId(4));
    EXPECT_EQ(store->Get<LootBoxUIState>()->PackId, Core::LootBoxPackId(2));
    EXPECT_EQ(store->Get<WheelOfFortuneUIState>()->Target, Core::LootBoxId(5));
    EXPECT_EQ(store->Get<AltarDesiresUIState>()->SelectedAltarId, Core::AltarId(6));
}

TEST_F(LootboxScreenOpener, AnOpeningReplacesTheItemsAndMessageOfThePreviousOneEvenWithNothing) {
    State::Item sword;
    sword.Id = Core::ItemId(9);
    store->Dispatch(LootBoxOpenedEvent{.Items = {sword}, .Message = "Some went to the storage"});
    // The second opening has default fields. Both must overwrite the old ones, so empty items and
    // an empty message count as a result and not as "no change".
    store->Dispatch(LootBoxOpenedEvent{});

    EXPECT_TRUE(store->Get<LootBoxUiNotificationState>()->Items.empty());
    EXPECT_TRUE(store->Get<LootBoxUiNotificationState>()->Message.empty());
}

} // namespace
} // namespace Orvane::Client
