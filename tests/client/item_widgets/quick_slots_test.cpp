/*
 * Mounts the quick slots under a small host component and checks which slots open, what a tap or
 * key uses, and how the cooldown covers the items. Each test first calls Wear, which dispatches
 * the inventory to the store, and then ShowSlots, which builds the host and fills its registries.
 * Later edits go into host->Slots and need Refresh followed by StepFrame before they are checked.
 * Clicks come back through the host, which appends them to Used.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "client/item_widgets/module.h"
#include "client/item_widgets/quick_slots.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"
#include "platform/render/screen.h"
#include "rules/items/item_modifier_utils.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::ItemWidgets {
namespace {

using Core::IdOf;
using State::Item;
using State::PresetSlot;

struct QuickSlotsHostCurrentState {
    Snapshot<State::PlayerInventoryState> Inventory;
};

// Stands in for the battle screen, which places the quick slots and fills their state.
class QuickSlotsHost final : public UI::RootUIComponent<QuickSlotsHostCurrentState> {
public:
    // Edits here do nothing until the next Refresh. InventoryState and OnClick are overwritten on
    // the way to the component, so setting them here has no effect.
    QuickSlotContainerCurrentState Slots;
    // Slots in the order they were used. Nothing clears the list within a test, so the expected
    // sizes are running totals.
    std::vector<PresetSlot> Used;

    void Refresh() { HandleStateChange(); }

private:
    void OnStateChanges() override {
        // Works on a copy, so Slots keeps just what the test put there while the inventory and the
        // click handler are added on each pass.
        QuickSlotContainerCurrentState state = Slots;
        state.InventoryState = currentState.Inventory;
        state.OnClick = {this, &QuickSlotsHost::Use};
        UpdateComponent(slots, state);
    }
    void Use(PresetSlot slot) { Used.push_back(slot); }

    Handle<QuickSlotContainerUIComponent> slots;

    ORVANE_FIELDS(slots)
};

struct QuickSlots : Testing::UITest {
    QuickSlots() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // The markup in ShowSlots names its types, so the modules and the host must be registered
        // before it is shown.
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &RegisterItemWidgetTypes);
        Register<QuickSlotsHost>();
    }

    // A preset whose belt has room for so many, and potions in all four pockets.
    void Wear(std::optional<int> beltCapacity, bool isBroken = false) {
        // Slots that are not filled below keep a default Item, which is how a missing belt is
        // expressed.
        State::SlotList preset(State::PlayerInventoryConfig::PresetSlotsCount);
        if (beltCapacity) {
            // The capacity becomes part of the id: 2 gives "belt2". ShowSlots defines just belt2
            // and belt4, so a new capacity needs an entry in both its belt and item registries. A
            // broken belt is one with durability 0.
            preset[static_cast<std::size_t>(PresetSlot::Belt)] =
                Item{.Id = IdOf<Core::ItemId>(fmt::format("belt{0}", *beltCapacity)),
                     .Count = 1,
                     .Durability = isBroken ? 0.0f : 1.0f};
        }
        for (int index = 0; index < 4; ++index) {
            // Adding the index relies on the four pocket values being consecutive. Pocket 1 gets a
            // stack of 1 and pocket 4 a stack of 4, within the potion's StackSize of 5, so a count
            // tells which pocket it came from.
            preset[static_cast<std::size_t>(PresetSlot::Pocket1) + index] =
                Item{.Id = IdOf<Core::ItemId>("health_potion"),
                     .Count = static_cast<std::uint32_t>(index + 1),
                     .Durability = 1};
        }
        const auto inventory = MakeRef<State::PlayerInventoryState>();
        inventory->Preset.Items = std::move(preset);
        store->Dispatch(InitializeState(inventory));
    }

    void ShowSlots() {
        host = ShowWidget<QuickSlotsHost>(R"(<QuickSlotsHost name="Host" UICanvas.order="1" slots="QuickSlots">
                                               <Use from="ui/item_widgets/quick_slots"/>
                                             </QuickSlotsHost>)");
        // A reference into the host, so the lines below fill the state in place; the Refresh at
        // the end has to come after all of them.
        QuickSlotContainerCurrentState& state = host->Slots;
        state.IsAlive = true;
        state.BeltRegistry =
            Testing::MakeRegistry<Rules::BeltRegistry>(R"({"belt2": {"Capacity": 2}, "belt4": {"Capacity": 4}})");
        ItemPreviewCurrentState& preview = state.Preview;
        preview.ItemRegistry = Testing::MakeRegistry<Configuration::ItemRegistry>(R"({
            "health_potion": {"Type": "Consumable", "StackSize": 5},
            "belt2": {"Type": "Belt", "StackSize": 1, "IsDurable": true, "MaxDurability": 10},
            "belt4": {"Type": "Belt", "StackSize": 1, "IsDurable": true, "MaxDurability": 10}})");
        preview.ItemVisualRegistry = Testing::MakeRegistry<Rules::ItemVisualRegistry>(
            R"({"health_potion": {"VisualParameters": {"Icon": "icons/items/health_potion"}}})");
        // None of the items carries a modifier, so this registry stays empty and the two elemental
        // ones hold a single default entry under ElementalIdNone.
        preview.ItemModifierElementalRegistry = MakeRef<Rules::ItemModifierElementalRegistry>();
        preview.ElementalRegistry = MakeRef<Rules::ElementalRegistry>();
        preview.ElementalRegistry->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        preview.ElementalVisualRegistry = MakeRef<Battle::ElementalVisualRegistry>();
        preview.ElementalVisualRegistry->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        preview.TierVisualRegistry = Testing::MakeSingletonRegistry<Battle::TierVisualRegistry>(
            R"({"Colors": ["#a9b0bd", "#6cc24a", "#4aa8e8"]})");
        host->Refresh();
        StepFrame();
    }

    // Counts from 1, unlike the loop in Wear. The child is dereferenced unchecked, so the index
    // must be 1 to 4.
    SceneObject& Slot(int index) const { return *host->Owner().FindChild(fmt::format("QuickSlots/Slot{0}", index)); }
    // False for a part that does not exist as well as for one hidden by itself or by a parent.
    bool Shown(int index, std::string_view part) const {
        const Handle<SceneObject> found = Slot(index).FindChild(part);
        return found && found->IsActiveInHierarchy();
    }

    Handle<QuickSlotsHost> host;
};

TEST_F(QuickSlots, TheBeltOpensAsManySlotsAsItHolds) {
    const struct {
        std::optional<int> Belt;
        bool IsBroken;
        // All four pockets are filled in every case, so the belt alone decides. Capacity 2 shows
        // items in slots 1 and 2 and locks on 3 and 4; a broken belt of 4 opens none, just like no
        // belt.
        int Open;
    } cases[] = {{std::nullopt, false, 0}, {2, false, 2}, {4, false, 4}, {4, true, 0}};
    for (const auto& [belt, isBroken, open] : cases) {
        SCOPED_TRACE(fmt::format("belt {0}, broken {1}", belt.value_or(0), isBroken));
        Wear(belt, isBroken);
        ShowSlots();
        for (int index = 1; index <= 4; ++index) {
            EXPECT_EQ(Shown(index, "Item"), index <= open) << index;
            EXPECT_EQ(Shown(index, "Lock"), index > open) << index;
        }
        // The one case where open and locked slots appear side by side.
        if (open == 2) {
            Testing::Picture::Take("quick_slots");
        }
    }
}

TEST_F(QuickSlots, ATapUsesItsPocketAndASlideOffDoesNot) {
    Wear(2);
    ShowSlots();
    EXPECT_EQ(TextOf("Text"), "1");
    Testing::Player::Tap(*Slot(2).FindChild("Press"));
    ASSERT_EQ(host->Used.size(), 1u);
    EXPECT_EQ(host->Used[0], PresetSlot::Pocket2);

    // The press starts on slot 1 but is released away from it, so the total stays at 1.
    Testing::Player::Press(*Slot(1).FindChild("Press"));
    Testing::Player::Move(Vector2(300, 300), 3);
    Testing::Player::Release();
    EXPECT_EQ(host->Used.size(), 1u);

    // Pocket 3 holds potions, but a belt of 2 leaves its slot locked.
    Testing::Player::Tap(*Slot(3).FindChild("Press"));
    EXPECT_EQ(host->Used.size(), 1u);

    // The key uses pocket 1 without any pointer over the slot.
    Testing::Player::HitKey(Input::Key::Z);
    ASSERT_EQ(host->Used.size(), 2u) << EnumToString(host->Used.back());
    EXPECT_EQ(host->Used[1], PresetSlot::Pocket1);
}

TEST_F(QuickSlots, TheSharedCooldownCoversTheItemsUntilItEndsAndOneAlreadyOverIsNotShown) {
    Wear(4);
    ShowSlots();
    const auto clock = MakeRef<Testing::TestTime>();
    clock->BattleTime = 10;
    // Replaces the shared cooldown and pushes it to the slots. The clock is set separately, so its
    // time decides whether the interval is running.
    const auto cool = [&](double start, double end) {
        host->Slots.TimeProvider = Handle<Core::ITimeProvider>(clock);
        host->Slots.GlobalConsumableCooldown = Battle::CooldownState(start, end);
        host->Refresh();
        StepFrame();
    };

    cool(9, 12);
    for (int index = 1; index <= 4; ++index) {
        EXPECT_TRUE(Shown(index, "Cooldown")) << index;
    }
    // A tap still reaches the screen, which ignores it while the cooldown runs.
    Testing::Player::Tap(*Slot(1).FindChild("Press"));
    EXPECT_EQ(host->Used.size(), 1u);
    // No Refresh here: moving the clock and stepping a frame must be enough for the cover to
    // follow the time.
    clock->BattleTime = 11.9;
    StepFrame();
    EXPECT_TRUE(Shown(3, "Cooldown"));
    // The end is exclusive: 11.9 is still covered, 12 is not.
    clock->BattleTime = 12;
    StepFrame();
    for (int index = 1; index <= 4; ++index) {
        EXPECT_FALSE(Shown(index, "Cooldown")) << index;
    }

    // The clock still stands at 12, past the end at 8, so the cover must not appear at all.
    cool(5, 8);
    EXPECT_FALSE(Shown(1, "Cooldown"));
}

TEST_F(QuickSlots, ADeadPlayerSeesTheItemsButCannotUseThem) {
    Wear(4);
    ShowSlots();
    host->Slots.IsAlive = false;
    host->Refresh();
    StepFrame();
    EXPECT_TRUE(Shown(1, "Item"));
    Testing::Player::Tap(*Slot(1).FindChild("Press"));
    EXPECT_TRUE(host->Used.empty());
}

} // namespace
} // namespace Orvane::Client::ItemWidgets
