/*
 * Drives the altar screen from its blueprint: taps go to named parts of the view, and the results
 * are read from the store, the shown text and the count of service calls. The fixture replaces the
 * remote premium purchase with one that applies the rules to the same store, so a confirmed
 * purchase is visible in state at once. One test leaves the screen aside and opens loot boxes
 * until the wish drops, then opens the screen to see the altar reset. The last test checks the
 * index arithmetic of the arrows without a scene.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/altar/altar_screen.h"
#include "client/altar/module.h"
#include "client/shop_screens/module.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/popups/popup_state.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/available_offers_interface.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/altar_desires.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/item_creation_service.h"
#include "rules/rewards/loot_box_service.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/loot_box_state.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_screen_fixture.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Altar {
namespace {

using Rules::ScreenType;

// The premium step as local play takes it.
struct LocalAltarService final : Services::IAltarDesiresServiceApi {
    explicit LocalAltarService(Ref<Store> store, Ref<Rules::AltarDesiresRegistry> altars)
        : store(std::move(store)), altars(std::move(altars)) {}

    Task<Rules::ExchangeStatus> IncreaseChancePremiumAsync(Core::AltarId altarId) override {
        // Counted before the rules are applied, so a refused purchase would be counted too.
        ++calls;
        co_return Rules::AltarDesiresOperations::IncreaseChancePremium(*store->Get<State::CurrencyState>(), *store,
                                                                       altarId, *altars);
    }

    Ref<Store> store;
    Ref<Rules::AltarDesiresRegistry> altars;
    int calls = 0;
};

// Passes the rolled items through unchanged, so a reward can be compared directly with the item id
// that was wished for.
struct RawItems final : Rules::IItemCreationService {
    State::ItemList CreateItems(const State::ItemList& items) override { return items; }
};

// The camp's altar of Rare gear on the sample game's registries and blueprint.
struct AltarScreen : Testing::ItemScreenTest {
    AltarScreen()
        : ItemScreenTest({{"orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes},
                          {"orvane.client.altar", &RegisterAltarTypes}}) {
        // The state slices, the premium service and the offers are all in place before the
        // blueprint is shown, so the screen's components find them when the first frame runs.
        store->Dispatch(InitializeState::Of<Model::AltarDesiresUIState>(), InitializeState::Of<State::AltarsState>(),
                        InitializeState::Of<State::PlayerState>(), InitializeState::Of<State::LootBoxState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::YesNoNotificationState>(),
                        InitializeState::Of<Model::FreeCraftRecipesState>());
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        service = DefineNew<LocalAltarService>(store, group->Cast<Rules::AltarDesiresRegistry>());
        group->Define(Ref<Model::IAvailableShopOffersService>(MakeRef<NoOffers>()));
        Show(R"(<UICanvas name="Screens" order="20"><Use from="ui/altar/altar_of_desires"/></UICanvas>)");
        StepFrame();
    }

    struct NoOffers final : Model::IAvailableShopOffersService {
        OrderedSet<Core::ShopOfferConfigId> GetAvailableOffers() const override { return {}; }
        bool IsOfferAvailable(Core::ShopOfferConfigId) const override { return false; }
    };

    // Selects the altar before making its screen active, so the screen has an altar to show when
    // it opens. The frames let the view catch up before a test reads it.
    void Open() {
        store->Dispatch(Model::SelectedAltarChangedEvent{.Id = Altar});
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::AltarDesires});
        StepFrames(2);
    }
    // The path is relative to the object named Altar and must lead to an existing child, because
    // the result is dereferenced.
    SceneObject& Part(std::string_view path) const { return *Named("Altar").FindChild(path); }
    std::string Total() const { return Part("Body/Chance/Total").GetComponent<Canvas::Text>()->GetText(); }
    void Press(std::string_view path) {
        Testing::Player::Tap(Part(path));
        StepFrame();
    }
    // Looks the entry up on each call, so a test sees the state after the latest event. The altar
    // needs an entry first, made by a visit to the screen or by a dispatched wish.
    const State::AltarState& Wish() const { return store->Get<State::AltarsState>()->Altars.At(Altar); }

    const Core::AltarId Altar = Core::IdOf<Core::AltarId>("keep_altar");
    Ref<LocalAltarService> service;
};

TEST_F(AltarScreen, TokensRaiseTheChanceAStepAtATimeAndTooFewSayWhy) {
    Open();
    ASSERT_TRUE(IsShown("Altar"));
    EXPECT_EQ(Wish().TargetItem, Core::IdOf<Core::ItemId>("ember_sword")) << "a first visit wishes for the first item";
    EXPECT_EQ(Total(), "33%");

    // One step costs 5 of the 12 bones, leaving 7, and lifts 33% by 0.05 to 38%.
    Carry("bone", 12);
    Press("Body/Chance/Buttons/Token");
    EXPECT_FLOAT_EQ(Wish().AdditionalChance, 0.05f);
    EXPECT_EQ(Total(), "38%");
    EXPECT_EQ(Rules::GetItemCount(*playerItems, Core::IdOf<Core::ItemId>("bone")), 7u);

    // The 7 bones left do not cover this larger purchase. It must fail as a whole: a message is
    // queued and the chance stays at 0.05, with no part of the steps bought.
    Press("Body/Chance/Buttons/Token10");
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.back().Message, "Not enough bones");
    EXPECT_FLOAT_EQ(Wish().AdditionalChance, 0.05f) << "nothing is spent";
    Testing::Picture::Take("altar_of_desires");
}

TEST_F(AltarScreen, ThePremiumStepIsConfirmedBoughtOnceAndTheWishStepsRound) {
    Open();
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 10});
    Press("Body/Chance/Buttons/Premium");
    ASSERT_TRUE(store->Get<Model::YesNoNotificationState>()->IsActive);
    // Confirms by calling the dialog's stored callback directly, as no dialog view is needed here.
    // Until then the tap has only asked the question; the call count and the 3 gems taken from 10
    // show that the purchase ran once.
    store->Get<Model::YesNoNotificationState>()->Parameters.OnApplyClick();
    StepFrame();
    EXPECT_EQ(service->calls, 1);
    EXPECT_TRUE(Wish().IsPaidChanceUsed);
    EXPECT_FLOAT_EQ(Wish().AdditionalChance, 0.1f);
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Core::IdOf<Core::ItemId>("gems")), 7u);
    // The premium step can be taken once per altar until the altar is used up, so the button is
    // disabled although 7 gems would pay for another.
    EXPECT_FALSE(Part("Body/Chance/Buttons/Premium").GetComponent<Canvas::Button>()->IsInteractable());

    Press("Body/Wish/Items/Previous");
    EXPECT_EQ(Wish().TargetItem, Core::IdOf<Core::ItemId>("amulet")) << "back from the first wraps to the last";
    // Moving to another list changes the target item but not the altar's added chance. The bow is
    // at 100% by itself, so the extra 0.1 must not push the shown total to 110%.
    Press("Body/Wish/Fraction/Next");
    EXPECT_EQ(Wish().TargetItem, Core::IdOf<Core::ItemId>("yew_bow"));
    EXPECT_EQ(Total(), "100%") << "the only item of its list, with the premium step on top";
    EXPECT_FLOAT_EQ(Wish().AdditionalChance, 0.1f) << "the chance stays with the altar";
}

// The only bow of its list is already certain: a premium step there would take gems and change nothing.
TEST_F(AltarScreen, AChanceAlreadyCertainOffersNoPremiumStep) {
    // Set before the screen opens, so that the visit finds a wish already made and does not choose
    // the first item.
    store->Dispatch(State::AltarTargetItemChangedEvent{.Id = Altar, .TargetItem = Core::IdOf<Core::ItemId>("yew_bow")});
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 10});
    // With 50 bones and 10 gems in hand, a lack of means cannot be what disables the buttons;
    // certainty is the only reason left.
    Carry("bone", 50);
    Open();
    ASSERT_EQ(Total(), "100%");
    for (const std::string_view button : {"Premium", "Token", "Token10"}) {
        EXPECT_FALSE(
            Part(fmt::format("Body/Chance/Buttons/{}", button)).GetComponent<Canvas::Button>()->IsInteractable())
            << button;
    }
    // Tapping the disabled button must have no effect at any stage: no question, no service call,
    // no added chance and all 10 gems kept.
    Press("Body/Chance/Buttons/Premium");
    EXPECT_FALSE(store->Get<Model::YesNoNotificationState>()->IsActive);
    EXPECT_EQ(service->calls, 0);
    EXPECT_EQ(Wish().AdditionalChance, 0);
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Core::IdOf<Core::ItemId>("gems")), 10u);

    Press("Body/Wish/Fraction/Next");
    EXPECT_EQ(Total(), "50%");
    EXPECT_TRUE(Part("Body/Chance/Buttons/Premium").GetComponent<Canvas::Button>()->IsInteractable())
        << "a wish that is not yet certain may still be raised";
}

TEST_F(AltarScreen, ADropOfTheWishUsesTheAltarUp) {
    // A delta of 1 adds a full 100%, so once the altar's list is rolled the wished ring is
    // certain, whatever its base chance.
    store->Dispatch(
        State::AltarTargetItemChangedEvent{.Id = Altar, .TargetItem = Core::IdOf<Core::ItemId>("ruby_ring")},
        State::AltarChanceIncreasedEvent{.Id = Altar, .Delta = 1});
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 10000});
    DefineNew<RawItems>();
    const auto lootboxes = Build<Rules::LootBoxService>();
    Rules::LootBoxOpenResult opened;
    // Which list a box draws from is random, so boxes are opened until one reports a used altar.
    // The loop stops on that result, leaving it in opened for the checks; the limit of 200 turns a
    // drop that never comes into a failed assertion rather than an endless loop.
    for (int tries = 0; tries < 200 && opened.UsedAltars.empty(); ++tries) {
        opened = lootboxes->OpenLootBox(Core::IdOf<Core::LootBoxId>("reliquary"), 1, 0, "");
    }
    ASSERT_EQ(opened.UsedAltars, std::vector{Altar});
    EXPECT_EQ(opened.Rewards.at(0).Id, Core::IdOf<Core::ItemId>("ruby_ring"));
    EXPECT_EQ(Wish().AdditionalChance, 0);
    EXPECT_FALSE(Wish().IsPaidChanceUsed);
    Open();
    EXPECT_EQ(Total(), "33%") << "no more than the base chance";
}

// The arguments are direction, current index and count. Stepping back from 0 is the delicate case:
// in C++ the remainder of -1 by 3 is -1, not 2, so a plain remainder would give an invalid index.
TEST(AltarSteps, WrapRoundAtBothEnds) {
    EXPECT_EQ(AltarDesiresRootUIComponent::GetNextElementIndex(+1, 2, 3), 0);
    EXPECT_EQ(AltarDesiresRootUIComponent::GetNextElementIndex(+1, 0, 3), 1);
    EXPECT_EQ(AltarDesiresRootUIComponent::GetNextElementIndex(-1, 0, 3), 2);
    EXPECT_EQ(AltarDesiresRootUIComponent::GetNextElementIndex(-1, 2, 3), 1);
}

} // namespace
} // namespace Orvane::Client::Altar
