#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/accessory_disassembly/accessory_disassembly_screen.h"
#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "client/accessory_disassembly/module.h"
#include "client/item_leveling/module.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/item_preview.h"
#include "client/shop_screens/module.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/accessory_disassemble_state.h"
#include "model/items/item_received_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_transfers.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/notifiers/active_notifiers_state.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_screen_fixture.h"
#include "support/render/picture.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::AccessoryDisassembly {
namespace {

using Core::IdOf;
using Rules::ScreenType;
using Rules::TargetItem;

// The backend's disassembly, which takes whatever lies in the slot it is told of.
struct CountedDisassembly final : Services::IAccessoryDisassembleServiceApi {
    Task<Rules::AccessoryDisassembleResult> DisassembleAccessoryAsync(State::SlotReference slot) override {
        Slots.push_back(slot);
        co_return Rules::AccessoryDisassembleResult{.Status = Rules::ExchangeStatus::Success,
                                                    .HasFitInInventory = true};
    }

    std::vector<State::SlotReference> Slots;
};

struct RawItems final : Rules::IItemCreationService {
    State::ItemList CreateItems(const State::ItemList& items) override { return items; }
};

// The trader's loupe on the sample game's registries and blueprint: an amulet of level 1 comes apart into five
// crystals for 20 gold.
struct DisassemblyScreen : Testing::ItemScreenTest {
    DisassemblyScreen()
        : ItemScreenTest(
              {{"orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes},
               {"orvane.client.item_leveling", &ItemLeveling::RegisterItemLevelingTypes},
               {"orvane.client.accessory_disassembly", &AccessoryDisassembly::RegisterAccessoryDisassemblyTypes}}) {
        store->Dispatch(
            InitializeState::Of<Model::SelectedNpcShopState>(), InitializeState::Of<Model::NotificationState>(),
            InitializeState::Of<State::ActiveNotifiersState>(), InitializeState::Of<Model::AccessoryDisassembleState>(),
            InitializeState::Of<Model::FreeCraftRecipesState>(),
            InitializeState::Of<Model::ItemReceivedNotificationState>());
        group->Define(Ref<Services::IAccessoryDisassembleServiceApi>(backend));
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        group->Define(Ref<Rules::IItemCreationService>(MakeRef<RawItems>()));
        Install([](DependencyTree& tree) {
            tree.Register<Rules::ItemComparer>();
            tree.Register<ClientAccessoryDisassembleService>();
        });
        Show(R"(<UICanvas name="Screens" order="20"><Use from="ui/item_upgrades/disassembly"/></UICanvas>)");
        StepFrame();
        Rules::RouteToInventoryOrStorage(*playerItems, {Amulet()}, 0, "", "");
        store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = IdOf<Core::ItemId>("gold"), .Delta = 100});
        store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = IdOf<Core::NpcShopId>("trader_loupe")});
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::AccessoryDisassemble});
        StepFrames(2);
    }

    static State::Item Amulet(std::uint16_t rank = 1) {
        return {.Id = IdOf<Core::ItemId>("amulet"), .Count = 1, .Rank = rank, .Durability = 1.0f};
    }
    SceneObject& Part(std::string_view path) const { return *Named("Disassembly").FindChild(path); }
    const Model::DisassembleSelectionInfo& Selection() const {
        return store->Get<Model::AccessoryDisassembleState>()->SelectionInfo;
    }
    // Chooses the amulet on the list and gives where it lies.
    State::SlotReference ChooseTheAmulet() {
        const auto candidates =
            Part("View/Content/Items").GetComponentsInChildren<ItemLeveling::ItemTypedFuseSourceElementUIComponent>();
        EXPECT_EQ(candidates.size(), 1u);
        Testing::Player::Tap(*candidates.at(0));
        StepFrames(2);
        EXPECT_EQ(Selection().TargetItem.Item.Id, IdOf<Core::ItemId>("amulet"));
        return Selection().TargetItem.Reference;
    }
    // How many item previews can be seen on the details panel.
    std::size_t ShownItems() const {
        return Part("View/Content/Details").GetComponentsInChildren<ItemWidgets::ItemPreviewUIComponent>().size();
    }
    // How many of the visible texts read so.
    static std::size_t Reading(std::string_view shown) {
        std::size_t count = 0;
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            count += text->GetText() == shown ? 1 : 0;
        }
        return count;
    }

    Ref<CountedDisassembly> backend = MakeRef<CountedDisassembly>();
};

