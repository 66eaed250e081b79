/*
 * Drives the two exchanger screens, resources and trophies, through their buttons and checks which
 * requests reach the backend. A test gives the player items and gold, opens a shop, presses
 * buttons and reads the calls that PendingExchanger recorded. The answer stays pending until the
 * test sets it, which lets the tests look at the screens in between. The last part tests the count
 * selector widget alone, without a shop or a backend.
 */
#include <gtest/gtest.h>

#include "client/npc_shops/exchanger_root.h"
#include "client/npc_shops/module.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/shop_screens/module.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_screen_fixture.h"
#include "support/reputation/open_reputation.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::NpcShops {
namespace {

using Rules::ScreenType;

// The backend's exchanger, which answers only when told to.
struct PendingExchanger final : Services::IExchangerServiceApi {
    // One recorded request. A request for everything has no row or count, so those stay zero and
    // All is set.
    struct Call {
        std::uint8_t Section = 0;
        std::uint16_t Row = 0;
        std::uint32_t Count = 0;
        bool All = false;
    };

    Task<Rules::ExchangeResult> ExchangeItemsAsync(Core::NpcShopId, std::uint8_t section, std::uint16_t row,
                                                   std::uint32_t count) override {
        Calls.push_back({section, row, count});
        // Both methods hand out the task of the same Answer, so a request stays pending until the
        // test sets the result.
        return Answer.GetTask();
    }
    Task<Rules::ExchangeResult> ExchangeAllAsync(Core::NpcShopId, std::uint8_t section, int) override {
        Calls.push_back({.Section = section, .All = true});
        return Answer.GetTask();
    }

    std::vector<Call> Calls;
    CompletionSource<Rules::ExchangeResult> Answer;
};

// The camp trader's two exchangers on the sample game's registries and blueprints, over a backend that waits.
struct ExchangerScreens : Testing::ItemScreenTest {
    ExchangerScreens()
        : ItemScreenTest({{"orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes},
                          {"orvane.client.npc_shops", &RegisterNpcShopTypes}}) {
        // The screens read these states, so they are put into the store before the markup is
        // shown.
        store->Dispatch(InitializeState::Of<Model::SelectedNpcShopState>(), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<State::TutorialState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::ItemReceivedNotificationState>(),
                        InitializeState::Of<Model::FreeCraftRecipesState>());
        DefineNew<Testing::OpenReputation>();
        Build<Rules::TutorialQuestChainRestrictionProvider>();
        // Has to be in the group before ClientExchangeService is built, so that the service talks
        // to this backend.
        group->Define(backend);
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        Build<ClientExchangeService>();
        // Both screens are created once and wait under one canvas. Which of them opens is decided
        // by the active screen that Open dispatches.
        Show(R"(<UICanvas name="Screens" order="20"><Use from="ui/npc_shops/resource_exchanger"/>
                  <Use from="ui/npc_shops/trophy_exchanger"/></UICanvas>)");
        StepFrame();
    }

    void Pay(int gold) {
        // The amount is a difference, added to the gold that the player already holds.
        store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = gold});
    }

    void Open(std::string_view shop, ScreenType screen) {
        // The shop is selected before its screen opens, so the screen finds the right shop when it
        // first draws. Two frames then pass before a test looks at it.
        store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Core::IdOf<Core::NpcShopId>(shop)});
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        StepFrames(2);
    }

    template <class Root>
    SceneObject& Part(std::string_view path) {
        // The path starts at the object that owns the root component. Both the root and the child
        // must exist, as neither lookup is checked.
        return *Scenes::FindComponent<Root>()->Owner().FindChild(path);
    }

    Ref<PendingExchanger> backend = MakeRef<PendingExchanger>();
};

