#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "client/lootboxes/lootbox_hud.h"
#include "client/lootboxes/lootbox_result.h"
#include "client/lootboxes/lootbox_screen.h"
#include "client/lootboxes/lootbox_utils.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/image.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "state/inventory/currency_state.h"
#include "state/rewards/loot_box_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::Lootboxes {
namespace {

using Rules::NotificationType;

// The real client on the map, where the hub offers the reliquaries, played by touches.
struct LootBoxRoad : App::Road {
    template <class T>
    static Handle<T> Find() {
        const auto found = Scenes::FindComponents(TypeId<T>());
        return found.empty() ? nullptr : found.front().template As<T>();
    }

    static SceneObject& Below(const Component& root, std::string_view path) {
        const Handle<SceneObject> found = root.Owner().FindChild(path);
        if (!found) {
            throw KeyNotFoundException("No {0} below {1}", path, root.Owner().Name());
        }
        return *found;
    }

    void OpenTheMap() {
        StartInTheKeep();
        StaticGroup::Instance()->Send(Model::GoToGlobalMap::Instance());
        StepUntil([] { return Find<LootBoxHudButtonRootUIComponent>() != nullptr; }, 1200);
        StepSeconds(1);
    }

    // The first object of that name at or below `root`, switched on or not.
    static const SceneObject* TryNamed(const SceneObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (const Ref<SceneObject>& child : root.Children()) {
            if (const SceneObject* found = TryNamed(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    static const SceneObject& Named(const SceneObject& root, std::string_view name) {
        if (const SceneObject* found = TryNamed(root, name)) {
            return *found;
        }
        throw KeyNotFoundException("No {0} below {1}", name, root.Name());
    }

    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static std::uint32_t Gems() {
        return Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gems"), 0);
    }
    static int LegendaryMisses() {
        const auto* group = Store()->Get<State::LootBoxState>()->GroupToCategoryMissCount.Find(
            Core::IdOf<Core::LootBoxGroupId>("reliquaries"));
        return group ? group->GetOrDefault(Core::RarityType::Legendary, 0) : 0;
    }
};

TEST_F(LootBoxRoad, TenReliquariesOpenFromTheLowestRarityToTheHighestAndTheGuaranteeMoves) {
    OpenTheMap();
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 120});
    StepFrames(2);

    const Handle<LootBoxHudButtonRootUIComponent> hud = Find<LootBoxHudButtonRootUIComponent>();
    Testing::Player::Tap(Below(*hud, "Toggle/Button"));
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LootBox);
    const Handle<LootBoxRootUIComponent> screen = Find<LootBoxRootUIComponent>();
    EXPECT_TRUE(Testing::Player::FindText("Reliquary"));
    EXPECT_TRUE(Testing::Player::FindText("A legendary item within 10 openings"));
    EXPECT_TRUE(Testing::Player::FindText("An epic item within 5 openings"));
    // What the box may give stands on a panel of its own, which the world behind the dimmer does not cross.
    const Handle<Canvas::Image> panel = Below(*screen, "LootBoxView/Preview").GetComponent<Canvas::Image>();
    ASSERT_TRUE(panel) << "the contents have no panel below them";
    EXPECT_TRUE(panel->IsSwitchedOn());
    EXPECT_EQ(panel->GetColor().a, 1.0f);
    // The tab of the shown box, which cannot be pressed, is not dimmed as a locked control is, and the world's name
    // plates do not show through it: an opaque graphic spans it whole.
    const SceneObject& tabs = Below(*screen, "LootBoxView/Tabs");
    ASSERT_FALSE(tabs.Children().empty());
    const SceneObject& shown = *tabs.Children().front();
    const Rect tab = Testing::Player::ScreenRectOf(shown);
    bool isCovered = false;
    for (const Ref<SceneObject>& part : shown.Children()) {
        const Handle<Canvas::Image> image = part->GetComponent<Canvas::Image>();
        if (!image || !part->IsActiveInHierarchy()) {
            continue;
        }
        EXPECT_EQ(image->CurrentTint().a, 1.0f) << part->Name() << " of the shown box's tab is dimmed";
        const Rect spans = Testing::Player::ScreenRectOf(*part);
        isCovered = isCovered ||
                    (image->GetColor().a == 1.0f && image->CurrentTint().a == 1.0f && spans.Intersection(tab) == tab);
    }
    EXPECT_TRUE(isCovered) << "the world shows through the shown box's tab";
    LookAtBothSizes("client/lootboxes/screen");

    Testing::Player::TapText("+1");
    StepFrames(2);
    EXPECT_TRUE(Below(*screen, "LootBoxView/Info").IsActiveInHierarchy()) << "the more-items cell opens the contents";
    // A category's chance reads as the share of openings that it comes in.
    EXPECT_TRUE(Testing::Player::FindText("Common - 68.00%"));
    EXPECT_TRUE(Testing::Player::FindText("Legendary - 2.00%"));
    // The contents read under their heading and keep clear of the close button.
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const SceneObject& contents = Below(*screen, "LootBoxView/Info");
        EXPECT_THAT(Testing::Player::FindTextFaults(contents), testing::IsEmpty()) << width;
        EXPECT_FALSE(Testing::Player::ScreenRectOf(Below(*screen, "LootBoxView/Info/Panel"))
                         .Overlaps(Testing::Player::ScreenRectOf(Below(*screen, "LootBoxView/LootBoxClose"))))
            << width;
    }
    LookAtBothSizes("client/lootboxes/contents");
    Testing::Player::Tap(Vector2{200, 540});
    StepFrames(2);
    EXPECT_FALSE(Below(*screen, "LootBoxView/Info").IsActiveInHierarchy()) << "a press outside closes them";

