/*
 * Tests the slot widgets on their own, under a small host component instead of the full inventory
 * screen. The fixture prepares registries, an inventory state and group sizes, then shows the
 * host, which passes them down to the slot groups. Gestures come back through the host's handlers,
 * which record them. Clicks and drags also go into the store and return to the widgets as the
 * selected and dragged elements. A test calls MakeRegistries() and Carry() before ShowSlots(),
 * because the host is filled from what those two leave in the fixture.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/dialogs/module.h"
#include "client/inventory/inventory_slot_groups.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/inventory/module.h"
#include "client/item_widgets/module.h"
#include "configuration/core/item_registry.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "platform/render/screen.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "state/inventory/player_inventory_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/core/root_ui_component.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Inventory {
namespace {

using Core::IdOf;
using State::Item;

// The parts of the store that the host follows. The fixture's constructor initializes the drag and
// selection states, and Carry() the inventory, so all three exist before the host is shown.
struct SlotsHostCurrentState {
    Snapshot<State::PlayerInventoryState> Inventory;
    Snapshot<UI::DragAndDropState> DragAndDrop;
    Snapshot<Model::InventorySelectionState> Selection;
};

// Stands in for a screen with slots: it gives the groups their state and keeps what the slots report.
class SlotsHost final : public UI::RootUIComponent<SlotsHostCurrentState> {
public:
    // These four are set by the test from outside and are not part of the store, so a change to
    // them reaches the widgets through Refresh().
    std::vector<InventoryItemsGroupCurrentState> Groups;
    Ref<InventorySlotRegistries> Registries;
    Battle::CooldownState Cooldown;
    IsRareIndicatorActiveDelegate Shine;

    // Reports are kept in order of arrival. In a drop, the first reference is the dragged slot and
    // the second the one that received it.
    std::vector<State::SlotReference> Clicked;
    std::vector<State::SlotReference> DoubleClicked;
    std::vector<std::pair<State::SlotReference, State::SlotReference>> Dropped;

    // Reruns the state handling without a store event, which is what makes changed public fields
    // take effect.
    void Refresh() { HandleStateChange(); }

private:
    void OnStateChanges() override {
        // The widget is shown before ShowSlots() assigns the registries. Until then there is
        // nothing to pass down, and the ScreenInput access below would go through a null
        // reference.
        if (!Registries) {
            return;
        }
        const auto edit = UpdateComponent(groups);
        edit->PlayerInventory = currentState.Inventory;
        edit->Registries = Registries;
        // Closes the loop with OnClick: the slot selected there arrives here through the store and
        // is handed back to the groups.
        edit->SelectedElement = currentState.Selection->SelectedElement;
        edit->GroupsState = UI::SharedList<InventoryItemsGroupCurrentState>(Groups);
        edit->DragState.Input = Registries->ScreenInput;
        // Likewise for drags: the cell that OnDragStart put into the store is given to the groups
        // for as long as the drag lasts.
        edit->DragState.DraggedItem = currentState.DragAndDrop->DraggedComponent;
        edit->DragAndDropEvents = {.OnDragStart = {this, &SlotsHost::OnDragStart},
                                   .OnDragEnd = {this, &SlotsHost::OnDragEnd},
                                   .OnDrop = {this, &SlotsHost::OnDrop}};
        edit->OnClick = {this, &SlotsHost::OnClick};
        edit->OnDoubleClick = {this, &SlotsHost::OnDoubleClick};
        // The loose row is optional. Without the slots attribute in the markup this handle stays
        // empty and just the groups are updated.
        if (!slots) {
            return;
        }
        const auto loose = UpdateComponent(slots);
        // Room for four slots but a state for one, so the other three show how a view past the end
        // of the list behaves.
        loose->Capacity = 4;
        loose->Registries = Registries;
        loose->SlotsState = UI::SharedList<InventorySlotCurrentState>({InventorySlotCurrentState{
            .IsAvailable = true,
            .Item = Item{.Id = IdOf<Core::ItemId>("health_potion"), .Count = 1, .Durability = 1}}});
        loose->GlobalConsumableCooldownState = Cooldown;
        loose->IsRareIndicatorActiveDelegate = Shine;
    }

    // Goes through the store instead of a member, so the groups and OnDrop() see the same dragged
    // cell.
    void OnDragStart(UI::DragCellUIComponent& cell) {
        store->Dispatch(UI::DragComponentChangedEvent{.DragComponent = &cell});
    }
    // An event without a component clears the dragged cell, so a later drop cannot pick up an old
    // one.
    void OnDragEnd(UI::DragCellUIComponent& /*cell*/) { store->Dispatch(UI::DragComponentChangedEvent{}); }
    void OnDrop(UI::DropCellUIComponent& cell) {
        // The source is known only between the start and the end of a drag. A drop outside that
        // span records nothing. The items themselves are not moved either, so a test can drag the
        // same slot repeatedly.
        if (const auto& dragged = currentState.DragAndDrop->DraggedComponent) {
            Dropped.emplace_back(dragged->SlotData().Reference, cell.SlotData().Reference);
        }
    }
    // Besides recording the click, this selects the slot, which is what changes its background in
    // the tap test.
    void OnClick(InventorySlotUIComponent& slot) {
        Clicked.push_back(slot.ContainerSlotData().Reference);
        store->Dispatch(Model::InventorySelectionChangedEvent{.SelectedElement = &slot});
    }
    void OnDoubleClick(InventorySlotUIComponent& slot) { DoubleClicked.push_back(slot.ContainerSlotData().Reference); }

    Handle<InventoryItemsGroupsContainerUIComponent> groups;
    Handle<InventorySlotsContainerUIComponent> slots;

    // Names the two handles so that the groups and slots attributes in the markup can bind them to
    // child objects.
    ORVANE_FIELDS(groups, slots)
};

