#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/global_map/astral_tide/astral_tide_start_notification.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/tooltips/information.h"
#include "core/ids/id_of_name.h"
#include "model/global_map/astral_tide_start_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/locations/location_state_provider.h"
#include "model/screens/notification_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/items/player_items_transfers.h"
#include "rules/locations/location_registry.h"
#include "services/player_items/player_items.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/locations/locations_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Testing::Player::FindText;
using Testing::Player::Tap;

// The astral tide's week on the global map: it reaches the crypt from its second rank on.
struct TideRoad : MapRoad {
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    static bool TheTideIsShownOnTheMap() {
        return In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel").IsActiveInHierarchy();
    }

    static void RaiseTheCryptsRank() {
        Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 50});
        const State::Item bones{.Id = Core::IdOf<Core::ItemId>("bone"), .Count = 3};
        Rules::RouteToInventoryOrStorage(*Find<Services::PlayerItems>(), {bones}, 0, "", "");
        StepFrame();
        Tap(InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade"));
        StepFrames(2);
        ASSERT_EQ(Active(), NotificationType::LocationRankUpgrade);
        Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeRootUIComponent>(
            "UpgradeView/Panel/Footer/Buttons/RaiseRank"));
        StepFrames(2);
        ASSERT_EQ(Active(), NotificationType::LocationRankChanged);
        EXPECT_EQ(StateOf("hollow_crypt").Rank, 2);
        StepSeconds(1.5);
        Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeNotificationRootUIComponent>("View/Panel/Close"));
        StepFrames(2);
    }

    // The season's window, once the crypt's panel is closed, is let play to its end.
    static void LetTheAnnouncementPlay() {
        Testing::Player::HitKey(Input::Key::Escape);
        StepUntil([] { return Active() == NotificationType::AstralTideStarted; }, 120);
        StepUntil([] { return Active() != NotificationType::AstralTideStarted; }, 900);
        StepFrames(2);
    }

    static Ref<Battle::InteractionTargetState> Target() { return Store()->Get<Battle::InteractionTargetState>(); }

    // Into the crypt from its panel, its foes already felled, as a player finds it who has cleared it: up to its final
    // chest, which the interact button opens on its screen.
    static void OpenTheChestOfTheClearedCrypt() {
        OpenThePanelOf("hollow_crypt");
        const Core::LocationId crypt = Core::IdOf<Core::LocationId>("hollow_crypt");
        Store()->Dispatch(FoesAllFelledIn(*Find<Rules::LocationRegistry>(), crypt));
        EnterFromThePanel("hollow_crypt");
        ASSERT_EQ(Scenes::Active().Name(), "hollow_crypt");
        ArriveInTheLocation();
        for (int frame = 0; frame < 900 && !Find<Battle::SelfFinalContainer>(); ++frame) {
            StepFrame();
        }
        for (int page = 0; page < 6 && Testing::Player::FindText("Skip"); ++page) {
            Testing::Player::TapText("Skip");
            StepSeconds(0.5);
        }
        const Ref<Battle::SelfFinalContainer> chest = Find<Battle::SelfFinalContainer>();
        ASSERT_TRUE(chest) << "no final chest stands in the cleared crypt";
        const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
        WalkTo(at + glm::normalize(PlayerPosition() - at) * 1.2f, 6);
        StepUntil([] { return Target() && Target()->HasTarget && Target()->TargetGroup; }, 300);
        ASSERT_TRUE(Target() && Target()->HasTarget && &*Target()->TargetGroup == &chest->ChestGroup())
            << "the chest is not offered";
        const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
        ASSERT_TRUE(interact) << "there is no interact button";
        Tap(*interact->Owner().FindChild("View/Press"));
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::FinalContainerOpen; }, 600);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest opens no screen";
        StepFrames(3);
    }

    // The bonuses that a card of the chest's screen lists, as its lines show them.
    static std::vector<Client::GlobalMap::LocationRankBonus> Listed(std::string_view option) {
        const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
        std::vector<Client::GlobalMap::LocationRankBonus> bonuses;
        const Handle<SceneObject> lines =
            screen ? screen->Owner().FindChild(fmt::format("Screen/Options/{0}/Panel/Bonuses/Lines", option))
                   : Handle<SceneObject>();
        if (!lines) {
            return bonuses;
        }
        for (const Ref<SceneObject>& line : lines->Children()) {
            const auto shown = line->GetComponent<Client::GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent>();
            if (line->IsActiveInHierarchy() && shown) {
                bonuses.push_back(shown->Bonus());
            }
        }
        return bonuses;
    }

    // The box on the screen of the words that a text shows, which stand in the middle of its rectangle: as tall as
    // its lines, even where they run out of it.
    static Rect WordsOnTheScreen(const SceneObject& object) {
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(object);
        const Handle<Canvas::Text> text = object.GetComponent<Canvas::Text>();
        const Rect box = rect.LocalRect();
        const Vector2 words(std::min(text->PreferredWidth(), box.Width), text->PreferredHeight());
        const Vector2 first = rect.LocalToScreen(box.Center() - 0.5f * words);
        const Vector2 second = rect.LocalToScreen(box.Center() + 0.5f * words);
        return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    }

    // The iron ingots that the player's storage holds.
    static std::uint32_t StoredIngots() {
        std::uint32_t count = 0;
        for (const auto& [id, element] : Store()->Get<State::PlayerStorageState>()->Elements) {
            for (const State::Slot& slot : element.Items) {
                count += slot && slot->Id == Core::IdOf<Core::ItemId>("iron_ingot") ? slot->Count : 0;
            }
        }
        return count;
    }

    // What the crypt's opened chest holds of an item.
    static std::uint32_t InTheChest(std::string_view item) {
        const Ref<Battle::SelfFinalContainer> chest = Find<Battle::SelfFinalContainer>();
        const State::ContainerState* held = Find<Model::LocationStateProvider>()->State->Containers.Find(chest->Value);
        std::uint32_t count = 0;
        for (const State::Slot& slot : held ? held->Items : State::SlotList{}) {
            if (slot && slot->Id == Core::IdOf<Core::ItemId>(item)) {
                count += slot->Count;
            }
        }
        return count;
    }
};