// While a trade waits for its answer a second press sends nothing; the answer shows what came of it.
TEST_F(ExchangerScreens, ATradeIsAskedForOnceWhileItsAnswerIsAwaited) {
    Carry("bone", 12);
    Open("trader_trophies", ScreenType::NpcTrophyExchanger);
    EXPECT_TRUE(Testing::Player::FindText("Trophies"));
    auto& trade = Part<NpcTrophyExchangerRootUIComponent>("View/Panel/Details/Trade");
    // Two taps fall into the same frame and a third comes a frame later, so the trade must be held
    // back both at once and after the screen has been updated.
    Testing::Player::Tap(trade);
    Testing::Player::Tap(trade);
    StepFrame();
    Testing::Player::Tap(trade);
    ASSERT_EQ(backend->Calls.size(), 1u);
    // The count is in items received, not items given: at two bones for one gold, twelve bones ask
    // for 6.
    EXPECT_EQ(backend->Calls[0].Count, 6u) << "twelve bones give six";
    EXPECT_TRUE(UI::LoadingNotificationScope::IsActive(store));

    // Ends the wait. The screen goes on from here over the next frames: the loading notice goes
    // and the received items are shown.
    backend->Answer.SetResult({.Status = Rules::ExchangeStatus::Success,
                               .HasFitInInventory = true,
                               .ResultItems = {{.Id = Core::IdOf<Core::ItemId>("gold"), .Count = 6}}});
    StepFrames(2);
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
    EXPECT_EQ(store->Get<Model::ItemReceivedNotificationState>()->Items.size(), 1u);
}

// Everything goes in one request once the question is answered, and the question closes then, also when the answer
// is a refusal.
TEST_F(ExchangerScreens, EverythingIsAskedForOnceAndTheQuestionClosesWhateverTheAnswer) {
    Carry("bone", 12);
    Carry("hide", 8);
    Open("trader_trophies", ScreenType::NpcTrophyExchanger);
    // Looked up while it is still hidden, so the test can see it open and close through one
    // reference.
    auto& question = Part<NpcTrophyExchangerRootUIComponent>("View/Confirm/Window");
    EXPECT_FALSE(question.IsActiveInHierarchy());
    Testing::Player::Tap(Part<NpcTrophyExchangerRootUIComponent>("View/Panel/Details/ExchangeAll"));
    StepFrame();
    ASSERT_TRUE(question.IsActiveInHierarchy());
    EXPECT_EQ(Part<NpcTrophyExchangerRootUIComponent>("View/Confirm/Window/Dialog/Gain/Count")
                  .GetComponent<Canvas::Text>()
                  ->GetText(),
              "6")
        << "twelve bones give six gold, shown before the hides' ingots";
    auto& yes = Part<NpcTrophyExchangerRootUIComponent>("View/Confirm/Window/Dialog/Buttons/Yes");
    Testing::Player::Tap(yes);
    StepFrame();
    // A single request covers bones and hides together. It names the section and leaves the row
    // out.
    ASSERT_EQ(backend->Calls.size(), 1u);
    EXPECT_TRUE(backend->Calls[0].All);
    EXPECT_EQ(backend->Calls[0].Section, 0);
    EXPECT_FALSE(question.IsActiveInHierarchy()) << "the question stays while the answer is awaited";

    // A refusal, with no items to show. It must end the loading notice like a success, and must
    // not open the notice of received items.
    backend->Answer.SetResult({.Status = Rules::ExchangeStatus::NoResources});
    StepFrames(2);
    EXPECT_FALSE(question.IsActiveInHierarchy()) << "a refusal brought the question back";
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
    EXPECT_NE(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
}

// At a rate above one the smallest count can round down to nothing handed in; such a trade would give for nothing, so
// it is not offered.
TEST_F(ExchangerScreens, ACountThatWouldHandNothingInIsNotOffered) {
    // The new shop needs an entry under the same key in three registries: the shop itself, its
    // name and screen, and its exchange rows.
    Testing::AddEntries(*group->Cast<Rules::NpcShopRegistry>(), R"({"generous": {"FractionId": "wardens"}})");
    Testing::AddEntries(*group->Cast<Rules::NpcShopVisualRegistry>(),
                        R"({"generous": {"NameStringId": "npc.shop.trade", "ScreenType": "NpcResourceExchanger"}})");
    Testing::AddEntries(*group->Cast<Rules::NpcShopExchangerRegistry>(), R"({"generous": {"MainCurrencyId": "gold",
        "Sections": [{"Items": [{"From": "wood", "To": "iron_ore", "ExchangeRate": 2.5, "Price": 3}]}]}})");
    // One wood at 2.5 gives two ore, rounded down. Counted back, two ore ask for 2 / 2.5 = 0.8
    // wood, which rounds down to none.
    Carry("wood", 1);
    // Enough gold for the price, so a lack of money cannot be the reason why the button is off.
    Pay(100);
    Open("generous", ScreenType::NpcResourceExchanger);
    auto& trade = Part<NpcResourceExchangerRootUIComponent>("View/Panel/Details/Trade");
    EXPECT_FALSE(trade.GetComponent<Canvas::Button>()->IsInteractable());
    // Clicks the button component directly although it is off, to show that no request leaves by
    // that way either.
    trade.GetComponent<Canvas::Button>()->Click();
    StepFrame();
    EXPECT_TRUE(backend->Calls.empty()) << "two for nothing were asked for";

    // With a second piece of wood 2.5 of ore round to 5 for 2, which costs.
    Carry("wood", 1);
    StepFrames(2);
    // Leaves the shop and comes back, so that the screen opens afresh with both pieces of wood.
    Open("camp_trader", ScreenType::None);
    Open("generous", ScreenType::NpcResourceExchanger);
    ASSERT_TRUE(trade.GetComponent<Canvas::Button>()->IsInteractable());
    trade.GetComponent<Canvas::Button>()->Click();
    ASSERT_EQ(backend->Calls.size(), 1u);
    // Two wood times 2.5 is exactly 5 ore, so nothing is lost to rounding and both pieces are
    // handed in.
    EXPECT_EQ(backend->Calls[0].Count, 5u);
}