// Returns a filled slot rather than a bare item, so the result can be assigned straight into a
// slot list.
State::Slot ItemOf(std::string_view id, std::uint32_t count = 1, float durability = 1) {
    return Item{.Id = IdOf<Core::ItemId>(id), .Count = count, .Durability = durability};
}

// Builds the reference that a report from the given pocket should carry. Indices run on across
// both groups, so the first backpack slot is 10.
State::SlotReference Pocket(int slot) {
    return {State::ContainerReference::Pockets, static_cast<std::uint16_t>(slot)};
}

// Holds what the setup helpers produce until ShowSlots() hands it to the host.
struct InventorySlots : Testing::UITest {
    InventorySlots() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // The types have to be registered before any markup that uses them is loaded, and
        // SlotsHost is itself a tag in that markup.
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes);
        TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.inventory", &RegisterInventoryTypes);
        Register<SlotsHost>();
        // The host reads both states as soon as it has registries, so they are put into the store
        // before any widget exists.
        store->Dispatch(InitializeState(MakeRef<UI::DragAndDropState>()));
        store->Dispatch(InitializeState(MakeRef<Model::InventorySelectionState>()));
    }

    // Pockets of 10 and a backpack group of 20, of which `usable` slots are open and the first `nominal` chained.
    void Carry(State::SlotList pockets, int usable, int nominal) {
        // 10 pockets and 20 backpack slots make 30. A shorter list is padded with empty slots, and
        // a longer one would be cut.
        pockets.resize(30);
        const auto inventory = MakeRef<State::PlayerInventoryState>();
        inventory->Pockets.Items = std::move(pockets);
        store->Dispatch(InitializeState(inventory));
        // The group sizes are only stored here and reach the widgets at the next ShowSlots(). With
        // usable 0 and nominal 6, slots 10 to 15 are closed but chained, and 16 to 29 are closed
        // without a chain.
        groups = {{.StartIndex = 0, .MaxCapacity = 10, .AvailableCapacity = 10, .ReadOnlyCapacity = 10},
                  {.StartIndex = 10, .MaxCapacity = 20, .AvailableCapacity = usable, .ReadOnlyCapacity = nominal}};
    }

    // Builds a new host on each call, so a test can go through several setups in a row. The loose
    // row is added only on request, as the cooldown test needs it.
    void ShowSlots(bool withLooseSlots = false) {
        host = ShowWidget<SlotsHost>(withLooseSlots
                                         ? R"(<SlotsHost name="Host" UICanvas.order="1" groups="Groups" slots="Loose">
              <Use from="ui/inventory/inventory_groups" name="Groups" anchor="TopLeft" at="20 -20"/>
              <InventorySlotsContainerUIComponent name="Loose" anchor="TopRight" size="560 128" at="-20 -20"
                  template="@ui/inventory/inventory_slot" with="HorizontalGroup" HorizontalGroup.spacing="10"/>
            </SlotsHost>)"
                                         : R"(<SlotsHost name="Host" UICanvas.order="1" groups="Groups">
              <Use from="ui/inventory/inventory_groups" name="Groups" anchor="TopLeft" at="20 -20"/>
            </SlotsHost>)");
        // The host has already been created without this data, so the fields are filled first and
        // then pushed down by one refresh. The frame lets the widgets run before the test looks at
        // them.
        host->Groups = groups;
        host->Registries = registries;
        host->Refresh();
        StepFrame();
    }

    // Builds just enough configuration for the three items used here. Call it before ShowSlots(),
    // which passes the result to the host.
    void MakeRegistries() {
        registries = MakeRef<InventorySlotRegistries>();
        registries->ScreenInput = MakeRef<UI::MobileInput>();
        // Binds the slots' time to the fixture's clock, so a test decides when a cooldown ends.
        registries->TimeProvider = Handle<Core::ITimeProvider>(clock);
        ItemWidgets::ItemPreviewCurrentState& preview = registries->Preview;
        preview.ItemRegistry = Testing::MakeRegistry<Configuration::ItemRegistry>(R"({
            "health_potion": {"Type": "Consumable", "StackSize": 5},
            "sword": {"Type": "Weapon", "StackSize": 1, "IsDurable": true, "MaxDurability": 10},
            "wood": {"Type": "Resource", "StackSize": 50}})");
        preview.ItemVisualRegistry = Testing::MakeRegistry<Rules::ItemVisualRegistry>(R"({
            "health_potion": {"VisualParameters": {"Icon": "icons/items/health_potion"}},
            "sword": {"VisualParameters": {"Icon": "icons/items/iron_sword"}},
            "wood": {"VisualParameters": {"Icon": "icons/items/herb"}}})");
        // ItemOf() sets no modifiers, so the entry for no element is the one that gets registered.
        preview.ItemModifierElementalRegistry = MakeRef<Rules::ItemModifierElementalRegistry>();
        preview.ElementalRegistry = MakeRef<Rules::ElementalRegistry>();
        preview.ElementalRegistry->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        preview.ElementalVisualRegistry = MakeRef<Battle::ElementalVisualRegistry>();
        preview.ElementalVisualRegistry->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        preview.TierVisualRegistry = Testing::MakeSingletonRegistry<Battle::TierVisualRegistry>(
            R"({"Colors": ["#a9b0bd", "#6cc24a", "#4aa8e8"]})");
    }

    // Finds the view for an index that counts across both groups: 25 becomes group 1, child 15.
    // The host must be shown first, and the index must lie between 0 and 29.
    SceneObject& Slot(int index) const {
        const int group = index < 10 ? 0 : 1;
        const int inGroup = index < 10 ? index : index - 10;
        const auto& groupsObject = *host->Owner().FindChild("Groups");
        return *groupsObject.Children()[static_cast<std::size_t>(group)]
                    ->FindChild("Slots")
                    ->Children()[static_cast<std::size_t>(inGroup)];
    }
    // A part counts as shown only when it and its parents are active, so a chain inside a hidden
    // Inactive object is not shown. A part that is not found also gives false.
    bool Shown(SceneObject& slot, std::string_view part) const {
        const Handle<SceneObject> found = slot.FindChild(part);
        return found && found->IsActiveInHierarchy();
    }
    // In these tests an empty or selected slot has 1.0, and a filled one that is not selected has
    // 0.25.
    float BackgroundAlpha(int index) const {
        return Slot(index).FindChild("Background")->GetComponent<Canvas::CanvasGroup>()->Alpha();
    }

    // Its time is moved by hand, independently of the frames that are stepped.
    const Ref<Testing::TestTime> clock = MakeRef<Testing::TestTime>();
    Ref<InventorySlotRegistries> registries;
    std::vector<InventoryItemsGroupCurrentState> groups;
    Handle<SlotsHost> host;
};