// Out of the keep the tide reaches no place the player has opened, and the map says nothing of it. Once the crypt's
// rank is raised into the tide, the season is announced as soon as the crypt's panel is closed: its window plays, shows
// the crypt and ends by itself, and only once. The map's block then tells of the season and the time it has left, and
// opens its help page.
TEST_F(TideRoad, TheCryptsRankRaisedIntoTheTideAnnouncesTheSeasonAndTheMapTellsOfIt) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    EXPECT_FALSE(TheTideIsShownOnTheMap()) << "the tide reaches no place the player has opened";

    OpenThePanelOf("hollow_crypt");
    ASSERT_NO_FATAL_FAILURE(RaiseTheCryptsRank());
    EXPECT_EQ(Active(), NotificationType::None);
    // The announcement waits in the queue while the crypt's panel is open, and comes once it is closed.
    Testing::Player::HitKey(Input::Key::Escape);
    StepUntil([] { return Active() == NotificationType::AstralTideStarted; }, 120);
    const std::uint16_t season = Store()->Get<Model::AstralTideState>()->Seasons.CurrentParameters.Index;
    EXPECT_EQ(Store()->Get<Model::AstralTideStartNotificationState>()->ViewedIndex, season);
    StepSeconds(0.5);
    EXPECT_TRUE(FindText("The astral tide rises"));
    LookAtBothSizes("tide_announced");
    const auto crossButton = []() -> SceneObject& {
        for (const Handle<Canvas::Button>& button :
             In<Client::GlobalMap::AstralTideStartNotificationRootUIComponent>("TideView")
                 .GetComponentsInChildren<Canvas::Button>()) {
            if (button->Owner().Name() == "closeButton") {
                return button->Owner();
            }
        }
        throw KeyNotFoundException("The announcement has no cross");
    };
    const auto cross = [&] { return Testing::Player::ScreenRectOf(crossButton()); };
    std::vector<std::pair<int, Rect>> crosses;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        crosses.emplace_back(width, cross());
        const Rect screen{0, 0, static_cast<float>(width), 1080};
        EXPECT_EQ(cross().Intersection(screen), cross()) << "the cross is not all on the screen at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
    Tap(crossButton());
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::AstralTideStarted) << "the announcement was cut short";
    StepUntil([] { return Active() != NotificationType::AstralTideStarted; }, 900);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    // The cross does nothing, and the announcement ends by itself: a tap meant for it that comes just after the end
    // falls where it stood, which is on no button of the hub that then shows again.
    for (const auto& [width, rect] : crosses) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        for (const Handle<Canvas::Button>& button :
             In<Client::GlobalMap::GlobalMapRootUIComponent>("Toggler").GetComponentsInChildren<Canvas::Button>()) {
            EXPECT_FALSE(button->Owner().IsActiveInHierarchy() &&
                         rect.Overlaps(Testing::Player::ScreenRectOf(button->Owner())))
                << "the cross of the announcement stood over the hub's " << button->Owner().Name() << " at " << width;
        }
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId,
              Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt"))
        << "the announcement did not show the crypt";

    ASSERT_TRUE(TheTideIsShownOnTheMap());
    const SceneObject& block = In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel");
    EXPECT_TRUE(FindText("Tide of embers"));
    EXPECT_EQ(Testing::Player::FindTextFaults(block), std::vector<std::string>{});
    LookAtBothSizes("tide_on_the_map");
    Tap(In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel/TideButton"));
    StepFrames(3);
    EXPECT_TRUE(FindText("The astral tide")) << "the tide's help page did not open";
    LookAtBothSizes("tide_help");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_FALSE(FindText("The astral tide"));

    // A second rank change in the same season announces nothing again.
    OpenThePanelOf("hollow_crypt");
    EXPECT_NE(Active(), NotificationType::AstralTideStarted);
}

