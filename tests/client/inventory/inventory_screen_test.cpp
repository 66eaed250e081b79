#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/module.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/common/module.h"
#include "client/dialogs/module.h"
#include "client/inventory/container_screens.h"
#include "client/inventory/inventory_slot.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/inventory/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/shop_screens/module.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localized_strings.h"
#include "model/items/active_ui_container_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/render/screen.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_registry.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Inventory {
namespace {

using State::ContainerReference;
using State::Item;
using State::PresetSlot;
using Testing::InPocket;
using Testing::InPreset;
using Testing::ItemOf;

Item Broken(Item item) {
    item.Durability = 0;
    return item;
}

struct InventoryScreen : Testing::UITest {
    InventoryScreen() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes);
        TypeRegistry::AddModule("orvane.client.inventory", &RegisterInventoryTypes);
        player.DefineIn(*group);
        DefineRegistries();
        player.Put(InPreset(PresetSlot::Backpack), ItemOf("big_bag"));
    }

    void DefineRegistries() {
        DefineNew<Testing::TestTime>();
        DefineNew<UI::MobileInput>();
        std::string visuals = "{";
        for (const char* name : {"sword", "axe", "great_sword", "helmet", "potion", "elixir", "wood", "ore", "ring",
                                 "small_bag", "big_bag", "small_belt", "big_belt", "gold", "gems"}) {
            visuals += fmt::format(R"({0}"{1}": {{"VisualParameters": {{"Icon": "icons/items/health_potion"}}}})",
                                   visuals.size() > 1 ? "," : "", name);
        }
        Configure<Rules::ItemVisualRegistry>(visuals + "}");
        Configure<Rules::ElementalRegistry>().Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        Configure<Battle::ElementalVisualRegistry>().Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        Testing::AddEntries(Configure<Battle::TierVisualRegistry>(),
                            R"({"0": {"Colors": ["#a9b0bd", "#6cc24a", "#4aa8e8"]}})");
        Configure<Battle::FractionVisualRegistry>();
        Configure<Rules::ItemStatEnchantRegistry>();
        Configure<Rules::ItemStatsRegistry>();
        Configure<Rules::StatVisualRegistry>();
        Configure<Rules::ItemModifierStatRegistry>();
        Configure<Rules::ItemModifierElementalRegistry>();
        Configure<Rules::ItemModifierParameterRegistry>();
        Configure<Battle::ItemModifierVisualRegistry>();
        Configure<Rules::RankVisualRegistry>();
        Configure<Rules::RarityVisualRegistry>();
        Configure<Configuration::RarityRegistry>();
        Configure<Battle::ClassVisualRegistry>();
        Configure<Battle::RoleVisualRegistry>();
        Configure<Battle::EffectVisualConfigRegistry>();
        Configure<Battle::LeaderboardVisualRegistry>();
        Configure<Rules::ItemSortingRegistry>();
        Configure<Rules::WeaponRegistry>(R"({"sword": {"Type": "Melee"}, "axe": {"Type": "Range"},
                                             "great_sword": {"Type": "Melee"}})");
        Configure<Configuration::FractionRegistry>(R"({"0": {}})");
        DefineNew<Configuration::LocalizationProvider>(Configure<Configuration::UILocalizedStringRegistry>(),
                                                       Configuration::Locale::EN);
        Build<Rules::RarityProvider>();
        Build<ItemWidgets::ItemPreviewRegistries>();
        Build<Rules::ItemComparer>();
        Build<Rules::MoveToContainerService>();
    }

    void Open(Rules::ScreenType screen = Rules::ScreenType::Preset) {
        root = Show(R"(<Object name="Screens" with="RectTransform">
                         <Use from="ui/inventory/inventory"/>
                         <UICanvas name="Preset" order="13">
                           <Use from="ui/inventory/inventory_slot" name="PresetBackpack" anchor="TopRight" at="-200 -200"/>
                         </UICanvas>
                       </Object>)");
        if (screen == Rules::ScreenType::Preset) {
            ShowPresetScreen(*store);
        } else {
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        }
        StepFrames(2);
    }

    SceneObject& Slot(int index) const {
        SceneObject& groups = *root->FindChild("Inventory/View/Panel/Groups");
        const int group = index < 10 ? 0 : 1;
        const int inGroup = index < 10 ? index : index - 10;
        return *groups.Children()[static_cast<std::size_t>(group)]
                    ->FindChild("Slots")
                    ->Children()[static_cast<std::size_t>(inGroup)];
    }

    void DoubleTap(SceneObject& target) {
        Testing::Player::Tap(target);
        Testing::Player::Tap(target);
        StepFrames(2);
    }

    std::vector<std::string> Hints() {
        std::vector<std::string> shown;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            shown.push_back(message.Message);
        }
        return shown;
    }

    State::ItemList Pockets() const {
        State::ItemList items;
        for (int slot = 0; slot < 30; ++slot) {
            if (const State::Slot item = player.At(InPocket(slot))) {
                items.push_back(*item);
            }
        }
        return items;
    }

    Testing::TestPlayer player{store};
    Handle<SceneObject> root;
};

