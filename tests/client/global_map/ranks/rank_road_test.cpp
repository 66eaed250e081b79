#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/flow_events.h"
#include "model/global_map/rank_change_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/text.h"
#include "platform/content/asset_reference.h"
#include "platform/input/key.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/items/player_items_transfers.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/view_toggler.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::GlobalMap {
namespace {

using Rules::NotificationType;

std::string Said(const Rect& rect) {
    return fmt::format("({0}, {1}) {2}x{3}", rect.X, rect.Y, rect.Width, rect.Height);
}

// The real client out of the keep onto the global map, where the player raises the keep's rank and lowers it again.
struct RankRoad : Testing::TutorialClient {
    static Ref<GlobalMapNodesState> Nodes() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapFocusCameraController>());
        return found.empty() ? nullptr : found.front().As<ObjectComponent>()->Cast<GlobalMapNodesState>();
    }

    static Ref<GlobalMapCamera> MapCamera() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapFocusCameraController>());
        return found.empty() ? nullptr : found.front().As<ObjectComponent>()->Cast<GlobalMapCamera>();
    }

    static Vector2 OnScreen(const Vector3& point) {
        const Vector3 screen = MapCamera()->Camera->WorldToScreen(point);
        return {screen.x, screen.y};
    }

    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static std::uint16_t KeepRank() {
        return Store()
            ->Get<State::GlobalMapState>()
            ->NodeStates.At(Core::IdOf<Core::GlobalMapNodeId>("sunken_keep"))
            .Rank;
    }
    static std::uint16_t RankOf(std::string_view node) {
        return Store()->Get<State::GlobalMapState>()->NodeStates.At(Core::IdOf<Core::GlobalMapNodeId>(node)).Rank;
    }
    static int Gold() {
        return static_cast<int>(
            Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gold")));
    }

    // The rank button of the location panel, found by the names of its blueprint.
    static void OpenTheUpgrade() {
        const auto panels = Scenes::FindComponents(TypeRegistry::Find("GlobalMapLocationInfoRootUIComponent"), true);
        ASSERT_EQ(panels.size(), 1u);
        const Handle<SceneObject> button =
            panels.front()->Owner().FindChild("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade");
        ASSERT_TRUE(button && button->IsActiveInHierarchy());
        Testing::Player::Tap(*button);
        StepFrames(2);
    }

    // The up-arrow over a node on the map, and the dot on its panel's raise.
    static bool ArrowOver(std::string_view node) {
        const Handle<GlobalMapNodeUIComponent> shown = Nodes()->Nodes.At(Core::IdOf<Core::GlobalMapNodeId>(node));
        return shown->Owner().FindChild("View/Button/Icon/Marks/Upgrade")->IsActiveInHierarchy();
    }
    static bool DotOnTheRaise() {
        return In<GlobalMapLocationInfoRootUIComponent>(
                   "View/Panel/Description/Battle/RankUpgrade/Root/Upgrade/Notifier/Dot")
            .IsActiveInHierarchy();
    }

    static SceneObject& InUpgrade(std::string_view path) {
        return In<GlobalMapLocationRankUpgradeRootUIComponent>(path);
    }

    // A message over a window lies inside its frame, clear of its buttons, or not on it at all: never across its edge.
    // A refusal hides nothing of the window: not the stars, what the rank brings, what it asks or the buttons.
    static void ExpectTheMessageClearOfTheUpgrade(std::string_view message) {
        const Handle<Canvas::Text> text = Testing::Player::FindText(message);
        ASSERT_TRUE(text) << message << " is not shown";
        const Rect banner = Testing::Player::ScreenRectOf(*text->Owner().Parent());
        const Rect window = Testing::Player::ScreenRectOf(InUpgrade("UpgradeView/Panel"));
        const int width = Render::Screen::Width();
        EXPECT_FALSE(window.Overlaps(banner))
            << width << "x1080: the message " << Said(banner) << " lies across the window " << Said(window);
        const Rect screen{0, 0, static_cast<float>(width), 1080};
        EXPECT_EQ(screen.Intersection(banner), banner) << width << "x1080: the message leaves the screen";
    }

    // The slots of the items that a step asks, with a thing in them: a price of no items shows none.
    static int ItemSlotsShown() {
        int shown = 0;
        for (const Ref<SceneObject>& slot :
             InUpgrade("UpgradeView/Panel/Requirements/RequirementRow/RequiredItems").Children()) {
            shown += slot->IsActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    static std::string TextOf(const SceneObject& object) { return object.GetComponent<Canvas::Text>()->GetText(); }

    // The window of the raid's step from rank 6 to its hard rank 7, with the price held: the rank it makes, one flag of
    // the third group; what the step asks, 300 gold and the 4 crystals; and what it changes, the key bonuses each from
    // one value to another and the hard mode by its name alone, at both widths without a fault of its texts.
    static void ExpectTheStepToTheHardRankShown() {
        EXPECT_EQ(TextOf(InUpgrade("UpgradeView/Panel/Title")), "Next rank");
        std::vector<AssetReference> flags;
        for (const Ref<SceneObject>& star : InUpgrade("UpgradeView/Panel/NextRankStars").Children()) {
            if (Testing::Player::IsSeen(*star)) {
                flags.push_back(star->GetComponent<UI::ContentImage>()->Reference());
            }
        }
        ASSERT_EQ(flags.size(), 1u) << "rank 7 is the first of its group";
        EXPECT_EQ(flags.front(), AssetReference("icons/markers/flag_violet")) << flags.front().Describe();
        EXPECT_EQ(TextOf(InUpgrade("UpgradeView/Panel/Footer/Buttons/RaiseRank/Content/Cost/Price")), "300");
        EXPECT_EQ(ItemSlotsShown(), 1);
        EXPECT_EQ(TextOf(InUpgrade("UpgradeView/Panel/Requirements/RequirementRow/RequiredItems/RequiredItem/Count")),
                  "4/4");
        int keyChanges = 0;
        for (const Ref<SceneObject>& row : InUpgrade("UpgradeView/Panel/UpgradeKeyBonuses").Children()) {
            if (!Testing::Player::IsSeen(*row)) {
                continue;
            }
            ++keyChanges;
            const std::string label = TextOf(*row->FindChild("Label"));
            ASSERT_TRUE(Testing::Player::IsSeen(*row->FindChild("Values"))) << label << " shows no values";
            EXPECT_NE(TextOf(*row->FindChild("Values/Current")), TextOf(*row->FindChild("Values/Next"))) << label;
        }
        EXPECT_GT(keyChanges, 0) << "the hard rank changes no key bonus";
        std::vector<std::string> others;
        for (const Ref<SceneObject>& row : InUpgrade("UpgradeView/Panel/UpgradeOtherBonuses").Children()) {
            if (!Testing::Player::IsSeen(*row)) {
                continue;
            }
            others.push_back(TextOf(*row->FindChild("Label")));
            EXPECT_FALSE(Testing::Player::IsSeen(*row->FindChild("Values"))) << others.back() << " shows values";
            EXPECT_FALSE(Testing::Player::IsSeen(*row->FindChild("Max"))) << others.back() << " shows a value";
        }
        EXPECT_EQ(others, std::vector<std::string>{"Hard mode"});
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(2);
            EXPECT_EQ(Testing::Player::FindTextFaults(InUpgrade("UpgradeView")), std::vector<std::string>{}) << width;
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(2);
    }

    static void TakeAWidePicture(std::string_view name) {
        Render::Screen::SetSize(2400, 1080);
        StepFrames(2);
        Testing::Picture::Take(name);
        Render::Screen::SetSize(1920, 1080);
        StepFrames(2);
    }

    void OpenTheKeepsPanel() {
        StartInTheKeep();
        StaticGroup::Instance()->Send(Model::GoToGlobalMap::Instance());
        StepUntil([] { return Nodes() && MapCamera(); }, 1200);
        StepSeconds(1);
        const Ref<GlobalMapNodesState> nodes = Nodes();
        const Handle<GlobalMapNodeUIComponent> keep = nodes->Nodes.At(Core::IdOf<Core::GlobalMapNodeId>("sunken_keep"));
        Testing::Player::Tap(OnScreen(keep->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0}));
        StepSeconds(0.7);
        ASSERT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo);
    }
};