// The season's block stands at the top left of the map, where the camera's glide to a place in the south east, such as
// the market, brings the tower and the crypt of the north west. Wherever the map glides, at either width, a node under
// the block shows through it, and a tap there goes to the node.
TEST_F(TideRoad, TheSeasonsBlockShowsTheNodesThatTheMapGlidesUnderIt) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    OpenThePanelOf("hollow_crypt");
    ASSERT_NO_FATAL_FAILURE(RaiseTheCryptsRank());
    LetTheAnnouncementPlay();
    ASSERT_TRUE(TheTideIsShownOnTheMap());
    const SceneObject& block = In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel");
    // The crypt's opened panel revealed the tower, whose fog lifts once the panel is closed.
    StepUntil([] { return StateOf("old_watchtower").IsFogDisabled; }, 900);
    ASSERT_TRUE(StateOf("old_watchtower").IsEnabled);
    EXPECT_GT(ExpectNoNodeUnderAWholePanelWhereverTheMapGlides({&block}), 0)
        << "no glide of the map brings a node under the season's block";

    Render::Screen::SetSize(2400, 1080);
    Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{
        .SelectedNodeId = Core::IdOf<Core::GlobalMapNodeId>("greywatch_market")});
    StepSeconds(1);
    EXPECT_LT(Canvas::CanvasGroup::TotalAt(&block).Alpha, 1) << "the block hides the north west over the market";
    LookAtBothSizes("tide_block_over_the_market");
    Store()->Dispatch(
        Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Core::IdOf<Core::GlobalMapNodeId>("lantern_camp")});
    StepSeconds(1);
    EXPECT_EQ(Canvas::CanvasGroup::TotalAt(&block).Alpha, 1) << "over the camp no node lies under the block";
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// Raised into the tide and entered at once from the crypt's panel, still open, the season is not announced over the
// crypt: its window waited behind the panel, and the way in let it go unseen. The season does not count as announced
// for that: back on the map its window plays, and only once.
TEST_F(TideRoad, ASeasonRaisedIntoAndEnteredFromTheOpenPanelIsAnnouncedBackOnTheMap) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    const auto viewed = [] { return Store()->Get<Model::AstralTideStartNotificationState>()->ViewedIndex; };
    const auto queued = [] {
        return Model::UIStateQueueUtils::IsInQueue(*Store()->Get<Model::UIStateQueueState>(),
                                                   NotificationType::AstralTideStarted);
    };

    OpenThePanelOf("hollow_crypt");
    ASSERT_NO_FATAL_FAILURE(RaiseTheCryptsRank());
    EXPECT_TRUE(queued()) << "the rank that reached the tide queued no announcement";
    Store()->Dispatch(FoesAllFelledIn(*Find<Rules::LocationRegistry>(), Core::IdOf<Core::LocationId>("hollow_crypt")));
    EnterFromThePanel("hollow_crypt");
    EXPECT_NE(Active(), NotificationType::AstralTideStarted) << "the announcement came over the crypt";
    EXPECT_EQ(viewed(), -1) << "the season counts as announced, unseen";

    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    StepUntil([] { return Active() == NotificationType::AstralTideStarted; }, 600);
    ASSERT_EQ(Active(), NotificationType::AstralTideStarted) << "the season is never announced";
    const std::uint16_t season = Store()->Get<Model::AstralTideState>()->Seasons.CurrentParameters.Index;
    EXPECT_EQ(viewed(), season);
    StepSeconds(0.5);
    EXPECT_TRUE(FindText("The astral tide rises"));
    LookAtBothSizes("tide_announced_after_the_crypt");
    StepUntil([] { return Active() != NotificationType::AstralTideStarted; }, 900);
    StepSeconds(2);
    EXPECT_NE(Active(), NotificationType::AstralTideStarted);
    EXPECT_FALSE(queued()) << "the season is announced twice";
}

