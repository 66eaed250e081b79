/*
 * Drives the inventory screen with taps and drags, then reads the outcome from the test player's
 * containers, the popup queue and the screen's buttons. A test first puts items into pockets,
 * preset slots or a chest, then calls Open(), which builds the screen and fills the root that the
 * slot and button lookups start from. Gestures change the player's items through the screen, and
 * frames are stepped before the results are read. The final test runs a seeded random series of
 * gestures and splits, and compares item totals after each step.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "client/inventory/container_screens.h"
#include "client/inventory/inventory_slot.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/item_widgets/item_preview_registries.h"
#include "model/items/active_ui_container_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/inventory/item_comparer.h"
#include "state/containers/container_operations.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/inventory/inventory_screen.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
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

// Takes the item by value, so the caller's item keeps its durability. The same call serves to
// place a worn-out item and to state the expected one, since the comparison covers the whole item.
Item Broken(Item item) {
    item.Durability = 0;
    return item;
}

// Shares one store between the screen and the player, so an item put through the player is what
// the screen shows. The big bag put on in the constructor is worn in all of the tests, and the
// backpack test depends on it.
struct InventoryScreen : Testing::UITest {
    InventoryScreen() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        Testing::AddInventoryScreenModules();
        // The player enters the group before the screen's other needs are defined, as that call is
        // handed the player as well.
        player.DefineIn(*group);
        Testing::DefineInventoryScreenNeeds(*group, player, Testing::ScreenTexts::SampleGame);
        player.Put(InPreset(PresetSlot::Backpack), ItemOf("big_bag"));
    }

    // Call it after the starting items are in place and before Slot() or any lookup through root.
    // Two frames pass before it returns, so a test acts on a screen that has already run with the
    // new state.
    void Open(Rules::ScreenType screen = Rules::ScreenType::Preset) {
        // The second canvas holds one lone slot beside the real inventory. It has no data until
        // the backpack test fills it in.
        root = Show(R"(<Object name="Screens" with="RectTransform">
                         <Use from="ui/inventory/inventory"/>
                         <UICanvas name="Preset" order="13">
                           <Use from="ui/inventory/inventory_slot" name="PresetBackpack" anchor="TopRight" at="-200 -200"/>
                         </UICanvas>
                       </Object>)");
        if (screen == Rules::ScreenType::Preset) {
            ShowPresetScreen(*store);
        } else {
            // Just the screen change is sent here. A test that opens a container screen must
            // therefore dispatch the active container itself beforehand, as both chest tests do.
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        }
        StepFrames(2);
    }

    // Turns a pocket index into its view: the first ten lie in group 0, the rest in group 1. Index
    // 12 gives group 1, child 2. There is no range check, so keep to 0 to 29 and call Open()
    // first.
    SceneObject& Slot(int index) const {
        SceneObject& groups = *root->FindChild("Inventory/View/Panel/Groups");
        const int group = index < 10 ? 0 : 1;
        const int inGroup = index < 10 ? index : index - 10;
        return *groups.Children()[static_cast<std::size_t>(group)]
                    ->FindChild("Slots")
                    ->Children()[static_cast<std::size_t>(inGroup)];
    }

    // Both taps go out before this helper steps any frame, so they fall close together. The frames
    // afterwards let the result reach the player's items.
    void DoubleTap(SceneObject& target) {
        Testing::Player::Tap(target);
        Testing::Player::Tap(target);
        StepFrames(2);
    }

    // Copies the texts without taking messages off the queue, so the count covers the whole test
    // up to this point and not just the last gesture.
    std::vector<std::string> Hints() {
        std::vector<std::string> shown;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            shown.push_back(message.Message);
        }
        return shown;
    }

    // Gathers the filled pockets in slot order and drops the gaps. Items in slots 0, 4 and 12 give
    // a list of three, so equal lists do not prove equal positions; the sort test checks positions
    // separately.
    State::ItemList Pockets() const {
        State::ItemList items;
        for (int slot = 0; slot < 30; ++slot) {
            if (const State::Slot item = player.At(InPocket(slot))) {
                items.push_back(*item);
            }
        }
        return items;
    }

    // Gives direct access to the containers, for a change that a test makes without a gesture.
    Services::PlayerItems& playerItems() const { return *player.PlayerItems; }

    // Built from the base fixture's store before the constructor body runs, which is why the body
    // can use it at once.
    Testing::TestPlayer player{store};
    Handle<SceneObject> root;
};

// The sword leaves its pocket for the weapon slot, while the axe with durability 0 stays where it
// was.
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
    // The sword already fills the first weapon slot, so the second is the free one in which a
    // wrongly accepted axe could turn up.
    EXPECT_FALSE(player.At(InPreset(PresetSlot::Weapon2)));
    // The queue is read once, after both gestures, so a count of one also shows that wearing the
    // sword raised no hint.
    EXPECT_EQ(Hints().size(), 1u);
}

// Swapping belts must neither lose nor create consumables: potions stay at 5 + 2 = 7 and elixirs
// at 5 + 5 = 10, wherever they end up.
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
    // Counts the filled belt slots, each has_value() adding 0 or 1. Two of the four stay filled,
    // and the test leaves open which two.
    int onBelt = 0;
    for (const PresetSlot slot : {PresetSlot::Pocket1, PresetSlot::Pocket2, PresetSlot::Pocket3, PresetSlot::Pocket4}) {
        onBelt += player.At(InPreset(slot)).has_value();
    }
    EXPECT_EQ(onBelt, 2);
    EXPECT_TRUE(player.At(InPocket(3)).has_value()) << "the big belt comes off into the pockets";
}

TEST_F(InventoryScreen, ABackpackThatHoldsItemsStaysOnAndTheSortAlternates) {
    // Pocket 12 lies in the second group, past the first ten slots, so the wood occupies room that
    // comes with the backpack.
    player.Put(InPocket(12), ItemOf("wood", 4));
    Open();
    {
        // The preset's backpack slot, as the loadout screen would show it.
        const Handle<InventorySlotUIComponent> backpack =
            root->FindChild("Preset/PresetBackpack")->GetComponent<InventorySlotUIComponent>();
        // This slot is outside the inventory's own groups, so the test supplies its state by hand.
        // The enclosing block ends the edit before the drag starts.
        const auto edit = UpdateComponent(*backpack);
        edit->Registries = MakeRef<InventorySlotRegistries>();
        edit->Registries->Preview = group->Cast<ItemWidgets::ItemPreviewRegistries>()->Preview();
        edit->IsAvailable = true;
        // The view gets its own copy of the item. It has to match the big bag that the constructor
        // put on, because the reference below points at that real slot.
        edit->Item = ItemOf("big_bag");
        edit->SlotData.Reference = InPreset(PresetSlot::Backpack);
        edit->DragState.Input = group->Cast<UI::IScreenInput>();
        // Publishes the dragged cell in the store, which is where the receiving side can learn
        // what is being dragged.
        edit->DragAndDropEvents.OnDragStart = [this](UI::DragCellUIComponent& cell) {
            store->Dispatch(UI::DragComponentChangedEvent{.DragComponent = &cell});
        };
    }
    // Pocket 5 is empty, so an occupied target cannot be the reason why the backpack stays on.
    Testing::Player::Drag(*root->FindChild("Preset/PresetBackpack"), Slot(5));
    StepFrames(2);
    EXPECT_EQ(player.At(InPreset(PresetSlot::Backpack)), ItemOf("big_bag"));
    EXPECT_EQ(Hints().size(), 1u);

    // With the wood already in slot 12, the filled pockets are now 0, 4, 12 and 20. The gaps
    // matter, because sorting must also close them.
    player.Put(InPocket(0), ItemOf("wood", 2));
    player.Put(InPocket(4), ItemOf("great_sword"));
    player.Put(InPocket(20), ItemOf("potion", 3));
    const State::ItemList before = Pockets();
    State::ItemList sorted = before;
    // The expected order comes from the comparer registered in the group, so this test covers the
    // button's alternation and packing, not the ordering rule itself.
    group->Cast<Rules::IItemComparer>()->SortItems(sorted, true);
    const State::ItemList reversed(sorted.rbegin(), sorted.rend());
    // Three taps are needed to show the cycle: sorted, reversed, then sorted again. Each tap
    // starts from the result of the one before.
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

// The chest already has a wood stack of 6, which the pockets' 9 can join. The locked ore must come
// through unchanged, flag included.
TEST_F(InventoryScreen, TheMoveButtonOfABoxTopsUpItsStacksAndLeavesLockedItems) {
    const ContainerReference chest = player.AddChest(7);
    player.Put({chest, 0}, ItemOf("wood", 6));
    player.Put(InPocket(0), ItemOf("wood", 9));
    Item locked = ItemOf("ore", 3);
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(1), locked);
    // The container is made active before the screen opens, so the screen has its chest from the
    // start.
    store->Dispatch(Model::ActiveUIContainerChangedEvent{.Value = chest});
    Open(Rules::ScreenType::EquipmentContainer);
    EXPECT_TRUE(root->FindChild("Inventory/View/Panel/Bar/EquipmentMove")->IsActiveInHierarchy());
    EXPECT_FALSE(root->FindChild("Inventory/View/Panel/Bar/Sort")->IsActiveInHierarchy());
    Testing::Player::Tap(*root->FindChild("Inventory/View/Panel/Bar/EquipmentMove"));
    StepFrames(2);
    EXPECT_EQ(player.At(InPocket(1)), locked);
    // Asks only that the stack grew past 6; the exact amount moved is not fixed here.
    EXPECT_GT(player.At({chest, 0})->Count, 6u);
}

// Beside a chest that holds both essence like the pockets' and potions for the belt, the two buttons under the pockets
// say apart what each does: one sends the pockets' essence to the chest, the other tops the belt's potions up from it.
TEST_F(InventoryScreen, TheChestsTwoButtonsSayWhatEachMovesAndWhere) {
    const ContainerReference chest = player.AddChest(7);
    player.Put({chest, 0}, ItemOf("essence", 6));
    player.Put({chest, 1}, ItemOf("potion", 8));
    player.Put(InPocket(0), ItemOf("essence", 9));
    player.Put(InPreset(PresetSlot::Belt), ItemOf("small_belt"));
    player.Put(InPreset(PresetSlot::Pocket1), ItemOf("potion", 2));
    store->Dispatch(Model::ActiveUIContainerChangedEvent{.Value = chest});
    Open(Rules::ScreenType::EquipmentContainer);
    // Checks that the button is visible before it returns the label. A hidden button is recorded
    // as a failure under its name, and the test still goes on.
    const auto label = [&](std::string_view button) {
        SceneObject& shown = *root->FindChild(fmt::format("Inventory/View/Panel/Bar/{}", button));
        EXPECT_TRUE(shown.IsActiveInHierarchy()) << button;
        return std::string(shown.FindChild("Label")->GetComponent<Canvas::Text>()->GetText());
    };
    EXPECT_EQ(label("EquipmentMove"), "Move matching");
    EXPECT_EQ(label("Fill"), "Top up loadout");
    EXPECT_FALSE(root->FindChild("Inventory/View/Panel/Bar/EquipmentTake")->IsActiveInHierarchy());
    Testing::Picture::Take("inventory_chest_buttons");

    // Fill is tapped first, while the essence is still in the pocket. In the other order the
    // pocket would already be empty and could not show that Fill leaves it alone.
    Testing::Player::Tap(*root->FindChild("Inventory/View/Panel/Bar/Fill"));
    StepFrames(2);
    // The belt held 2 potions and the pockets none, so the 3 that complete the stack of 5 come
    // from the chest's 8.
    EXPECT_EQ(player.At(InPreset(PresetSlot::Pocket1)), ItemOf("potion", 5));
    EXPECT_EQ(player.At(InPocket(0)), ItemOf("essence", 9)) << "the essence is the other button's";

    Testing::Player::Tap(*root->FindChild("Inventory/View/Panel/Bar/EquipmentMove"));
    StepFrames(2);
    EXPECT_FALSE(player.At(InPocket(0)));
    // The 9 from the pocket join the chest's 6 in the same slot.
    EXPECT_EQ(player.At({chest, 0}), ItemOf("essence", 15));
}

} // namespace
} // namespace Orvane::Client::Inventory

namespace Orvane::Client::Inventory {
namespace {

// Every piece of every kind the player holds, wherever it lies.
std::map<std::string, std::uint32_t> Holdings(const Testing::TestPlayer& player) {
    std::map<std::string, std::uint32_t> held;
    for (const char* name : {"sword", "axe", "great_sword", "helmet", "potion", "elixir", "wood", "ore", "ring",
                             "small_bag", "small_belt", "big_belt"}) {
        // A kind the player lacks is stored with its count of 0, so comparing two maps reveals
        // items that appear as well as items that vanish.
        held[name] = player.Count(name);
    }
    return held;
}

// The fixed seed gives the same items and steps on each run, so a failing step can be repeated.
// Adding or removing a draw from the generator shifts everything drawn after it.
TEST_F(InventoryScreen, RandomMovesSplitsAndSortsKeepEveryItemExactlyOnce) {
    const char* kinds[] = {"sword", "axe", "great_sword", "helmet", "potion", "elixir", "wood", "ore", "ring"};
    std::mt19937 random(29);
    for (int slot = 0; slot < 30; ++slot) {
        const char* kind = kinds[random() % std::size(kinds)];
        // Potions and wood get 1 to 4 pieces, the other kinds a single one. The count is drawn
        // only for those two.
        const bool stacks = std::string_view(kind) == "potion" || std::string_view(kind) == "wood";
        player.Put(InPocket(slot), ItemOf(kind, stacks ? 1 + random() % 4 : 1));
    }
    player.Put(InPreset(PresetSlot::Belt), ItemOf("big_belt"));
    Open();
    const auto held = Holdings(player);
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(fmt::format("step {0}", step));
        // The source may be empty and both indices may be equal. Such steps stay in on purpose of
        // the check: they must leave the totals unchanged too.
        const int from = static_cast<int>(random() % 30);
        const int to = static_cast<int>(random() % 30);
        switch (random() % 4) {
        case 0:
            Testing::Player::Drag(Slot(from), Slot(to));
            break;
        case 1:
            DoubleTap(Slot(from));
            break;
        case 2: {
            const auto pockets = playerItems().GetContainer(ContainerReference::Pockets);
            // The split acts on the container directly instead of through a gesture, so the change
            // has to be dispatched before the screen can follow it.
            State::SplitItem(*pockets, static_cast<std::uint16_t>(from));
            pockets->Dispatch();
            break;
        }
        default:
            Testing::Player::Tap(*root->FindChild("Inventory/View/Panel/Bar/Sort"));
            break;
        }
        StepFrames(2);
        // Stops at the first step that changes a total, and the trace names that step. Later steps
        // would only repeat the difference.
        ASSERT_EQ(Holdings(player), held);
    }
}

} // namespace
} // namespace Orvane::Client::Inventory
