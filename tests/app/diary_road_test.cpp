#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "app/road.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "client/battle_hud/hud_root.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_reward_windows.h"
#include "client/diary/diary_screen.h"
#include "client/diary/diary_stage_elements.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/items_received/items_received_popup.h"
#include "client/minimap/minimap_hints.h"
#include "client/npc/npc_spawning.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "client/party/custom_party_popups.h"
#include "configuration/core/currency_item.h"
#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/diaries/diary_ui_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/npcs/npc_messages_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/base/exception.h"
#include "platform/base/math/rect.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_transfers.h"
#include "state/diaries/diaries_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/images/content_image.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Core::DiaryId;
using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::FindText;
using Testing::Player::Tap;
using Testing::Player::TapText;

// A player past the keep, in Lantern Camp, whose diaries open with the end of the tutorial.
struct DiaryRoad : Road {
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static ScreenType Screen() { return Store()->Get<Model::ScreenState>()->ActiveScreen; }
    static const State::DiaryProgress* Progress(std::string_view diary) {
        return Store()->Get<State::DiariesState>()->DiaryProgressStates.Find(IdOf<DiaryId>(diary));
    }
    static bool HasQuest(std::string_view quest) {
        return Store()->Get<State::QuestsState>()->Quests.Contains(IdOf<Core::QuestId>(quest));
    }

    template <class T>
    static SceneObject& Part(std::string_view path) {
        const auto found = Scenes::FindComponents(TypeId<T>());
        if (found.empty()) {
            throw KeyNotFoundException("No {0}", TypeId<T>().Name());
        }
        const Handle<SceneObject> part = found.front().template As<T>()->Owner().FindChild(path);
        if (!part) {
            throw KeyNotFoundException("No {0}", path);
        }
        return *part;
    }

    // Home, where the tutorial ends, with the day's reward taken out of the way when it is offered.
    void GoHome() {
        StartInTheKeep();
        ComeHomeAtTheTutorialsEnd();
    }

    static void ComeHomeAtTheTutorialsEnd() {
        GoFromTheKeepToTheCamp();
        Store()->Dispatch(State::TutorialCompletedEvent{});
        StepUntil(
            [] {
                return Active() == NotificationType::EnterRewards ||
                       Active() == NotificationType::DiaryUnlockNotification;
            },
            900);
        if (Active() == NotificationType::EnterRewards) {
            StepSeconds(0.5);
            Tap(Part<Client::EnterRewards::EnterRewardsNotificationRootUIComponent>(
                "Window/Body/Footer/Buttons/Collect"));
            TapThroughTheReceivedItems();
        }
    }

    // The unlock window of a new diary, once the queue opens it; closed as soon as its timeline lets it.
    static void CloseTheUnlockWindow(const std::string& picture = {}) {
        StepUntil([] { return Active() == NotificationType::DiaryUnlockNotification; }, 900);
        // What it opens with is the people's emblem still faded: a diary that has just opened never reads as locked.
        StepFrames(2);
        const auto& locked = *Part<Client::Diary::DiaryUnlockNotificationRootUIComponent>("View/Dialog/Preview/Locked")
                                  .GetComponent<UI::ContentImage>();
        EXPECT_NE(locked.Reference(), AssetReference("icons/glyphs/lock")) << "the new diary's window opens on a lock";
        EXPECT_FALSE(locked.Reference().AssetGuid().empty()) << "the new diary's window opens on nothing";
        StepSeconds(1.5);
        // The timeline has turned the locked emblem into the open one: gone, and whole and shown.
        SceneObject& open = Part<Client::Diary::DiaryUnlockNotificationRootUIComponent>("View/Dialog/Preview/Open");
        EXPECT_EQ(open.GetComponent<Canvas::GraphicEffect>()->TransitionRate(), 0);
        EXPECT_EQ(open.GetComponent<Canvas::CanvasGroup>()->Alpha(), 1);
        EXPECT_EQ(Part<Client::Diary::DiaryUnlockNotificationRootUIComponent>("View/Dialog/Preview/Locked")
                      .GetComponent<Canvas::CanvasGroup>()
                      ->Alpha(),
                  0);
        if (!picture.empty()) {
            LookAtBothSizes(picture);
        }
        Tap(Part<Client::Diary::DiaryUnlockNotificationRootUIComponent>("View/Dialog/Close"));
        StepFrames(3);
    }

    static void OpenTheDiary() {
        Tap(Part<Client::Diary::DiariesHudButtonRootUIComponent>("View/Button"));
        StepUntil([] { return Screen() == ScreenType::Diary; }, 60);
        StepSeconds(0.5);
    }

    static void CloseTheDiary() {
        Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Close"));
        StepFrames(3);
    }
};

