#include <algorithm>

#include <gtest/gtest.h>

#include "battle/render/units/slots/unit_part_slots.h"
#include "client/battle_hud/hud_root.h"
#include "client/inventory/inventory_root.h"
#include "client/loadout/preset_preview.h"
#include "client/loadout/preset_root.h"
#include "core/container/group_component.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/exception.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "state/inventory/player_inventory_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::Inventory {
namespace {

// The real client in the tutorial's keep, where the warden opens the bag from the HUD.
struct InventoryRoad : Testing::TutorialClient {
    static SceneObject& Pocket(int slot) {
        SceneObject& groups = In<InventoryRootUIComponent>("View/Panel/Groups");
        const std::size_t group = slot < 10 ? 0 : 1;
        const std::size_t index = static_cast<std::size_t>(slot < 10 ? slot : slot - 10);
        return *groups.Children()[group]->FindChild("Slots")->Children()[index];
    }

    static Ref<State::PlayerInventoryState> Inventory() {
        return StaticGroup::Instance()->Cast<IStore>()->Get<State::PlayerInventoryState>();
    }

    static bool PreviewHoldsAWeapon() {
        const Handle<Loadout::PresetPreviewRootUIComponent> preview =
            Scenes::FindComponent<Loadout::PresetPreviewRootUIComponent>(true);
        const Handle<SceneObject> figure = preview ? preview->Owner().FindChild("Stage/Turntable/MaleUnit") : nullptr;
        bool holds = false;
        if (figure) {
            for (const Handle<Battle::WeaponSlot>& hand : figure->GetComponentsInChildren<Battle::WeaponSlot>(true)) {
                holds = holds || !hand->Owner().Children().empty();
            }
        }
        return holds;
    }

    // A finger held, moved and rested on the client's own frames.
    static void DragByTouch(const SceneObject& from, const SceneObject& to) {
        Testing::Player::Press(from);
        StepFrames(5);
        Testing::Player::Move(to, 20);
        StepFrames(25);
        Testing::Player::Release();
    }

    static bool IsTheBagsTipShown() {
        const auto& steps =
            StaticGroup::Instance()->Cast<IStore>()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps;
        return std::ranges::any_of(steps, [](const Model::ActiveStep& step) {
            return step.Id == Core::IdOf<Core::TutorialStepId>("inventory_intro");
        });
    }