// Runs the same 30 slots with a working backpack and with a broken one that still has its nominal
// size.
TEST_F(InventorySlots, TheBackpackGroupOpensWhatTheBackpackHoldsAndChainsWhatABrokenOneWould) {
    MakeRegistries();
    State::SlotList pockets(30);
    pockets[0] = ItemOf("sword");
    pockets[13] = ItemOf("wood", 7);
    const struct {
        int Usable;
        int Nominal;
    } cases[] = {{6, 6}, {0, 6}};
    for (const auto& [usable, nominal] : cases) {
        SCOPED_TRACE(fmt::format("usable {0} of {1}", usable, nominal));
        Carry(pockets, usable, nominal);
        ShowSlots();
        for (int index = 0; index < 30; ++index) {
            SCOPED_TRACE(index);
            SceneObject& slot = Slot(index);
            const int inBackpack = index - 10;
            // Slot 13 holds wood and so stays open even when usable is 0; otherwise its content
            // could not be reached.
            const bool isOpen = index < 10 || inBackpack < usable || index == 13;
            EXPECT_EQ(Shown(slot, "Active"), isOpen);
            EXPECT_EQ(Shown(slot, "Inactive"), !isOpen);
            const bool isChained = index < 10 || inBackpack < nominal;
            EXPECT_EQ(Shown(slot, "Inactive/Chain"), !isOpen && isChained);
            EXPECT_EQ(Shown(slot, "Inactive/Cross"), !isOpen && !isChained);
            EXPECT_EQ(Shown(slot, "Content/Preview"), index == 0 || index == 13);
        }
        if (usable == 0) {
            Testing::Picture::Take("inventory_slots_broken_backpack");
        }
    }
}