    Testing::Player::Tap(Below(*screen, "LootBoxView/OpenTen"));
    StepFrames(3);
    ASSERT_EQ(Active(), NotificationType::LootBoxResult);
    EXPECT_EQ(Gems(), 20u) << "ten openings at ten gems";
    EXPECT_LT(LegendaryMisses(), 9) << "the tenth opening at the latest brings a legendary item";

    const Handle<LootBoxResultNotificationRootUIComponent> result = Find<LootBoxResultNotificationRootUIComponent>();
    const auto rarityShown = [&] { return Store()->Get<Model::LootBoxUiNotificationState>()->Items.size(); };
    EXPECT_EQ(rarityShown(), 10u);
    StepSeconds(0.6);
    EXPECT_TRUE(Testing::Player::FindText("Tap to continue")) << "a page that has come in does not say how to go on";
    LookAtBothSizes("client/lootboxes/first_page");
    // Each tap after a page has played shows the next; pages rise in rarity. A long press jumps to the first
    // legendary one, and the taps go on to the final list.
    const Handle<LootBoxResultBigItemUIComponent> big =
        Below(*result, "ResultView/Final/Initial/Change/Big").GetComponent<LootBoxResultBigItemUIComponent>();
    State::ItemList pages = Store()->Get<Model::LootBoxUiNotificationState>()->Items;
    StableSortBy(pages, [](const State::Item& item) { return LootBoxUtils::GetLootBoxItemRarity(item.Rarity); });
    EXPECT_EQ(big->GetItem(), pages[0]) << "the first page shows the lowest item";
    Testing::Player::Tap(Vector2{240, 900});
    StepFrames(2);
    EXPECT_FALSE(Testing::Player::FindText("Tap to continue")) << "the prompt stays while the next page comes in";
    StepSeconds(0.6);
    EXPECT_EQ(big->GetItem(), pages[1]) << "the change-item signal of the page's timeline gives the next item";
    Testing::Player::Hold(Vector2{240, 900}, 0.8);
    StepSeconds(0.6);
    EXPECT_FALSE(Below(*result, "ResultView/Skip").IsActiveInHierarchy()) << "a skip is used up";
    const SceneObject& list = Named(result->Owner(), "List");
    for (int page = 0; page < 12 && !list.IsActiveInHierarchy(); ++page) {
        Testing::Player::Tap(Vector2{240, 900});
        StepSeconds(0.6);
    }
    ASSERT_TRUE(list.IsActiveInHierarchy());
    EXPECT_TRUE(Testing::Player::FindText("Tap to continue")) << "the final list does not say how to close it";
    LookAtBothSizes("client/lootboxes/final_list");
    Testing::Player::Tap(Vector2{240, 900});
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    const int left = 10 - LegendaryMisses();
    EXPECT_TRUE(Testing::Player::FindText(left == 1 ? std::string("A legendary item with the next opening")
                                                    : "A legendary item within " + std::to_string(left) + " openings"))
        << "the counter follows the misses of the opening";
    EXPECT_GT(Store()->Get<State::LootBoxState>()->GroupToCategoryMissCount.Count(), 0);

    // The next opening starts on its one page: the list that the ten left shown is put away.
    Testing::Player::Tap(Below(*screen, "LootBoxView/OpenOne"));
    StepFrames(3);
    ASSERT_EQ(Active(), NotificationType::LootBoxResult);
    StepSeconds(0.6);
    EXPECT_EQ(big->GetItem(), Store()->Get<Model::LootBoxUiNotificationState>()->Items.at(0));
    EXPECT_TRUE(big->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(list.IsActiveInHierarchy()) << "the last opening's list lies over the page";
    // Only the glow of this page's rarity stands behind it, not those of the ten's best items.
    const std::uint16_t rarity = Store()->Get<Model::LootBoxUiNotificationState>()->Items.at(0).Rarity;
    const std::string_view own = rarity == 300 ? "InitialLegendary" : rarity == 200 ? "InitialEpic" : "InitialRare";
    for (const std::string_view glow :
         {"InitialRare", "InitialEpic", "InitialLegendary", "ToEpic", "ToLegendary", "ChangeRarity"}) {
        if (glow != own) {
            EXPECT_EQ(Named(result->Owner(), glow).GetComponent<Canvas::Image>()->GetColor().a, 0.0f)
                << "the ten's " << glow << " glow stands behind the next page";
        }
    }
    Testing::Player::Tap(Vector2{240, 900});
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None) << "one item has no list to show";

    // With one opening to go the guarantee says so, not "within 1 openings".
    Store()->Dispatch(
        State::LootBoxCategoryMissCountChangedEvent{.LootBoxGroupId = Core::IdOf<Core::LootBoxGroupId>("reliquaries"),
                                                    .Category = Core::RarityType::Epic,
                                                    .NewValue = 4});
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("An epic item with the next opening"));
    EXPECT_FALSE(Testing::Player::FindText("An epic item within 1 openings"));
}

} // namespace
} // namespace Orvane::Client::Lootboxes