// Over the backend the holdings that a trade changed can come after its answer: the row is counted again when they
// come, so the last gold ore traded leaves nothing more to trade rather than one more that the backend would refuse.
TEST_F(ExchangerScreens, TheSelectedTradeFollowsHoldingsThatComeAfterItsAnswer) {
    Carry("gold_ore", 1);
    Pay(100);
    Open("camp_trader", ScreenType::NpcResourceExchanger);
    const auto rows = Scenes::FindComponent<NpcResourceExchangerRootUIComponent>()
                          ->Owner()
                          .GetComponentsInChildren<NpcExchangerTierGroupItemUIComponent>();
    ASSERT_EQ(rows.size(), 3u);
    // Rows come in the order of the registry, and the second is the gold ore. The check after the
    // click guards this, since a changed order would make the rest of the test trade something
    // else.
    rows[1]->Owner().GetComponent<Canvas::Button>()->Click();
    StepFrame();
    ASSERT_TRUE(Testing::Player::FindText("1 for 1")) << "the gold ore's row is not selected";
    auto& trade = Part<NpcResourceExchangerRootUIComponent>("View/Panel/Details/Trade");
    trade.GetComponent<Canvas::Button>()->Click();
    ASSERT_EQ(backend->Calls.size(), 1u);
    backend->Answer.SetResult({.Status = Rules::ExchangeStatus::Success,
                               .HasFitInInventory = true,
                               .ResultItems = {{.Id = Core::IdOf<Core::ItemId>("gems"), .Count = 1}}});
    StepFrames(2);
    // The answer has come but the ore is still in the player's items, so one more trade looks
    // possible. The test depends on this gap.
    ASSERT_TRUE(trade.GetComponent<Canvas::Button>()->IsInteractable()) << "the holdings came before the answer";

    const Core::ItemId ore = Core::IdOf<Core::ItemId>("gold_ore");
    // Now the holdings catch up: the ore leaves each slot that held it, without any further answer
    // from the backend.
    for (const State::SlotReference slot : playerItems->GetAllItems().At(ore).References) {
        Rules::RemoveByReference(*playerItems, slot);
    }
    StepFrames(2);
    // The row was counted again because the holdings changed, with no press or new selection in
    // between.
    EXPECT_FALSE(trade.GetComponent<Canvas::Button>()->IsInteractable()) << "one more is offered for no ore";
    trade.GetComponent<Canvas::Button>()->Click();
    StepFrame();
    EXPECT_EQ(backend->Calls.size(), 1u) << "a trade of ore not held was asked for";
}