// Past the tutorial, the followed diary sends the player from the elder to the trader, and the compass leads to her:
// her name touched the tail of its arrow, resting just clear of it. The player stands at places up and down the
// screen from her, at 16:9 and 20:9; wherever the arrow and her plate are both seen, they stand a gap apart.
TEST_F(DiaryRoad, TheTradersPlateKeepsAGapFromTheArrowThatLeadsToHer) {
    GoHome();
    CloseTheUnlockWindow();
    TalkTo("camp_elder");
    StepUntil([] { return HasQuest("greet_the_trader"); }, 300);
    StepUntil([] { return Active() == NotificationType::None && Screen() == ScreenType::None; }, 900);
    Handle<SceneObject> trader;
    for (const Handle<Client::Npc::NpcGroup>& npc :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::Npc::NpcGroup>()) {
        if (npc->Cast<Client::Npc::NpcIdProvider>()->Id == IdOf<Core::NpcId>("camp_trader")) {
            trader = &npc->Owner();
        }
    }
    ASSERT_TRUE(trader) << "the camp has no trader";
    const Handle<SceneObject> view = trader->FindChild("Ui/Canvas/Plate/View");
    ASSERT_TRUE(view);
    int looked = 0;
    LookAtTheCompassFromRound(
        trader->GetTransform().Position(), {-3.0f, 3.0f, 1.0f}, {-7.0f, 7.0f, 1.0f},
        [&](const Rect& drawn, const StoodAt& stood) {
            const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
            if (plate.IsEmpty() || !Testing::Player::IsSeen(*view)) {
                return;
            }
            ++looked;
            const float across = std::max({0.0f, drawn.X - (plate.X + plate.Width), plate.X - (drawn.X + drawn.Width)});
            const float up = std::max({0.0f, drawn.Y - (plate.Y + plate.Height), plate.Y - (drawn.Y + drawn.Height)});
            EXPECT_GE(std::max(across, up), 4.0f)
                << fmt::format("her plate ({0}, {1}, {2} x {3}) touches the compass's arrow ({4}, {5}, {6} x "
                               "{7}), the player {8} m across and {9} m along from her at {10}",
                               plate.X, plate.Y, plate.Width, plate.Height, drawn.X, drawn.Y, drawn.Width, drawn.Height,
                               stood.Across, stood.Along, stood.Width);
        });
    EXPECT_GT(looked, 20) << "her plate and the compass were too seldom seen together";
}