    static int FirstEmptyPocket() {
        const State::SlotList& pockets = Inventory()->Pockets.Items;
        for (std::size_t index = 0; index < pockets.size() && index < 10; ++index) {
            if (!pockets[index]) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    static std::uint32_t CountOf(const State::SlotList& slots, std::string_view item) {
        std::uint32_t count = 0;
        for (const State::Slot& slot : slots) {
            if (slot && slot->Id == Core::IdOf<Core::ItemId>(item)) {
                count += slot->Count;
            }
        }
        return count;
    }
};

TEST_F(InventoryRoad, TheBagOpensThePocketsWhosePotionsGoToTheBeltAndWhoseSortAlternates) {
    StartInTheKeep();
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(5);
    EXPECT_EQ(StaticGroup::Instance()->Cast<IStore>()->Get<Model::ScreenState>()->ActiveScreen,
              Rules::ScreenType::Preset);
    ASSERT_TRUE(In<InventoryRootUIComponent>("View").IsActiveInHierarchy());
    Testing::Picture::Take("inventory_road_pockets");

    const std::uint32_t potions = CountOf(Inventory()->Pockets.Items, "health_potion");
    const std::uint32_t onBelt = CountOf(Inventory()->Preset.Items, "health_potion");
    ASSERT_GT(potions, 0u) << "the warden starts with potions in the pockets";
    Testing::Player::Tap(Pocket(0));
    Testing::Player::Tap(Pocket(0));
    StepFrames(5);
    EXPECT_GT(CountOf(Inventory()->Preset.Items, "health_potion"), onBelt) << "a double tap tops up the belt";
    EXPECT_EQ(CountOf(Inventory()->Pockets.Items, "health_potion") +
                  CountOf(Inventory()->Preset.Items, "health_potion"),
              potions + onBelt);

    std::vector<Core::ItemId> orders[3];
    for (auto& order : orders) {
        Testing::Player::Tap(In<InventoryRootUIComponent>("View/Panel/Bar/Sort"));
        StepFrames(3);
        for (const State::Slot& slot : Inventory()->Pockets.Items) {
            if (slot) {
                order.push_back(slot->Id);
            }
        }
    }
    EXPECT_EQ(orders[0], orders[2]);
    EXPECT_EQ(std::vector<Core::ItemId>(orders[1].rbegin(), orders[1].rend()), orders[0]);
}

// In the loadout, at both widths, the warden's helmet, taken off by a double tap, is dragged by touch from the pockets
// back onto its slot, the drag starting at once, without a tap elsewhere first. (In the keep the weapons stay in hand:
// the fight blocks their change.) The bag's first opening shows its tip, which the back button ends; the loadout is
// opened again.
TEST_F(InventoryRoad, TheHelmetDraggedFromThePocketsOntoItsSlotIsWornAgainAtBothWidths) {
    StartInTheKeep();
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    Testing::Player::Tap(In<Loadout::PresetRootUIComponent>("View/Panel/Back/Group/Back"));
    StepFrames(30);
    ASSERT_EQ(StaticGroup::Instance()->Cast<IStore>()->Get<Model::ScreenState>()->ActiveScreen,
              Rules::ScreenType::None);
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(StaticGroup::Instance()->Cast<IStore>()->Get<Model::ScreenState>()->ActiveScreen,
              Rules::ScreenType::Preset);
    SceneObject& headSlot = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Armour/Head");
    const State::Slot helmet = State::GetPresetSlot(*Inventory(), State::PresetSlot::Head);
    ASSERT_FALSE(State::IsEmpty(helmet)) << "the warden comes into the keep with a helmet";

    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_drag"}, std::pair{2400, "inventory_road_drag_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        const int pocket = FirstEmptyPocket();
        ASSERT_GE(pocket, 0) << "no free pocket to drag into";

        Testing::Player::Tap(headSlot);
        Testing::Player::Tap(headSlot);
        StepFrames(10);
        ASSERT_TRUE(State::IsEmpty(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head)))
            << "a double tap did not take the helmet off";
        EXPECT_EQ(Inventory()->Pockets.Items[static_cast<std::size_t>(pocket)], helmet)
            << "the helmet did not go to the first free pocket";
        Testing::Picture::Take(name);

        DragByTouch(Pocket(pocket), headSlot);
        StepFrames(10);
        EXPECT_EQ(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head), helmet)
            << "the helmet dragged from the pockets onto its slot is not worn";
        EXPECT_FALSE(Inventory()->Pockets.Items[static_cast<std::size_t>(pocket)]);
        EXPECT_TRUE(PreviewHoldsAWeapon()) << "the figure let go of its sword";
    }
    Render::Screen::SetSize(1920, 1080);
}

// A new player meets the bag's first-opening tip, which points at the back button and asks for gear to be dragged:
// while it shows, at both widths, the warden's helmet is dragged by touch from its slot into a pocket and back.
TEST_F(InventoryRoad, WhileTheBagsTipShowsTheHelmetIsDraggedByTouchOffItsSlotAndBack) {
    StartInTheKeep();
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    SceneObject& headSlot = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Armour/Head");
    const State::Slot helmet = State::GetPresetSlot(*Inventory(), State::PresetSlot::Head);
    ASSERT_FALSE(State::IsEmpty(helmet)) << "the warden comes into the keep with a helmet";

    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_tip_drag"}, std::pair{2400, "inventory_road_tip_drag_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        ASSERT_TRUE(IsTheBagsTipShown());
        const int pocket = FirstEmptyPocket();
        ASSERT_GE(pocket, 0) << "no free pocket to drag into";

        DragByTouch(headSlot, Pocket(pocket));
        StepFrames(10);
        Testing::Picture::Take(name);
        ASSERT_TRUE(State::IsEmpty(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head)))
            << "the helmet dragged off its slot is still worn";
        EXPECT_EQ(Inventory()->Pockets.Items[static_cast<std::size_t>(pocket)], helmet)
            << "the helmet dragged into a pocket is not there";

        DragByTouch(Pocket(pocket), headSlot);
        StepFrames(10);
        EXPECT_EQ(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head), helmet)
            << "the helmet dragged back onto its slot is not worn";
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::Client::Inventory