// Two usable backpack slots leave indices 0 to 11 open, which makes 5 a valid drop target and 25 a
// closed one.
TEST_F(InventorySlots, ATapSelectsADoubleTapSendsAndADragDropsOnAnOpenSlotOnly) {
    MakeRegistries();
    State::SlotList pockets(30);
    pockets[0] = ItemOf("sword");
    pockets[1] = ItemOf("wood", 3);
    Carry(pockets, 2, 2);
    ShowSlots();

    EXPECT_FLOAT_EQ(BackgroundAlpha(0), 0.25f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(2), 1.0f);
    Testing::Player::Tap(Slot(0));
    StepFrames(20);
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(host->Clicked.size(), 1u);
    EXPECT_EQ(host->Clicked[0], Pocket(0));
    EXPECT_FLOAT_EQ(BackgroundAlpha(0), 1.0f);
    // The other filled slot keeps its value, so selecting one slot does not affect its neighbour.
    EXPECT_FLOAT_EQ(BackgroundAlpha(1), 0.25f);

    Testing::Player::Tap(Slot(1));
    Testing::Player::Tap(Slot(1));
    StepFrames(20);
    ASSERT_EQ(host->DoubleClicked.size(), 1u);
    EXPECT_EQ(host->DoubleClicked[0], Pocket(1));

    Testing::Player::Drag(Slot(0), Slot(5));  // an open empty slot takes it
    Testing::Player::Drag(Slot(0), Slot(25)); // beyond the backpack takes nothing
    Testing::Player::Drag(Slot(7), Slot(1));  // an empty slot has nothing to drag
    // The host records drops without moving items, so slot 0 still held the sword for the second
    // drag. One entry from three drags therefore means that the other two were refused.
    ASSERT_EQ(host->Dropped.size(), 1u);
    EXPECT_EQ(host->Dropped[0].first, Pocket(0));
    EXPECT_EQ(host->Dropped[0].second, Pocket(5));
}

TEST_F(InventorySlots, AConsumableShowsTheSharedCooldownUntilItEndsAndOnlyTheGivenTestShines) {
    MakeRegistries();
    State::SlotList pockets(30);
    pockets[0] = ItemOf("health_potion", 2);
    pockets[1] = ItemOf("sword");
    Carry(pockets, 0, 0);
    // Set before the slots appear, so their first frame already runs at time 10.
    clock->BattleTime = 10;
    ShowSlots(true);
    SceneObject& loose = *host->Owner().FindChild("Loose");
    SceneObject& potion = *loose.Children()[0];
    // No cooldown and no shine test have been given yet, so this is the baseline for the changes
    // below.
    EXPECT_FALSE(Shown(potion, "Cooldown"));
    EXPECT_FALSE(potion.FindChild("Rarity")->GetComponent<Canvas::GraphicEffect>()->IsEnabled());

    // Past the end of the list the views are empty slots that take nothing.
    for (std::size_t index = 1; index < 4; ++index) {
        EXPECT_FALSE(Shown(*loose.Children()[index], "Active")) << index;
        EXPECT_TRUE(Shown(*loose.Children()[index], "Inactive/Cross")) << index;
    }

    // The cooldown runs from 9 to 12 and the clock stands at 10, so it is under way.
    host->Cooldown = Battle::CooldownState(9, 12);
    // Accepts any slot that holds an item, which is enough to show that the shine follows the
    // given test.
    host->Shine = {[](const std::optional<Item>& item) { return item.has_value(); }};
    host->Refresh();
    StepFrame();
    // The reference taken before the refresh is still used, so the refresh has to update the
    // existing view instead of replacing it.
    EXPECT_TRUE(Shown(potion, "Cooldown"));
    EXPECT_TRUE(potion.FindChild("Rarity")->GetComponent<Canvas::GraphicEffect>()->IsEnabled());
    Testing::Picture::Take("inventory_slot_cooldown");
    // Only the clock moves and no refresh follows, so the slot has to notice the end by itself
    // during the frame. At exactly 12 the cooldown already counts as over.
    clock->BattleTime = 12;
    StepFrame();
    EXPECT_FALSE(Shown(potion, "Cooldown"));
}

} // namespace
} // namespace Orvane::Client::Inventory