// The wardens' and the lantern folk's diaries open with the end of the tutorial, the first of them announced and
// followed. Speaking with the camp's folk moves the wardens' diary on, quest by quest, and each chain that ends shows
// its banner; the trader's quest opens the watch's diary. The finished stage waits until its rewards are taken, and
// then shows its window, and the wardens' reputation rises. The reputation levels show the stage reached, and bought
// with gems, the diary's premium is announced and opens its premium rewards.
TEST_F(DiaryRoad, TheWardensDiaryIsPlayedStageByStageWithItsWindows) {
    GoHome();
    ASSERT_TRUE(Progress("wardens_diary"));
    ASSERT_TRUE(Progress("lantern_folk_diary"));
    EXPECT_FALSE(Progress("greenwood_watch_diary"));
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, IdOf<DiaryId>("wardens_diary"));
    EXPECT_TRUE(HasQuest("greet_the_elder")) << "the followed diary's first quest is not given";
    CloseTheUnlockWindow("app/diary/unlock");
    EXPECT_NE(Active(), NotificationType::DiaryUnlockNotification) << "the second diary of the batch is announced";
    // With a diary started, the side menu's diary button carries the star of renown.
    Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Buttons/SideMenu"));
    StepFrames(10);
    const Handle<SceneObject> panel = CurrentBattle()->Owner().FindChild("BattleScreens/SideMenu/View/Panel");
    ASSERT_TRUE(panel && panel->IsActiveInHierarchy()) << "the side menu does not open";
    const Handle<SceneObject> star = panel->FindChild("Diary/Renown/Star");
    ASSERT_TRUE(star) << "the diary button has no star";
    EXPECT_TRUE(star->IsActiveInHierarchy()) << "a started diary shows no renown";
    LookAtBothSizes("app/diary/side_menu");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_FALSE(panel->IsActiveInHierarchy()) << "the side menu does not close";

    OpenTheDiary();
    EXPECT_TRUE(FindText("A welcome at the lanterns"));
    EXPECT_TRUE(FindText("Speak with Oswin the elder"));
    const auto stageCollect = [] {
        return Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/Collect")
            .GetComponent<Canvas::Button>()
            ->IsInteractable();
    };
    EXPECT_FALSE(stageCollect()) << "a stage still to play offers to collect";
    // The stage's rows span its list at both sizes, the window turned with the diary open.
    const auto rowsSpanTheList = [] {
        const SceneObject& content = Part<Client::Diary::DiaryRootUIComponent>("Screen/List/Viewport/Content");
        const float width = Canvas::RectTransform::Of(content)->Width();
        int rows = 0;
        // The rows in use; the pool's are there too, hidden.
        for (const auto& row : content.Children()) {
            const Handle<Canvas::CanvasGroup> group = row->GetComponent<Canvas::CanvasGroup>();
            if (row->IsActiveInHierarchy() && group && group->IsInteractable()) {
                ++rows;
                EXPECT_FLOAT_EQ(Canvas::RectTransform::Of(*row)->Width(), width) << row->Name();
            }
        }
        EXPECT_GT(rows, 0);
        // A chain's title is read at its own size, no smaller than the lines of its quests.
        for (const auto& chain : content.GetComponentsInChildren<Client::Diary::DiaryQuestChainUIComponent>()) {
            const Handle<SceneObject> title = chain->Owner().FindChild("Label/Text");
            if (title->IsActiveInHierarchy()) {
                const Handle<Canvas::Text> text = title->GetComponent<Canvas::Text>();
                EXPECT_EQ(text->GetLayout().FontSize(), text->FontSize()) << text->GetText() << " shrinks";
            }
        }
    };
    Testing::Picture::Take("app/diary/screen");
    rowsSpanTheList();
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("app/diary/screen_wide");
    rowsSpanTheList();
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    rowsSpanTheList();
    CloseTheDiary();

    TalkTo("camp_elder");
    StepUntil([] { return HasQuest("greet_the_trader"); }, 300);
    EXPECT_FALSE(HasQuest("greet_the_elder")) << "the done quest stays";
    EXPECT_EQ(Progress("wardens_diary")->ActiveQuestIndex, 1);
    // The done quest is struck through from its first letter to its last, and no further.
    OpenTheDiary();
    int struck = 0;
    for (const auto& quest : Part<Client::Diary::DiaryRootUIComponent>("Screen/List/Viewport/Content")
                                 .GetComponentsInChildren<Client::Diary::DiaryQuestUIComponent>()) {
        const Handle<SceneObject> strike = quest->Owner().FindChild("Label/Strike");
        if (!strike->IsActiveInHierarchy()) {
            continue;
        }
        ++struck;
        const Handle<Canvas::Text> text = quest->Owner().FindChild("Label/Text")->GetComponent<Canvas::Text>();
        const float left = text->GetRect().LocalRect().X;
        const Rect first = text->CharacterBox(0);
        const Rect last = text->CharacterBox(text->CharacterCount() - 1);
        const float length = Canvas::RectTransform::Of(*strike)->Width();
        EXPECT_LE(first.X - left, 1.0f) << text->GetText() << ": the line starts after its first letter";
        EXPECT_GT(length, last.X - left) << text->GetText() << ": the line stops before its last letter";
        EXPECT_LE(length, last.Max().x - left + 1.0f) << text->GetText() << ": the line runs on past the text";
    }
    EXPECT_EQ(struck, 1) << "the elder's quest is not struck through";
    CloseTheDiary();

    TalkTo("camp_trader");
    StepUntil([] { return Active() == NotificationType::DiaryQuestChainCompleted; }, 600);
    StepFrames(5);
    EXPECT_TRUE(FindText("Chain completed"));
    EXPECT_TRUE(FindText("Faces of the camp"));
    // The location's name comes back over the HUD when the diary moves on; the banner lies below it.
    const auto preview = Scenes::FindComponent<Client::Minimap::MinimapLocationPreviewUIComponent>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(Testing::Player::ScreenRectOf(
                     Part<Client::Diary::DiaryQuestChainCompletedNotificationRootUIComponent>("View/Banner"))
                     .Overlaps(Testing::Player::ScreenRectOf(*preview->Owner().FindChild("Shown"))))
        << "the chain's banner lies over the location's name";
    LookAtBothSizes("app/diary/chain_banner");
    EXPECT_TRUE(HasQuest("visit_the_smith"));
    ASSERT_TRUE(Progress("greenwood_watch_diary")) << "the trader's quest does not open the watch's diary";
    StepUntil([] { return Active() == NotificationType::None; }, 900);
    CloseTheUnlockWindow();

    TalkTo("camp_smith");
    StepUntil([] { return Progress("wardens_diary")->ActiveChainIndex == 2; }, 300);
    StepUntil([] { return Active() == NotificationType::None && Screen() == ScreenType::None; }, 900);
    EXPECT_EQ(Progress("wardens_diary")->ActiveStageIndex, 0) << "the stage did not wait for its rewards";
    StepSeconds(1);
    if (Active() == NotificationType::DiaryUnlockNotification) {
        CloseTheUnlockWindow();
    }

    OpenTheDiary();
    EXPECT_TRUE(stageCollect()) << "the played stage's rewards cannot be collected";
    const int gold = Road::OwnedItems();
    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/CollectAll"));
    StepUntil([] { return Active() == NotificationType::DiaryStageCompletedNew; }, 300);
    EXPECT_EQ(Progress("wardens_diary")->ActiveStageIndex, 1) << "the reputation did not rise";
    EXPECT_GT(Road::OwnedItems(), gold);
    StepSeconds(1.5);
    EXPECT_TRUE(FindText("Stage completed"));
    LookAtBothSizes("app/diary/stage_completed");
    // The new level sits at the foot of the emblem's ring: on a badge drawn over the ring, which would cross its
    // digits.
    const SceneObject& emblem =
        Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Emblem");
    const Handle<SceneObject> badge = emblem.FindChild("Badge");
    ASSERT_TRUE(badge) << "the level stands on the ring itself";
    const Handle<Canvas::Text> level = badge->GetComponentInChildren<Canvas::Text>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetText(), "1");
    const Rect backing = Testing::Player::ScreenRectOf(*badge);
    const Rect digits = Testing::Player::ScreenRectOf(level->Owner());
    EXPECT_EQ(backing.Intersection(digits), digits) << "the level reaches past its badge onto the ring";
    EXPECT_GT(badge->SiblingIndex(), emblem.FindChild("Ring")->SiblingIndex()) << "the ring is drawn over it";
    // The wardens' favour opens the watch's stores: the stage's reward shows the shop at its first tier, and a tap on
    // it tells of the shop.
    Handle<Client::GoodsPacks::GoodsPackElementUIComponent> stores;
    for (const auto& cell : Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Rewards")
                                .GetComponentsInChildren<Client::GoodsPacks::GoodsPackElementUIComponent>()) {
        const Handle<SceneObject> shown = cell->Owner().FindChild("NpcShop");
        if (shown && shown->IsActiveInHierarchy()) {
            stores = cell;
        }
    }
    ASSERT_TRUE(stores) << "the stage's reward does not show the shop that it opens";
    std::vector<Rect> cells;
    for (const auto& cell : Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Rewards")
                                .GetComponentsInChildren<Client::GoodsPacks::GoodsPackElementUIComponent>()) {
        if (cell->Owner().IsActiveInHierarchy()) {
            cells.push_back(Testing::Player::ScreenRectOf(cell->Owner()));
        }
    }
    EXPECT_NEAR((cells.front().X + cells.back().Max().x) / 2,
                Testing::Player::ScreenRectOf(
                    Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog"))
                    .Center()
                    .x,
                2)
        << "the stage's rewards are not in the middle of its window";
    EXPECT_EQ(stores->Owner().FindChild("NpcShop/Preview/Tier/Text")->GetComponent<Canvas::Text>()->GetText(), "I");
    Tap(stores->Owner());
    StepFrames(3);
    const Handle<SceneObject> told = StaticGroup::Instance()->Owner().FindChild(
        "StaticCanvas/Dialogs/InfoTooltip/TooltipView/UnlockTooltips/NpcShopInfo/Root");
    ASSERT_TRUE(told && told->IsActiveInHierarchy()) << "a tap on the shop does not tell of it";
    EXPECT_TRUE(FindText("The watch's stores"));
    EXPECT_EQ(told->FindChild("Head/Preview/Tier/Text")->GetComponent<Canvas::Text>()->GetText(), "I");
    LookAtBothSizes("app/diary/stage_completed_shop");
    Tap(Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Emblem"));
    StepFrames(3);
    EXPECT_FALSE(told->IsActiveInHierarchy()) << "a press beside the shop's tooltip does not close it";
    Tap(Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Close"));
    // What the collection gave follows the stage's window.
    StepUntil([] { return Active() == NotificationType::ItemReceived; }, 60);
    StepSeconds(1);
    LookAtBothSizes("app/diary/stage_rewards_received");
    // One window holds the stage's things side by side, their names all of one size, the long ones and the short.
    std::vector<float> sizes;
    for (const auto& element :
         Part<Client::ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/ListStage/List")
             .GetComponentsInChildren<Client::ItemsReceived::ItemReceivedElementUIComponent>()) {
        if (element->Owner().IsActiveInHierarchy()) {
            sizes.push_back(element->Owner().FindChild("Name")->GetComponent<Canvas::Text>()->GetLayout().FontSize());
        }
    }
    ASSERT_GT(sizes.size(), 1u) << "the stage's things are not on one page";
    EXPECT_TRUE(std::ranges::all_of(sizes, [&](float size) { return size == sizes.front(); }))
        << "the names shrink apart: " << fmt::format("{}", fmt::join(sizes, ", "));
    TapThroughTheReceivedItems();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_TRUE(FindText("The wardens' vigil")) << "the screen does not follow the new stage";

    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Progress/Details"));
    StepUntil([] { return Active() == NotificationType::DiaryReputationLevels; }, 60);
    StepSeconds(1);
    // Each level, the selected one grown too, lies whole within the height of the strip that masks it, and the marks
    // of the strip's middle lie over none of them.
    const Rect strip = Testing::Player::ScreenRectOf(
        Part<Client::Diary::DiaryReputationLevelsNotificationRootUIComponent>("View/Dialog/Details/Strip"));
    std::vector<Ref<SceneObject>> levels;
    for (const auto& level : Scenes::FindComponents(TypeId<Client::Diary::DiaryReputationLevelUIComponent>())) {
        const Rect shown = Testing::Player::ScreenRectOf(*level->Owner().FindChild("View"));
        EXPECT_TRUE(shown.Y >= strip.Y && shown.Max().y <= strip.Max().y)
            << "a level of the strip is cut off: " << shown.Y << " to " << shown.Max().y << " in " << strip.Y << " to "
            << strip.Max().y;
        levels.emplace_back(&*level->Owner().FindChild("View"));
    }
    const SceneObject& middle =
        Part<Client::Diary::DiaryReputationLevelsNotificationRootUIComponent>("View/Dialog/Details/Middle");
    EXPECT_EQ(Testing::Player::FindCoverings(middle.Children(), levels), std::vector<std::string>());
    LookAtBothSizes("app/diary/reputation_levels");
    Tap(Part<Client::Diary::DiaryReputationLevelsNotificationRootUIComponent>("View/Dialog/Close"));
    StepFrames(3);

    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/AllRewards"));
    StepUntil([] { return Active() == NotificationType::DiaryAllReward; }, 60);
    StepSeconds(0.5);
    LookAtBothSizes("app/diary/all_rewards");
    Tap(Part<Client::Diary::DiaryRewardNotificationRootUIComponent>("View/Dialog/Close"));
    StepFrames(3);

    Rules::AddCurrency(*Store(), IdOf<Core::ItemId>("gems"), 40);
    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Premium/Buy"));
    StepUntil([] { return Active() == NotificationType::ShopOffer; }, 60);
    StepSeconds(0.5);
    Testing::Picture::Take("app/diary/premium_offer");
    Testing::Player::TapText("20");
    StepUntil([] { return State::HasPremium(*Store()->Get<State::DiariesState>(), IdOf<DiaryId>("wardens_diary")); },
              300);
    StepSeconds(0.3);
    EXPECT_TRUE(FindText("Premium activated"));
    LookAtBothSizes("app/diary/premium_activated");
    StepSeconds(1);
    Tap(Part<Client::Diary::DiaryPremiumActivatedPopupRootUIComponent>("View/Dialog/Close"));
    StepUntil([] { return Active() == NotificationType::None; }, 300);
    CloseTheDiary();

    // While his beacon is cold the watchman speaks only of it, so the player lights it first: he cheers, and then, with
    // the wardens' favour, he opens the watch's stores.
    PutThePlayerAt(Vector3(4, 0, 0.85f));
    StepSeconds(0.5);
    WalkTo({8, 0, 4.5f}, 10);
    const auto lit = [] {
        const State::QuestState* beacon =
            Store()->Get<State::QuestsState>()->Quests.Find(IdOf<Core::QuestId>("light_the_camp_beacon"));
        return beacon && beacon->IsCompleted;
    };
    StepUntil(lit, 300);
    ASSERT_TRUE(lit()) << "the player did not light the beacon";
    StepUntil([] { return Screen() == ScreenType::NpcDialogue; }, 120);
    LeaveTheDialogue();
    StepSeconds(4);
    const Model::NpcPlacementState& watchman =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_watchman"));
    PutThePlayerAt(watchman.Position - Vector3(0, 0, 1.5f));
    StepSeconds(0.5);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return Screen() == ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    EXPECT_TRUE(FindText("The wardens speak well of you. The watch's stores are open to you."));
    Testing::Player::TapText("Stores");
    StepFrames(3);
    EXPECT_EQ(Screen(), ScreenType::NpcResourceExchanger);
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, IdOf<Core::NpcShopId>("watch_stores"));
    LookAtBothSizes("app/diary/watch_stores");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(Screen(), ScreenType::None);
}

// The smith speaks for the Ember Circle: once the player has armed himself with him, the circle's diary is open, and
// the smith offers it under his shops. The option closes the dialogue and opens the diary screen on the circle's diary,
// which the player follows from then on.
TEST_F(DiaryRoad, TheSmithOffersTheCirclesDiaryOnceItIsOpen) {
    GoHome();
    // The wardens' and the folk's diaries open together, and their first quests come in one batch: each quest's
    // scenario runs, so that both the elder and Mira speak, once the window that announces the diaries has closed.
    const auto says = [](std::string_view npc) {
        const Model::NpcMessage* line =
            Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(Core::IdOf<Core::NpcId>(npc));
        return line ? line->Text : std::string();
    };
    EXPECT_EQ(says("camp_elder"), "") << "the elder spoke under the diaries' window";
    CloseTheUnlockWindow();
    StepUntil([&] { return !says("camp_elder").empty(); }, 120);
    EXPECT_EQ(says("camp_elder"), "Back from the keep! Come and warm yourself by the fire.");
    EXPECT_EQ(says("camp_trader"), "The folk say the dead walk in the crypt again. Their diary tells the rest.");
    TalkTo("camp_elder");
    StepUntil([] { return HasQuest("greet_the_trader"); }, 300);
    TalkTo("camp_trader");
    StepUntil([] { return HasQuest("visit_the_smith"); }, 600);
    StepUntil([] { return Active() == NotificationType::None; }, 900);
    CloseTheUnlockWindow();
    TalkTo("camp_smith");
    StepUntil([] { return Progress("ember_circle_diary") != nullptr; }, 300);
    StepUntil([] { return Active() == NotificationType::None && Screen() == ScreenType::None; }, 900);
    StepSeconds(1);
    if (Active() == NotificationType::DiaryUnlockNotification) {
        CloseTheUnlockWindow();
    }
    ASSERT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, IdOf<DiaryId>("wardens_diary"));

    const Model::NpcPlacementState& smith =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_smith"));
    PutThePlayerAt(smith.Position - Vector3(0, 0, 1.5f));
    StepSeconds(0.5);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return Screen() == ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    const auto& said = Store()->Get<Model::NPCDialogueState>()->DialogueParameters;
    ASSERT_TRUE(said);
    EXPECT_TRUE(std::ranges::count(said->DialogueIds, IdOf<Core::DialogueId>("smith_circle")) == 1)
        << "the smith does not speak of the circle";
    EXPECT_TRUE(FindText("The Ember Circle asks after you. Their diary says what they want of you."));
    const auto pages = Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
    ASSERT_TRUE(pages);
    Tap(*pages->Owner().FindChild("Swap/Return/Panel/Skip"));
    StepSeconds(1);
    EXPECT_TRUE(FindText("Forge")) << "the diary takes the place of his shops";
    ASSERT_TRUE(FindText("Diary")) << "the circle's diary is not offered";
    LookAtBothSizes("app/diary/smith_offers_the_circle");
    Testing::Player::TapText("Diary");
    StepUntil([] { return Screen() == ScreenType::Diary; }, 60);
    StepSeconds(0.5);
    EXPECT_FALSE(Store()->Get<Model::NPCDialogueState>()->DialogueParameters) << "the dialogue stays open";
    EXPECT_EQ(Store()->Get<Model::DiaryUIState>()->SelectedDiaryId, IdOf<DiaryId>("ember_circle_diary"));
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, IdOf<DiaryId>("ember_circle_diary"))
        << "the offered diary is not followed";
    EXPECT_TRUE(FindText("Embers of the circle"));
    LookAtBothSizes("app/diary/circle_from_the_smith");
    CloseTheDiary();
    EXPECT_EQ(Screen(), ScreenType::None);
    // Over the camp, the smith is glad that the circle's diary is followed, and the elder, whose errand was run, lets
    // the wardens' diary go.
    EXPECT_EQ(says("camp_smith"), "The circle's work, is it? Hot work. Mind your hands.");
    EXPECT_EQ(says("camp_elder"), "Go, then. The wardens' work will keep until you come back to it.");
}