// The request names only the slot, and the choice outlives changes of the player's items: while the slot holds anything
// but the chosen amulet, unlocked, nothing is sent, and the choice is cleared.
TEST_F(DisassemblyScreen, AChoiceNoLongerInItsSlotSendsNothingAndIsCleared) {
    State::Item locked = Amulet();
    locked.Flags = State::ItemFlags::Lock;
    const State::Item ring{.Id = IdOf<Core::ItemId>("ruby_ring"), .Count = 1, .Rank = 1, .Durability = 1.0f};
    for (const auto& [what, now] : {std::pair{"another accessory", ring},
                                    {"the amulet locked", locked},
                                    {"an amulet of another level", Amulet(2)}}) {
        SCOPED_TRACE(what);
        const State::SlotReference slot = ChooseTheAmulet();
        Rules::ReplaceItem(*playerItems, slot, now);
        StepFrames(2);
        Testing::Player::Tap(Part("View/Content/Details/Pay/Button"));
        StepFrames(2);
        EXPECT_TRUE(backend->Slots.empty()) << "the slot was sent to be taken apart";
        EXPECT_EQ(Rules::TryGetItem(*playerItems, slot), State::Slot(now));
        EXPECT_EQ(Selection().TargetItem, TargetItem());
        Rules::ReplaceItem(*playerItems, slot, Amulet());
        StepFrames(2);
    }
    ChooseTheAmulet();
    Testing::Player::Tap(Part("View/Content/Details/Pay/Button"));
    StepFrames(2);
    EXPECT_EQ(backend->Slots.size(), 1u) << "the amulet still in its slot is taken apart";
}

// The chosen amulet is shown as the player's own, with the button that puts it back; it and its yield tell of
// themselves as made items.
TEST_F(DisassemblyScreen, TheChosenAccessoryIsShownAsOwnedAndCanBePutBack) {
    ChooseTheAmulet();
    for (const char* slot : {"View/Content/Details/Slots/Source", "View/Content/Details/Pay/Yield"}) {
        SCOPED_TRACE(slot);
        Testing::Player::Tap(Part(slot));
        StepFrame();
        const auto data = store->Get<UI::InfoTooltipState>()->TooltipData.As<UI::ItemInfoTooltipData>();
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->IsCreatedItem);
        store->Dispatch(UI::InfoTooltipClearedEvent{});
    }

    SceneObject& clear = Part("View/Content/Details/Slots/Source/Active/Clear");
    ASSERT_TRUE(clear.IsActiveInHierarchy()) << "the chosen amulet cannot be put back";
    Testing::Player::Tap(clear);
    StepFrames(2);
    EXPECT_EQ(Selection().TargetItem, TargetItem());
    EXPECT_EQ(ShownItems(), 0u);
}

// The panel fills a slot of the yield for each of its two prices; only the price shown shows its own, so the five
// crystals read once.
TEST_F(DisassemblyScreen, TheYieldOfTheChoiceIsShownOnce) {
    EXPECT_EQ(ShownItems(), 0u) << "nothing is chosen yet";
    ChooseTheAmulet();
    EXPECT_EQ(ShownItems(), 2u) << "the amulet and its crystals";
    EXPECT_EQ(Reading("5"), 1u) << "the five crystals";
}

// At both widths of a phone: the amulet's two stars on the list lie clear of its tier badge, and in the chosen slot of
// the badge and of the button that puts it back; the words of the button keep a gap off the icon of its price.
TEST_F(DisassemblyScreen, TheAmuletsStarsAndTheButtonsWordsStayClearOfTheBadgeAndTheIcon) {
    ChooseTheAmulet();
    const auto candidates =
        Part("View/Content/Items").GetComponentsInChildren<ItemLeveling::ItemTypedFuseSourceElementUIComponent>();
    ASSERT_EQ(candidates.size(), 1u);
    const SceneObject& listed = *candidates[0]->Owner().FindChild("Content/Preview");
    const SceneObject& chosen = Part("View/Content/Details/Slots/Source/Active/Preview");
    const Ref<SceneObject> clear(&Part("View/Content/Details/Slots/Source/Active/Clear"));
    Canvas::Text& words = *Part("View/Content/Details/Pay/Button/Content").GetComponentInChildren<Canvas::Text>();
    const SceneObject& icon = Part("View/Content/Details/Pay/Button/Content/Cost/Icon");
    for (const auto& [shape, width] : {std::pair("16x9", 1920), std::pair("20x9", 2400)}) {
        SCOPED_TRACE(shape);
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        for (const SceneObject* preview : {&listed, &chosen}) {
            const std::span<const Ref<SceneObject>> stars = preview->FindChild("Rank/Stars")->Children();
            ASSERT_EQ(std::ranges::count_if(stars, [](const Ref<SceneObject>& star) { return star->IsActiveSelf(); }),
                      2);
            const std::array<Ref<SceneObject>, 2> over{Ref<SceneObject>(preview->FindChild("Tier/Badge").Get()), clear};
            ASSERT_TRUE(over[0]->IsActiveInHierarchy()) << "the amulet shows no tier";
            EXPECT_THAT(Testing::Player::FindCoverings(over, stars), testing::IsEmpty());
        }

        ASSERT_TRUE(icon.IsActiveInHierarchy()) << "the price shows no icon";
        EXPECT_EQ(words.GetText(), "Take apart");
        const float gap = Testing::Player::ScreenRectOf(icon).Min().x - Testing::Player::ScreenInkOf(words).Max().x;
        EXPECT_GE(gap, 12) << "the words touch the price's icon";
        EXPECT_THAT(Testing::Player::FindTextFaults(Part("View/Content")), testing::IsEmpty());
        Testing::Picture::Take(fmt::format("disassembly_{0}", shape));
    }
}

} // namespace
} // namespace Orvane::Client::AccessoryDisassembly