// The raid starts at rank 6; once raised to its hard rank 7 its panel offers the hard mode as a toggle, which turns the
// rank played back to 6 and on again, and the hard rank names the hard mode among what it brings.
TEST_F(RankRoad, TheRaidsHardRankIsOfferedAsAToggleOnceRaised) {
    OpenTheKeepsPanel();
    const auto raid = Core::IdOf<Core::GlobalMapNodeId>("ember_crypt");
    const auto selected = [raid] {
        const auto& ranks = Store()->Get<Model::GlobalMapSelectionState>()->GlobalMapNodeToSelectedRank;
        return ranks.Contains(raid) ? ranks.At(raid) : std::uint16_t{0};
    };
    EXPECT_EQ(Store()->Get<State::GlobalMapState>()->NodeStates.At(raid).Rank, 6) << "the raid starts at rank 6";
    Store()->Dispatch(State::NodeInitEvent{.NodeId = raid, .StartRank = 7, .IsEnabled = true, .IsFogDisabled = true});
    Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = raid});
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
    StepFrames(2);
    const auto hardMode = [] {
        return In<GlobalMapLocationInfoRootUIComponent>("View/Panel/Footer/Ranks/Root/HardMode").IsActiveInHierarchy();
    };
    ASSERT_TRUE(hardMode()) << "rank 7 over a start of 6 is offered as the hard mode";
    Testing::Picture::Take("client/global_map/raid_hard_mode");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    Testing::Picture::Take("client/global_map/raid_hard_mode_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    Testing::Player::Tap(In<GlobalMapLocationInfoRootUIComponent>("View/Panel/Footer/Ranks/Root/HardMode/Toggle"));
    StepFrames(2);
    EXPECT_EQ(selected(), 6) << "the toggle off plays rank 6";
    Testing::Player::Tap(In<GlobalMapLocationInfoRootUIComponent>("View/Panel/Footer/Ranks/Root/HardMode/Toggle"));
    StepFrames(2);
    EXPECT_EQ(selected(), 7) << "and on again the hard rank";
    EXPECT_TRUE(hardMode());
}