// Once the tutorial has ended, the first look at the world map brings word that the smith wants ore. Home again, he
// asks for it and offers in his talk to take it: with too little he says where it is found and the offer stays; with
// enough he takes it and thanks the player, the player says so, and the offer is gone from his talk.
TEST_F(DiaryRoad, TheMapBringsWordOfTheSmithsOreWhichHisTalkTakesOnce) {
    const Core::QuestId ore = IdOf<Core::QuestId>("bring_the_smith_ore");
    const std::string_view handOver = "Hand over 3 iron ore";
    const auto completed = [&] {
        const State::QuestState* quest = Store()->Get<State::QuestsState>()->Quests.Find(ore);
        return quest && quest->IsCompleted;
    };
    GoHome();
    CloseTheUnlockWindow();
    Store()->Dispatch(Testing::TheNewCraftsToldOf());
    for (int window = 0; window < 3; ++window) {
        StepSeconds(2);
        if (Active() == NotificationType::DiaryUnlockNotification) {
            CloseTheUnlockWindow();
        }
    }
    ASSERT_EQ(Active(), NotificationType::None) << "a window stays open: " << static_cast<int>(Active());
    ASSERT_FALSE(HasQuest("bring_the_smith_ore")) << "the smith's word comes before the map is opened";

    MapRoad::LeaveByTheMinimapFor("World map");
    MapRoad::WaitForTheMap();
    ASSERT_TRUE(HasQuest("bring_the_smith_ore")) << "the map brings no word of the smith's ore";
    EXPECT_EQ(Store()->Get<State::QuestsState>()->Quests.At(ore).Source, State::QuestSource::ClassUnlock);
    MapRoad::OpenThePanelOf("lantern_camp");
    ASSERT_NO_FATAL_FAILURE(MapRoad::EnterFromThePanel("lantern_camp"));
    // The day's reward, when the day has turned on the way: the camp's lines wait until its windows have closed.
    StepSeconds(2);
    for (int frame = 0; frame < 600 && (Active() != NotificationType::None || Screen() != ScreenType::None); ++frame) {
        if (Active() == NotificationType::EnterRewards) {
            ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
            StepSeconds(2);
            PutAwayTheSeasonsPreview();
        }
        StepFrame();
    }
    ASSERT_EQ(Active(), NotificationType::None);
    ASSERT_EQ(Screen(), ScreenType::None);
    const auto says = [] {
        const Model::NpcMessage* line =
            Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(IdOf<Core::NpcId>("camp_smith"));
        return line ? line->Text : std::string();
    };
    StepUntil([&] { return !says().empty(); }, 300);
    EXPECT_EQ(says(), "Friend! My forge is hungry. Bring me three iron ore.") << "the smith does not ask for the ore";

    const Ref<Rules::IPlayerItems> items = Find<Rules::IPlayerItems>();
    const std::uint32_t before = Carried("iron_ore");
    if (before >= 3) {
        const Configuration::ItemPrice all{.Id = IdOf<Core::ItemId>("iron_ore"), .Count = before};
        Rules::SpendItems(*items, std::span(&all, 1), 1);
        StepFrames(2);
    }
    Answer("camp_smith", handOver);
    StepSeconds(1);
    EXPECT_EQ(ShownDialogues(), std::vector{IdOf<Core::DialogueId>("smith_forge_ore_short")})
        << "the smith takes the ore that the player does not have";
    StepSeconds(6);
    EXPECT_TRUE(FindText("That is not three ore, friend. The veins in the Whispering Pines give it to a pick."));
    LeaveTheDialogue();
    EXPECT_FALSE(completed()) << "too little ore completes the quest";

    Rules::RouteToInventoryOrStorage(*items, {{.Id = IdOf<Core::ItemId>("iron_ore"), .Count = 3, .Durability = 1}}, 0,
                                     "", "");
    StepFrames(2);
    Answer("camp_smith", handOver);
    StepSeconds(1);
    EXPECT_EQ(ShownDialogues(), std::vector{IdOf<Core::DialogueId>("smith_forge_ore_thanks")})
        << "the smith takes no ore";
    EXPECT_EQ(Carried("iron_ore"), 0u) << "the ore handed over is still carried";
    StepUntil(completed, 120);
    EXPECT_TRUE(completed()) << "the handed-over ore does not complete the quest";
    StepSeconds(6);
    EXPECT_TRUE(FindText("Good ore, and heavy! The forge will sing tonight. Come back when your gear wants raising."));
    LookAtBothSizes("app/diary/smith_takes_the_ore");
    Testing::Player::TapText("Farewell");
    StepFrames(3);
    EXPECT_EQ(Screen(), ScreenType::None) << "the smith's farewell does not end the talk";
    const auto playersLine = [] {
        const auto* line =
            Store()->Get<Battle::UnitsMessageState>()->LastMessages.Find(Find<Model::PlayerInGameState>()->Id);
        return line ? line->Text : std::string();
    };
    StepUntil([&] { return !playersLine().empty(); }, 300);
    EXPECT_EQ(playersLine(), "Brann has his ore. His forge burns hot again.");

    OpenTheDialogue("camp_smith");
    for (int page = 0; page < 6 && !FindText("Forge"); ++page) {
        StepSeconds(1.6);
        if (const auto pages = Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>()) {
            pages->OnNextClick();
        }
        StepSeconds(1);
    }
    ASSERT_TRUE(FindText("Forge")) << "the smith's own answers do not come";
    EXPECT_FALSE(FindText(handOver)) << "the ore's offer stays after the ore was handed over";
    LeaveTheDialogue();
}