// The crypt's final chest in the tide's week. Its cards list what each way to open it adds to the chest: at the crypt's
// first rank, out of the tide's reach, the hoard's ingots; at its second, in the tide, the crystals that the tide
// leaves in their place, at the worth that the ingots had. Opened for keys, the chest holds what the card said: the
// crystals that it drew come twice over, and the hoard's ingots with them.
TEST_F(TideRoad, InTheTideTheCryptsChestShowsAndGivesTheTidesCrystalsInPlaceOfItsIngots) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    const auto ingots = Core::IdOf<Core::LocationBonusId>("more_ingots");
    const auto crystals = Core::IdOf<Core::LocationBonusId>("more_crystals");

    ASSERT_NO_FATAL_FAILURE(OpenTheChestOfTheClearedCrypt());
    for (const std::string_view option : {"KeysOption", "AdOption"}) {
        const std::vector<Client::GlobalMap::LocationRankBonus> listed = Listed(option);
        ASSERT_EQ(listed.size(), 1u) << option;
        EXPECT_EQ(listed[0].BonusId, ingots) << option << " out of the tide";
    }
    EXPECT_FLOAT_EQ(Listed("KeysOption")[0].Value, 1) << "the first rank's hoard doubles the ingots";
    LookAtBothSizes("tide_road_crypt_chest_out_of_the_tide");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    OpenThePanelOf("hollow_crypt");
    ASSERT_NO_FATAL_FAILURE(RaiseTheCryptsRank());
    LetTheAnnouncementPlay();
    ASSERT_NO_FATAL_FAILURE(OpenTheChestOfTheClearedCrypt());
    const std::vector<Client::GlobalMap::LocationRankBonus> keys = Listed("KeysOption");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].BonusId, crystals) << "the tide's crystals are not shown in the ingots' place";
    EXPECT_FLOAT_EQ(keys[0].Value, 1) << "the crystals are not shown at the ingots' worth";
    ASSERT_EQ(Listed("AdOption").size(), 1u);
    EXPECT_EQ(Listed("AdOption")[0].BonusId, crystals);
    EXPECT_TRUE(Testing::Player::FindText("The astral tide changes what this chest holds"));
    LookAtBothSizes("tide_road_crypt_chest_in_the_tide");

    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        const Handle<SceneObject> panel = screen->Owner().FindChild(fmt::format("Screen/Options/{0}/Panel", option));
        const Rect words = WordsOnTheScreen(*panel->FindChild("Tide/TideText"));
        const Rect button = Canvas::ShownBoxOnScreen(std::array{panel->FindChild("Open")});
        EXPECT_GE(words.Y, button.Max().y) << option << ": the tide's word runs into the button";
    }
    Tap(*screen->Owner().FindChild("Screen/Options/KeysOption/Panel/Open"));
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::BoxContainer; }, 300);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::BoxContainer) << "the chest did not open for keys";
    StepSeconds(1);
    // Each draw of crystals is two, twice over in the tide; the chest's three ingots are doubled by the hoard.
    EXPECT_EQ(InTheChest("crystal") % 4, 0u) << "the crystals drawn are not doubled";
    EXPECT_EQ(InTheChest("iron_ingot"), 6u);
    LookAtBothSizes("tide_road_crypt_chest_opened_in_the_tide");
}

// At the crypt's first rank, out of the tide, the chest's card for gems shows three times the hoard's extra ingots and
// its card for an ad twice it. Bought for gems, the chest's rewards go to a new storage element that holds what the
// card said: the chest's three ingots and three times the three that the hoard adds.
TEST_F(TideRoad, AtItsFirstRankTheCryptsChestBoughtForGemsHoldsTheIngotsThatItsCardShows) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    const auto ingots = Core::IdOf<Core::LocationBonusId>("more_ingots");
    ASSERT_NO_FATAL_FAILURE(OpenTheChestOfTheClearedCrypt());
    for (const auto& [option, worth] : {std::pair{"KeysOption", 1.0f}, {"GemsOption", 3.0f}, {"AdOption", 2.0f}}) {
        const std::vector<Client::GlobalMap::LocationRankBonus> listed = Listed(option);
        ASSERT_FALSE(listed.empty()) << option;
        EXPECT_EQ(listed[0].BonusId, ingots) << option;
        EXPECT_FLOAT_EQ(listed[0].Value, worth) << option;
    }
    LookAtBothSizes("tide_road_crypt_chest_cards_first_rank");

    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 10});
    StepFrames(2);
    const std::size_t elements = Store()->Get<State::PlayerStorageState>()->Elements.Count();
    const std::uint32_t held = StoredIngots();
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    Tap(*screen->Owner().FindChild("Screen/Options/GemsOption/Panel/Open"));
    StepUntil([] { return Active() == NotificationType::ItemReceived; }, 300);
    ASSERT_EQ(Active(), NotificationType::ItemReceived) << "what the gems bought is not shown";
    StepSeconds(1);
    const Ref<State::PlayerStorageState> storage = Store()->Get<State::PlayerStorageState>();
    ASSERT_EQ(storage->Elements.Count(), elements + 1) << "the rewards did not land in the storage";
    EXPECT_EQ(StoredIngots() - held, 3u * (1 + 3))
        << "the chest bought for gems does not hold the ingots its card shows";
    LookAtBothSizes("tide_road_crypt_chest_bought_for_gems");
}

} // namespace
} // namespace Orvane::App