// The raid starts at rank 6, where its window offers a raise and no lowering: a rank is never lowered below the one
// the node starts at. A raise that the player cannot pay is refused with a word above the window; paid, it makes
// rank 7, whose window offers the lowering back to 6, which gives nothing back.
TEST_F(RankRoad, TheRaidIsRefusedItsHardRankUntilPaidAndIsLoweredBackToItsStart) {
    OpenTheKeepsPanel();
    const auto raid = Core::IdOf<Core::GlobalMapNodeId>("ember_crypt");
    Store()->Dispatch(State::NodeInitEvent{.NodeId = raid, .StartRank = 6, .IsEnabled = true, .IsFogDisabled = true});
    Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = raid});
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
    StepFrames(2);
    // What rank 7 brings reads as changes: the rare finds' share as a signed gain, as the experience's, and the hard
    // mode by its name, not as a bare 1.
    std::vector<std::string> brought;
    for (const Handle<GlobalMapNodeRankBonusTooltipUIComponent>& bonus :
         In<GlobalMapLocationInfoRootUIComponent>("View/Panel/Description/Battle/RankUpgrade/Root/Next/Bonuses")
             .GetComponentsInChildren<GlobalMapNodeRankBonusTooltipUIComponent>()) {
        const Handle<SceneObject> value = bonus->Owner().FindChild("Default/Value");
        if (value && value->IsActiveInHierarchy()) {
            brought.push_back(value->GetComponent<Canvas::Text>()->GetText());
        }
    }
    EXPECT_NE(std::ranges::find(brought, "Hard mode"), brought.end()) << fmt::format("{}", fmt::join(brought, ", "));
    for (const std::string& text : brought) {
        EXPECT_TRUE(text == "Hard mode" || text.starts_with('+') || text.starts_with('-'))
            << "a change of the next rank reads " << text;
    }
    EXPECT_GT(brought.size(), 2u) << "rank 7 brings too little";
    EXPECT_FALSE(ArrowOver("ember_crypt")) << "an arrow over a rank whose price is not held";
    EXPECT_FALSE(DotOnTheRaise()) << "a dot on a raise whose price is not held";
    OpenTheUpgrade();
    ASSERT_EQ(Active(), NotificationType::LocationRankUpgrade);
    SceneObject& raise = InUpgrade("UpgradeView/Panel/Footer/Buttons/RaiseRank");
    SceneObject& lower = InUpgrade("UpgradeView/Panel/Footer/Buttons/LowerRank");
    EXPECT_TRUE(raise.IsActiveInHierarchy());
    EXPECT_FALSE(lower.IsActiveInHierarchy()) << "the raid's start rank is lowered";
    EXPECT_EQ(ItemSlotsShown(), 1) << "the step asks crystals alone";

    Testing::Player::Tap(raise);
    StepSeconds(0.4); // the message has come in
    EXPECT_EQ(RankOf("ember_crypt"), 6);
    EXPECT_EQ(Active(), NotificationType::LocationRankUpgrade) << "the refusal closed the window";
    ExpectTheMessageClearOfTheUpgrade("You lack what this rank asks for.");
    Testing::Picture::Take("client/global_map/rank_refused");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    ExpectTheMessageClearOfTheUpgrade("You lack what this rank asks for.");
    Testing::Picture::Take("client/global_map/rank_refused_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    const Ref<Rules::IPlayerItems> items = Find<Rules::IPlayerItems>();
    Rules::RouteToInventoryOrStorage(*items, {State::Item{.Id = Core::IdOf<Core::ItemId>("crystal"), .Count = 4}}, 0,
                                     "", "");
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 300});
    // The panel reads the holdings as it opens; the nodes at the next change of the map's states, as at the map's
    // next opening.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(2);
    Store()->Dispatch(State::NodeEnabledEvent{.NodeId = raid},
                      Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
    StepFrames(2);
    EXPECT_TRUE(ArrowOver("ember_crypt")) << "no arrow once the price is held";
    EXPECT_TRUE(DotOnTheRaise()) << "no dot once the price is held";
    OpenTheUpgrade();
    ASSERT_EQ(Active(), NotificationType::LocationRankUpgrade);
    ExpectTheStepToTheHardRankShown();
    TakeAWidePicture("client/global_map/raid_rank_upgrade");
    const int gold = Gold();
    Testing::Player::Tap(raise);
    StepFrames(2);
    ASSERT_EQ(Active(), NotificationType::LocationRankChanged);
    EXPECT_EQ(RankOf("ember_crypt"), 7);
    EXPECT_EQ(Gold(), gold - 300);
    EXPECT_EQ(Rules::GetItemCount(*items, Core::IdOf<Core::ItemId>("crystal")), 0u);
    StepSeconds(1.5);
    Testing::Player::Tap(In<GlobalMapLocationRankUpgradeNotificationRootUIComponent>("View/Panel/Close"));
    StepFrames(2);
    ASSERT_EQ(Active(), NotificationType::None);

    OpenTheUpgrade();
    ASSERT_TRUE(lower.IsActiveInHierarchy()) << "rank 7 over a start of 6 cannot be lowered";
    EXPECT_FALSE(raise.IsActiveInHierarchy()) << "rank 7 is the first tier's last";
    Testing::Player::Tap(lower);
    StepFrames(2);
    ASSERT_EQ(Active(), NotificationType::LocationRankDowngradeNotification);
    Testing::Player::Tap(
        In<GlobalMapLocationRankDowngradeNotificationRootUIComponent>("View/Panel/Buttons/ConfirmLower"));
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(RankOf("ember_crypt"), 6);
    EXPECT_EQ(Gold(), gold - 300) << "a step down gives nothing back";
    EXPECT_FALSE(ArrowOver("ember_crypt")) << "the crystals were spent";
}