// Signed in, so that the backend keeps the diaries across a restart of the client: local play keeps no player state.
struct SignedInDiaryRoad : DiaryRoad {
    SignedInDiaryRoad() { ServeTheClient(backend); }

    Testing::TestBackend backend;
};

// The diaries that the end of the tutorial opened, the one followed and its quest done by a word with the elder all
// come back after a restart: nothing is opened or announced again, and the next quest still waits.
TEST_F(SignedInDiaryRoad, TheOpenedDiariesAndTheirProgressAreKeptAcrossARestart) {
    StartSignedIn(backend);
    StepUntilFirstScene();
    EnterTheTutorial();
    StepSeconds(1);
    ComeHomeAtTheTutorialsEnd();
    ASSERT_TRUE(Progress("wardens_diary"));
    CloseTheUnlockWindow();
    TalkTo("camp_elder");
    StepUntil([] { return HasQuest("greet_the_trader"); }, 300);
    const State::DiaryProgress wardens = *Progress("wardens_diary");
    ASSERT_EQ(wardens.ActiveQuestIndex, 1);
    const std::size_t opened = Store()->Get<State::DiariesState>()->DiaryProgressStates.Count();

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    StepSeconds(2);
    ASSERT_TRUE(Progress("wardens_diary"));
    EXPECT_EQ(Progress("wardens_diary")->ActiveQuestIndex, wardens.ActiveQuestIndex);
    EXPECT_EQ(Progress("wardens_diary")->ActiveChainIndex, wardens.ActiveChainIndex);
    EXPECT_EQ(Store()->Get<State::DiariesState>()->DiaryProgressStates.Count(), opened);
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, IdOf<DiaryId>("wardens_diary"));
    EXPECT_TRUE(HasQuest("greet_the_trader"));
    EXPECT_FALSE(HasQuest("greet_the_elder"));
    EXPECT_NE(Active(), NotificationType::DiaryUnlockNotification) << "an open diary is announced again";
    EXPECT_FALSE(Model::UIStateQueueUtils::IsInQueue(*Store()->Get<Model::UIStateQueueState>(),
                                                     NotificationType::DiaryUnlockNotification));
}

