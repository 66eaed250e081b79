#include <gtest/gtest.h>

#include "client/battle_hud/hud_root.h"
#include "client/inventory/inventory_root.h"
#include "core/container/group_component.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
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

} // namespace
} // namespace Orvane::Client::Inventory