// Each tab's first row is counted afresh: the last ore, which buys no ingot on the second tab, sells for three gold on
// the first, whatever count the ingots' row stood at.
TEST_F(ExchangerScreens, ATabsFirstRowIsNotCountedFromTheLastTabsRow) {
    // One ore is enough for the first tab's row but not for the second's, so the two tabs must
    // arrive at different counts.
    Carry("iron_ore", 1);
    Pay(100);
    Open("camp_trader", ScreenType::NpcResourceExchanger);
    const Handle<NpcResourceExchangerRootUIComponent> root =
        Scenes::FindComponent<NpcResourceExchangerRootUIComponent>();
    // The second tab's row cannot be traded, so its count is the one that must not be carried back
    // to the first tab.
    root->OnTabClicked(1);
    StepFrame();
    auto& trade = Part<NpcResourceExchangerRootUIComponent>("View/Panel/Details/Trade");
    ASSERT_FALSE(trade.GetComponent<Canvas::Button>()->IsInteractable()) << "one ore bought an ingot";
    root->OnTabClicked(0);
    StepFrame();
    ASSERT_TRUE(trade.GetComponent<Canvas::Button>()->IsInteractable()) << "the ore's row kept the ingots' count";
    trade.GetComponent<Canvas::Button>()->Click();
    ASSERT_EQ(backend->Calls.size(), 1u);
    // Section 0 is the first tab, and the count is again in items received: three gold for the one
    // ore.
    EXPECT_EQ(backend->Calls[0].Section, 0);
    EXPECT_EQ(backend->Calls[0].Count, 3u) << "one ore gives three gold";
}

// A row that the player's favour does not reach cannot be picked: the press says why and keeps the selection.
TEST_F(ExchangerScreens, ALockedRowRefusesSelection) {
    // Crystals are in the bag, so a lack of them cannot be why the row refuses.
    Carry("crystal", 5);
    Open("trader_trophies", ScreenType::NpcTrophyExchanger);
    const auto rows = Scenes::FindComponent<NpcTrophyExchangerRootUIComponent>()
                          ->Owner()
                          .GetComponentsInChildren<NpcExchangerTierGroupItemUIComponent>();
    ASSERT_EQ(rows.size(), 3u);
    const std::string rate = Testing::Player::FindText("2 for 1") ? "2 for 1" : "";
    EXPECT_FALSE(rate.empty()) << "the first row, bones at two for one, is not selected";
    // Presses bones, hides and crystals in turn. The hides are selected, then the crystals refuse,
    // so the selection must still be on the hides.
    for (const auto& row : rows) {
        row->Owner().GetComponent<Canvas::Button>()->Click();
    }
    StepFrame();
    // One message for three presses: just the locked row speaks.
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u);
    EXPECT_TRUE(Testing::Player::FindText("4 for 1")) << "the hides' row, which is open, is no longer selected";
}

// The refusal of a locked row speaks of that row: it goes when another tab takes the rows' place, and when the screen
// closes, while a note of something else stays.
TEST_F(ExchangerScreens, ALockedRowsRefusalGoesWithItsTab) {
    Open("trader_trophies", ScreenType::NpcTrophyExchanger);
    const Handle<NpcTrophyExchangerRootUIComponent> root = Scenes::FindComponent<NpcTrophyExchangerRootUIComponent>();
    // A reference into the state, not a copy, so the checks below see the queue change.
    const auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
    // Presses the last row, which is the locked one. It expects exactly one message afterwards, so
    // the queue has to be empty when it is called.
    const auto refuse = [&] {
        root->Owner()
            .GetComponentsInChildren<NpcExchangerTierGroupItemUIComponent>()
            .back()
            ->Owner()
            .GetComponent<Canvas::Button>()
            ->Click();
        StepFrame();
        ASSERT_EQ(queue.size(), 1u) << "the crystals' row, locked, says nothing";
        EXPECT_EQ(queue.front().Message, "Your favour is too low for this trade");
    };
    refuse();
    root->OnTabClicked(1);
    StepFrame();
    EXPECT_TRUE(queue.empty()) << "the refusal outlived its tab";

    root->OnTabClicked(0);
    StepFrame();
    refuse();
    // A second message from elsewhere waits behind the refusal. Closing the screen must take out
    // the refusal alone, so clearing the whole queue would fail here.
    store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = "Saved"}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(2);
    ASSERT_EQ(queue.size(), 1u) << "the refusal outlived its screen, or took another note with it";
    EXPECT_EQ(queue.front().Message, "Saved");
}