// The Hollow Crypt's panel at each of its ranks, at both widths: what the next rank brings and the drops of the rank
// each keep within their cells, the chest's "+100% iron ingots" under its icon as well as the short values, and two
// drops side by side keep their names apart.
TEST_F(RankRoad, TheCryptsPanelKeepsItsWordsInTheirCellsAtEveryRank) {
    OpenTheKeepsPanel();
    const auto crypt = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt");
    for (const std::uint16_t rank : {1, 2, 3, 4}) {
        Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
        StepFrames(2);
        Store()->Dispatch(
            State::NodeInitEvent{.NodeId = crypt, .StartRank = rank, .IsEnabled = true, .IsFogDisabled = true},
            Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = crypt},
            Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
        StepFrames(2);
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(2);
            EXPECT_EQ(Testing::Player::FindTextFaults(In<GlobalMapLocationInfoRootUIComponent>("View/Panel")),
                      std::vector<std::string>{})
                << "rank " << rank << " at " << width;
            if (rank == 2) {
                Testing::Picture::Take(fmt::format("client/global_map/crypt_rank_2_{0}", width));
            }
            if (rank == 3) {
                // The favour that rank 4 asks is shown only while it is wanting, and reads as wanting.
                const Handle<Canvas::Text> level =
                    In<GlobalMapLocationInfoRootUIComponent>(
                        "View/Panel/Description/Battle/RankUpgrade/Root/Reputation/Level/Text")
                        .GetComponent<Canvas::Text>();
                ASSERT_TRUE(level);
                EXPECT_TRUE(level->Owner().IsActiveInHierarchy()) << "rank 4 asks for the wardens' favour";
                EXPECT_EQ(level->GetColor(), *Color::TryParse("#f0654e")) << width;
            }
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(2);
    }
}