// A player whose tutorial the backend already holds as done, as one seeded for play by hand: the first start in the
// camp opens the diaries of the tutorial's end and announces them once, and they are stored, so that no later start
// opens or announces them again.
TEST_F(SignedInDiaryRoad, ADiaryOpenedAtAStartIsAnnouncedOnce) {
    StartSignedIn(backend);
    EnterTheTutorial();
    StepSeconds(1);
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    ASSERT_FALSE(backend.Get<Testing::BackendUsers>().Registered.empty());
    const Core::UserId user = backend.Get<Testing::BackendUsers>().Registered.front();
    meta.Change(user, Testing::ThroughTheTutorialInTheCamp(), Testing::BackendMetaStore::Notice::Withheld);

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    CloseTheUnlockWindow();
    ASSERT_TRUE(Progress("wardens_diary"));
    StepSeconds(2);
    EXPECT_TRUE(meta.Get<State::DiariesState>(user)->DiaryProgressStates.Contains(IdOf<DiaryId>("wardens_diary")))
        << "the opened diary is not stored";

    for (int start = 0; start < 2; ++start) {
        ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
        StepSeconds(2);
        ASSERT_TRUE(Progress("wardens_diary"));
        EXPECT_NE(Active(), NotificationType::DiaryUnlockNotification) << "an open diary is announced again";
        EXPECT_FALSE(Model::UIStateQueueUtils::IsInQueue(*Store()->Get<Model::UIStateQueueState>(),
                                                         NotificationType::DiaryUnlockNotification));
    }
}

