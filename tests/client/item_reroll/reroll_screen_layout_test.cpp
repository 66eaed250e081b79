#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/crafting/module.h"
#include "client/item_leveling/module.h"
#include "client/item_rarity_upgrade/module.h"
#include "client/item_reroll/module.h"
#include "client/shop_screens/module.h"
#include "platform/scene/scene_object.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_screen_fixture.h"

namespace Orvane::Client::ItemReroll {
namespace {

// The reroll's blueprint as it first shows, with nothing chosen: only the hint stands at the foot of the details, not
// the label of an essence that nothing asks for yet.
struct RerollScreenLayout : Testing::ItemScreenTest {
    RerollScreenLayout()
        : ItemScreenTest({{"orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes},
                          {"orvane.client.crafting", &Crafting::RegisterCraftingTypes},
                          {"orvane.client.item_leveling", &ItemLeveling::RegisterItemLevelingTypes},
                          {"orvane.client.item_rarity_upgrade", &ItemRarityUpgrade::RegisterItemRarityUpgradeTypes},
                          {"orvane.client.item_reroll", &RegisterItemRerollTypes}}) {
        Show(R"(<UICanvas name="Screens" order="20"><Use from="ui/item_upgrades/reroll"/></UICanvas>)");
        Named("Reroll").FindChild("View")->SetActive(true);
        StepFrames(2);
    }
};

TEST_F(RerollScreenLayout, WithNothingChosenTheHintStandsAloneAtTheFootOfTheDetails) {
    const SceneObject& details = *Named("Reroll").FindChild("View/Content/Details");
    EXPECT_TRUE(Testing::Player::FindText("Essence it asks") == nullptr) << "nothing is chosen yet";
    EXPECT_THAT(Testing::Player::FindTextFaults(details), testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Client::ItemReroll