// The step buttons stop at the bounds, also where a step would pass one, and never wrap below zero.
struct CountSelector : Testing::UITest {
    // The widget is created from markup by its type name, so the module has to be registered
    // first.
    CountSelector() { TypeRegistry::AddModule("orvane.client.npc_shops", &RegisterNpcShopTypes); }
};

TEST_F(CountSelector, TheButtonsMoveByAStepAndStopAtTheBounds) {
    // The widget finds its buttons, slider and text by the child names given in its attributes.
    const auto selector = ShowWidget<NpcExchangerCountSelectorUIComponent>(R"(
        <NpcExchangerCountSelectorUIComponent size="600 100" minusButton="Minus" plusButton="Plus" slider="Slider"
            selectedCountText="Count">
          <Button name="Minus" size="80 80"/>
          <Slider name="Slider" size="300 40" wholeNumbers="true"/>
          <Text name="Count" size="100 40"/>
          <Button name="Plus" size="80 80"/>
        </NpcExchangerCountSelectorUIComponent>)");
    std::vector<std::uint32_t> asked;
    const auto set = [&](std::uint32_t min, std::uint32_t max, std::uint32_t step, std::uint32_t selected) {
        // The callback only records the count and does not feed it back, so a case starts from its
        // own selected value and not from the result of the last one.
        UI::UpdateComponent(selector, {.MinCount = min,
                                       .MaxCount = max,
                                       .SelectedCount = selected,
                                       .MinStep = step,
                                       .CountChanged = [&](std::uint32_t count) { asked.push_back(count); }});
        StepFrame();
    };
    struct Case {
        std::uint32_t Min, Max, Step, Selected;
        bool Plus;
        std::optional<std::uint32_t> Asked;
    };
    // From 4 a step of 3 down would be 1, below the minimum, so 3 is asked for. From 8 a step up
    // would be 11, above the maximum, so 10 is. At a bound, or with an empty range, nothing is
    // asked for. Counts are unsigned, so a step below zero would wrap to a huge number.
    for (const Case& test : {Case{3, 10, 3, 10, false, 7}, Case{3, 10, 3, 4, false, 3}, Case{3, 10, 3, 8, true, 10},
                             Case{10, 50, 10, 10, false, std::nullopt}, Case{0, 0, 0, 0, true, std::nullopt},
                             Case{0, 20, 10, 10, true, 20}}) {
        // Cleared before the widget is drawn, so a count reported by the drawing itself would also
        // show up in a case that expects none.
        asked.clear();
        set(test.Min, test.Max, test.Step, test.Selected);
        if (test.Plus) {
            selector->OnPlusButtonClicked();
        } else {
            selector->OnMinusButtonClicked();
        }
        // No report is turned into an empty optional, so silence can be compared like any other
        // result.
        EXPECT_EQ(asked.empty() ? std::nullopt : std::optional(asked.back()), test.Asked)
            << test.Min << ".." << test.Max << " by " << test.Step << " from " << test.Selected;
    }

    asked.clear();
    set(10, 50, 10, 10);
    EXPECT_TRUE(asked.empty()) << "drawing the slider reported a change";
    // The selected count stands at the minimum, so there is nowhere to go down but still room to
    // go up.
    EXPECT_FALSE(Get<Canvas::Button>("Minus").IsInteractable());
    EXPECT_TRUE(Get<Canvas::Button>("Plus").IsInteractable());
    // The slider counts in steps from zero and not from the minimum: position 3 with a step of 10
    // asks for 30.
    selector->OnSliderValueChanged(3);
    EXPECT_EQ(asked, std::vector<std::uint32_t>{30});
}

} // namespace
} // namespace Orvane::Client::NpcShops