// Another player's invitation that comes while the new diary's window is open shows whole over it, and is taken by its
// "Accept" there, before its countdown runs out; the window stays open under it.
TEST_F(DiaryRoad, AnInvitationThatComesOverTheNewDiarysWindowIsAcceptedThere) {
    GoHome();
    StepUntil([] { return Active() == NotificationType::DiaryUnlockNotification; }, 900);
    StepSeconds(1.5);
    Store()->Dispatch(Model::CustomPartyInvitationAddedEvent{.Invitation = {.Name = "Sorrel"}});
    StepFrames(3);
    SceneObject& view = Part<Client::Party::CustomPartyInvitePopupRootUIComponent>("InvitationView");
    ASSERT_TRUE(view.IsActiveInHierarchy()) << "the invitation did not come";
    EXPECT_TRUE(FindText("Sorrel invites you to a party"));
    ASSERT_EQ(Active(), NotificationType::DiaryUnlockNotification);
    for (const auto& [width, suffix] : {std::pair{2400, "_wide"}, std::pair{1920, ""}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("app/diary/invitation_over_the_unlock{0}", suffix));
    }
    StepSeconds(2);
    Tap(*view.FindChild("Panel/Answer/Buttons/Accept"));
    StepFrames(3);
    EXPECT_FALSE(view.IsActiveInHierarchy()) << "the accepted invitation stayed";
    EXPECT_EQ(Active(), NotificationType::DiaryUnlockNotification) << "the tap went through to the window";
}

// A newcomer in the keep, whose diaries are all still locked, opens the diary from the side menu: the screen says the
// diary opens later and keeps showing it while the keep goes on around it, with no error in the log.
TEST_F(DiaryRoad, ADiaryOpenedInTheKeepBeforeAnyIsOpenStaysOnTheLockedOne) {
    StartInTheKeep();
    ASSERT_EQ(Progress("wardens_diary"), nullptr) << "the newcomer has a diary already";
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Diary");
    StepFrames(10);
    ASSERT_EQ(Screen(), ScreenType::Diary);
    EXPECT_TRUE(FindText("Keep going to open this diary."));
    // The screen's states change while it shows: a stage asked for, the keep's quests moving on.
    Store()->Dispatch(Model::DiarySelectedStageIndexChangedEvent{.StageIndex = 0});
    StepSeconds(1);
    EXPECT_EQ(Screen(), ScreenType::Diary);
    EXPECT_EQ(Store()->Get<Model::DiaryUIState>()->SelectedDiaryId, DiaryId()) << "a locked diary was selected";
}

} // namespace
} // namespace Orvane::App