// A raised crypt shows its ranks at the panel's foot, beside the enter button. A way in that the player cannot pay is
// refused by a note in that band, beside the button pressed, over the ranks: the panel's words above it, its warning,
// its mode, its chests and drops, stay in sight, at both widths. The ranks are picked through the note, which then
// keeps off them and off the way in.
TEST_F(RankRoad, ARefusedWayInLeavesTheRaisedCryptsWordsInSight) {
    OpenTheKeepsPanel();
    const auto crypt = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt");
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(2);
    Store()->Dispatch(State::NodeInitEvent{.NodeId = crypt, .StartRank = 3, .IsEnabled = true, .IsFogDisabled = true},
                      Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = crypt},
                      Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 10 - Gold()});
    StepFrames(2);
    ASSERT_EQ(Gold(), 10);
    ASSERT_TRUE(Testing::Player::IsSeen(In<GlobalMapLocationInfoRootUIComponent>("View/Panel/Footer/Ranks/Root")))
        << "the raised crypt shows no ranks";

    Testing::Player::Tap(
        In<GlobalMapLocationInfoRootUIComponent>("View/Panel/Footer/Enter/Content/Button/Price/Button"));
    StepFrames(2);
    const Handle<Canvas::Text> note = Testing::Player::FindText("You cannot pay the way in");
    ASSERT_TRUE(note) << "the way in is not refused";
    EXPECT_EQ(Gold(), 10) << "a refused way in costs nothing";
    StepSeconds(1);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect banner = Testing::Player::ScreenRectOf(*note->Owner().Parent());
        for (const std::string_view part :
             {"View/Panel/Footer/Enter", "View/Panel/Header/Battle/Block/Warnings/Line/Message",
              "View/Panel/Header/Battle/Block/Mode", "View/Panel/Header/Parameters",
              "View/Panel/Description/Battle/Rewards/Drops/List",
              "View/Panel/Description/Battle/Rewards/FinalChest/Root/Button",
              "View/Panel/Description/Battle/PaidChests"}) {
            const Rect box = Testing::Player::ScreenRectOf(In<GlobalMapLocationInfoRootUIComponent>(part));
            EXPECT_FALSE(banner.Overlaps(box))
                << width << "x1080: the note " << Said(banner) << " lies on " << part << " " << Said(box);
        }
        const Rect screen{0, 0, static_cast<float>(width), 1080};
        EXPECT_EQ(screen.Intersection(banner), banner) << width << "x1080: the note leaves the screen";
        Testing::Picture::Take(fmt::format("client/global_map/crypt_refused_way_in_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    // The ranks under the note are picked through it.
    const std::string_view ranks = "View/Panel/Footer/Ranks/Root/DropDown/Selector";
    ASSERT_TRUE(Testing::Player::FindText("You cannot pay the way in")) << "the note went before the ranks were tried";
    Testing::Player::Tap(In<GlobalMapLocationInfoRootUIComponent>(fmt::format("{0}/Button", ranks)));
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::IsSeen(In<GlobalMapLocationInfoRootUIComponent>(fmt::format("{0}/Variants", ranks))))
        << "the ranks did not open under the note";
    // The note then keeps off the ranks pressed and their open list, does not land on the way in, and does not rise
    // onto the panel's words: with no place left for it in the band, it goes while the list is open.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("client/global_map/crypt_refused_way_in_ranks_open_{0}", width));
        if (!Testing::Player::IsSeen(*note->Owner().Parent())) {
            continue;
        }
        const Rect moved = Testing::Player::ScreenRectOf(*note->Owner().Parent());
        for (const std::string_view part :
             {std::string_view("View/Panel/Footer/Enter"), ranks,
              std::string_view("View/Panel/Footer/Ranks/Root/DropDown/Selector/Variants"),
              std::string_view("View/Panel/Header/Battle/Block/Warnings/Line/Message"),
              std::string_view("View/Panel/Header/Battle/Block/Mode"), std::string_view("View/Panel/Header/Parameters"),
              std::string_view("View/Panel/Description/Battle/Rewards/Drops/List"),
              std::string_view("View/Panel/Description/Battle/PaidChests")}) {
            const Rect box = Testing::Player::ScreenRectOf(In<GlobalMapLocationInfoRootUIComponent>(part));
            EXPECT_FALSE(moved.Overlaps(box))
                << width << "x1080: the note " << Said(moved) << " lies on " << part << " " << Said(box);
        }
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

TEST_F(RankRoad, TheKeepsRankIsRaisedForItsPriceAndLoweredAgain) {
    OpenTheKeepsPanel();
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 25});
    const int gold = Gold();
    EXPECT_EQ(KeepRank(), 0);

    OpenTheUpgrade();
    EXPECT_EQ(Active(), NotificationType::LocationRankUpgrade);
    EXPECT_EQ(ItemSlotsShown(), 0) << "the step from rank 0 asks gold alone";
    // What the step changes, from now to then: the keep's foes a level up, a tenth more experience, three times the
    // bones of its chest instead of twice.
    const auto expectWhatTheStepBrings = [] {
        for (const char* shown : {"+1", "+10%", "+200%"}) {
            const Handle<Canvas::Text> next = Testing::Player::FindText(shown);
            ASSERT_TRUE(next) << shown << " is not shown";
            EXPECT_EQ(next->Owner().Name(), "Next") << shown << " is not what the next rank brings";
        }
        EXPECT_EQ(Testing::Player::FindTextFaults(In<GlobalMapLocationRankUpgradeRootUIComponent>("UpgradeView")),
                  std::vector<std::string>{});
    };
    expectWhatTheStepBrings();
    Testing::Picture::Take("client/global_map/rank_upgrade");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    expectWhatTheStepBrings();
    Testing::Picture::Take("client/global_map/rank_upgrade_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
    Testing::Player::Tap(In<GlobalMapLocationRankUpgradeRootUIComponent>("UpgradeView/Panel/Footer/Buttons/RaiseRank"));
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::LocationRankChanged);
    EXPECT_EQ(KeepRank(), 1);
    EXPECT_EQ(Gold(), gold - 20) << "the step from rank 0 costs 20 gold";

    // The reveal cannot be cut short; once it has played, the close button ends it.
    SceneObject& close = In<GlobalMapLocationRankUpgradeNotificationRootUIComponent>("View/Panel/Close");
    Testing::Player::Tap(close);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::LocationRankChanged);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::LocationRankChanged) << "nor does the back key";
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo)
        << "and the key does not close the panel below it either";
    StepSeconds(1);
    Testing::Picture::Take("client/global_map/rank_changed");
    TakeAWidePicture("client/global_map/rank_changed_wide");
    Testing::Player::Tap(close);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);

    // The back key closes the innermost window: the question goes back to the upgrade, which closes onto the panel.
    OpenTheUpgrade();
    SceneObject& lower = In<GlobalMapLocationRankUpgradeRootUIComponent>("UpgradeView/Panel/Footer/Buttons/LowerRank");
    Testing::Player::Tap(lower);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::LocationRankDowngradeNotification);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::LocationRankUpgrade);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo);
    EXPECT_EQ(KeepRank(), 1);

    OpenTheUpgrade();
    Testing::Player::Tap(lower);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::LocationRankDowngradeNotification);
    Testing::Picture::Take("client/global_map/rank_downgrade");
    TakeAWidePicture("client/global_map/rank_downgrade_wide");
    Testing::Player::Tap(
        In<GlobalMapLocationRankDowngradeNotificationRootUIComponent>("View/Panel/Buttons/ConfirmLower"));
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(KeepRank(), 0);
    EXPECT_EQ(Gold(), gold - 20) << "a step down is free";
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo)
        << "the windows close back onto the panel";
}

} // namespace
} // namespace Orvane::Client::GlobalMap