TEST_F(InventoryScreen, ADoubleTapWearsASwordButRefusesABrokenOneWithItsHint) {
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), Broken(ItemOf("axe")));
    Open();
    Testing::Picture::Take("inventory_preset");

    DoubleTap(Slot(0));
    EXPECT_EQ(player.At(InPreset(PresetSlot::Weapon)), ItemOf("sword"));
    EXPECT_FALSE(player.At(InPocket(0)));

    DoubleTap(Slot(1));
    EXPECT_EQ(player.At(InPocket(1)), Broken(ItemOf("axe")));
    EXPECT_FALSE(player.At(InPreset(PresetSlot::Weapon2)));
    EXPECT_EQ(Hints().size(), 1u);
}

TEST_F(InventoryScreen, ASmallerBeltSendsThePotionsThatItCannotHoldToThePockets) {
    player.Put(InPreset(PresetSlot::Belt), ItemOf("big_belt"));
    player.Put(InPreset(PresetSlot::Pocket1), ItemOf("potion", 5));
    player.Put(InPreset(PresetSlot::Pocket2), ItemOf("elixir", 5));
    player.Put(InPreset(PresetSlot::Pocket3), ItemOf("potion", 2));
    player.Put(InPreset(PresetSlot::Pocket4), ItemOf("elixir", 5));
    player.Put(InPocket(3), ItemOf("small_belt"));
    Open();

    DoubleTap(Slot(3));
    EXPECT_EQ(player.At(InPreset(PresetSlot::Belt)), ItemOf("small_belt"));
    EXPECT_EQ(player.Count("potion"), 7u);
    EXPECT_EQ(player.Count("elixir"), 10u);
    int onBelt = 0;
    for (const PresetSlot slot : {PresetSlot::Pocket1, PresetSlot::Pocket2, PresetSlot::Pocket3, PresetSlot::Pocket4}) {
        onBelt += player.At(InPreset(slot)).has_value();
    }
    EXPECT_EQ(onBelt, 2);
    EXPECT_TRUE(player.At(InPocket(3)).has_value()) << "the big belt comes off into the pockets";
}

TEST_F(InventoryScreen, ABackpackThatHoldsItemsStaysOnAndTheSortAlternates) {
    player.Put(InPocket(12), ItemOf("wood", 4));
    Open();
    {
        // The preset's backpack slot, as the loadout screen would show it.
        const Handle<InventorySlotUIComponent> backpack =
            root->FindChild("Preset/PresetBackpack")->GetComponent<InventorySlotUIComponent>();
        const auto edit = UpdateComponent(*backpack);
        edit->Registries = MakeRef<InventorySlotRegistries>();
        edit->Registries->Preview = group->Cast<ItemWidgets::ItemPreviewRegistries>()->Preview();
        edit->IsAvailable = true;
        edit->Item = ItemOf("big_bag");
        edit->SlotData.Reference = InPreset(PresetSlot::Backpack);
        edit->DragState.Input = group->Cast<UI::IScreenInput>();
        edit->DragAndDropEvents.OnDragStart = [this](UI::DragCellUIComponent& cell) {
            store->Dispatch(UI::DragComponentChangedEvent{.DragComponent = &cell});
        };
    }
    Testing::Player::Drag(*root->FindChild("Preset/PresetBackpack"), Slot(5));
    StepFrames(2);
    EXPECT_EQ(player.At(InPreset(PresetSlot::Backpack)), ItemOf("big_bag"));
    EXPECT_EQ(Hints().size(), 1u);

    player.Put(InPocket(0), ItemOf("wood", 2));
    player.Put(InPocket(4), ItemOf("great_sword"));
    player.Put(InPocket(20), ItemOf("potion", 3));
    const State::ItemList before = Pockets();
    State::ItemList sorted = before;
    group->Cast<Rules::IItemComparer>()->SortItems(sorted, true);
    const State::ItemList reversed(sorted.rbegin(), sorted.rend());
    for (const State::ItemList& expected : {sorted, reversed, sorted}) {
        Testing::Player::Tap(*root->FindChild("Inventory/View/Panel/Bar/Sort"));
        StepFrames(2);
        EXPECT_EQ(Pockets(), expected);
        for (std::size_t slot = 0; slot < expected.size(); ++slot) {
            EXPECT_TRUE(player.At(InPocket(static_cast<int>(slot))))
                << "the sorted items fill the slots from the first";
        }
    }
}

TEST_F(InventoryScreen, TheMoveButtonOfABoxTopsUpItsStacksAndLeavesLockedItems) {
    const ContainerReference chest = player.AddChest(7);
    player.Put({chest, 0}, ItemOf("wood", 6));
    player.Put(InPocket(0), ItemOf("wood", 9));
    Item locked = ItemOf("ore", 3);
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(1), locked);
    store->Dispatch(Model::ActiveUIContainerChangedEvent{.Value = chest});
    Open(Rules::ScreenType::EquipmentContainer);
    EXPECT_TRUE(root->FindChild("Inventory/View/Panel/Bar/EquipmentMove")->IsActiveInHierarchy());
    EXPECT_FALSE(root->FindChild("Inventory/View/Panel/Bar/Sort")->IsActiveInHierarchy());
    Testing::Player::Tap(*root->FindChild("Inventory/View/Panel/Bar/EquipmentMove"));
    StepFrames(2);
    EXPECT_EQ(player.At(InPocket(1)), locked);
    EXPECT_GT(player.At({chest, 0})->Count, 6u);
}

} // namespace
} // namespace Orvane::Client::Inventory
