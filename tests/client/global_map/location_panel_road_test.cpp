/*
 * Drives the whole client to the global map, opens a node's location panel and checks what it
 * shows and where its Enter button leads. The fixture looks up the map and the panel in the live
 * scene, while the active screen and the player's location are read from the store. A test has to
 * call OpenTheMap first, then open a panel, and only then use InPanel, TextIn or ShownIn. Two
 * tests follow one panel through to the location behind it; the third goes over the map's nodes
 * and looks for layout faults at two widths.
 */
#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/objects/location_visuals.h"
#include "client/diary/diary_notifications.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "model/flow/flow_events.h"
#include "model/global_map/selection_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/image.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"
#include "ui/images/content_image.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::GlobalMap {
namespace {

// The real client on the global map: a node's panel opened by a tap, read and entered.
struct LocationPanelRoad : Testing::TutorialClient {
    // The nodes' state sits on the same object as the focus camera controller, so that controller
    // is the way to find it. The result is null while the map is not there, which lets OpenTheMap
    // poll it.
    static Ref<GlobalMapNodesState> Nodes() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapFocusCameraController>());
        return found.empty() ? nullptr : found.front().As<ObjectComponent>()->Cast<GlobalMapNodesState>();
    }

    static Ref<GlobalMapCamera> MapCamera() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapFocusCameraController>());
        return found.empty() ? nullptr : found.front().As<ObjectComponent>()->Cast<GlobalMapCamera>();
    }

    // Compares the names of the scene objects, not the ids that key the nodes. It reads through
    // Nodes(), so the map must be open; a name that no node bears gives null.
    static Handle<GlobalMapNodeUIComponent> Node(std::string_view name) {
        for (const auto& [id, node] : Nodes()->Nodes) {
            if (node->Owner().Name() == name) {
                return node;
            }
        }
        return nullptr;
    }

    // The point is taken 1.5 units above the node's position, and the depth that WorldToScreen
    // returns is dropped, as a tap needs x and y only.
    static Vector2 OnScreen(const Handle<GlobalMapNodeUIComponent>& node) {
        const Vector3 screen =
            MapCamera()->Camera->WorldToScreen(node->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0});
        return {screen.x, screen.y};
    }

    // The object of the panel at this path below it; throws when there is none.
    static SceneObject& InPanel(std::string_view path) {
        // Searched for afresh on each call, since a panel may be closed and opened again within
        // one test.
        const auto found = Scenes::FindComponents(TypeId<GlobalMapLocationInfoRootUIComponent>());
        if (found.empty()) {
            throw KeyNotFoundException("The location panel is not there");
        }
        const Handle<SceneObject> object = found.front()->Owner().FindChild(path);
        if (!object) {
            throw KeyNotFoundException("The location panel has nothing at {0}", path);
        }
        // A plain reference does not keep the object alive, so callers use it at once and do not
        // hold it across steps.
        return *object;
    }

    static std::string TextIn(std::string_view path) { return InPanel(path).GetComponent<Canvas::Text>()->GetText(); }
    // Active in the hierarchy means that the object and its parents are all active. A path that
    // does not exist throws, so false speaks of an object that is there but hidden.
    static bool ShownIn(std::string_view path) { return InPanel(path).IsActiveInHierarchy(); }
    static Rules::ScreenType Screen() { return Store()->Get<Model::ScreenState>()->ActiveScreen; }

    void OpenTheMap() {
        // The client starts inside the keep and has to be sent to the map. Both lookups must
        // succeed before a test goes on, as OnScreen needs the camera and Node needs the nodes;
        // the extra second gives the map time to settle.
        StartInTheKeep();
        StaticGroup::Instance()->Send(Model::GoToGlobalMap::Instance());
        StepUntil([] { return Nodes() && MapCamera(); }, 1200);
        StepSeconds(1);
    }

    // Returns void, as the ASSERT macros require. A fatal failure leaves only this helper and the
    // calling test runs on, here and in OpenThePanelOf.
    static void CloseTheDiaryAnnouncement() {
        const auto announced = [] {
            return Store()->Get<Model::NotificationState>()->ActiveNotification ==
                   Rules::NotificationType::DiaryUnlockNotification;
        };
        StepUntil(announced, 120);
        ASSERT_TRUE(announced()) << "the opened diaries are not announced";
        const auto window = Scenes::FindComponent<Diary::DiaryUnlockNotificationRootUIComponent>();
        ASSERT_TRUE(window);
        // Half a second passes before each tap and the state is looked at again before the next,
        // so a tap that came too early is repeated and a closed window is not tapped. After 20
        // tries the loop gives up and the assertion below reports it.
        for (int tap = 0; tap < 20 && announced(); ++tap) {
            StepSeconds(0.5);
            Testing::Player::Tap(*window->Owner().FindChild("View/Dialog/Close"));
            StepFrames(2);
        }
        ASSERT_FALSE(announced()) << "the announcement does not close";
    }

    void OpenThePanelOf(std::string_view node) {
        Testing::Player::Tap(OnScreen(Node(node)));
        StepSeconds(0.7);
        // Both are checked because they come from different places: the screen from the store, the
        // View from the scene.
        ASSERT_EQ(Screen(), Rules::ScreenType::LocationInfo);
        ASSERT_TRUE(ShownIn("View"));
    }
};

TEST_F(LocationPanelRoad, TheCampsPanelTellsOfTheCampAndEntersIt) {
    OpenTheMap();
    OpenThePanelOf("lantern_camp");
    EXPECT_EQ(TextIn("View/Panel/Header/Title/Name"), "Lantern Camp");
    EXPECT_TRUE(ShownIn("View/Panel/Description/Prose")) << "a home has its text in place of what it gives";
    EXPECT_FALSE(ShownIn("View/Panel/Header/Battle/Block"));
    EXPECT_FALSE(ShownIn("View/Panel/Footer/Ranks/Root")) << "one rank offers no choice";
    EXPECT_TRUE(ShownIn("View/Panel/Header/Hub/Root/Npcs")) << "the camp names its smith and its trader";
    EXPECT_FALSE(ShownIn("View/Panel/Header/Hub/Root/Npcs/Levels")) << "the heading of shops stands over no shop";
    EXPECT_FALSE(ShownIn("View/Panel/Header/Hub/Root/Repair")) << "the smith works for the player once the keep is won";

    // Slaying the golem earns the smith's first tier: the shops show their level, and the smith his repair energy.
    Store()->Dispatch(State::TutorialCompletedEvent{});
    // The panel stays open while the event changes the state; the two frames let it catch up
    // before it is read.
    StepFrames(2);
    EXPECT_TRUE(ShownIn("View/Panel/Header/Hub/Root/Repair"));
    EXPECT_TRUE(ShownIn("View/Panel/Header/Hub/Root/Npcs/Levels"));
    EXPECT_EQ(InPanel("View/Panel/Header/Hub/Root/Npcs/Levels/Row").Children().size(), 2u);
    // They stand right under the camp's name: no rank or battle line of a battle location comes between.
    const Rect name = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&InPanel("View/Panel/Header/Title"))});
    const Rect shops =
        Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&InPanel("View/Panel/Header/Hub/Root/Npcs/Levels"))});
    // The gap runs from the lower edge of the title to the top of the shops, with y growing
    // upwards: a title ending at 900 over shops starting at 870 gives 30 and passes, while a gap
    // of 40 fails.
    EXPECT_LT(name.Y - shops.Max().y, 40) << "an empty band lies between the camp's name and its shops";
    Testing::Picture::Take("client/global_map/camp_panel");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    Testing::Picture::Take("client/global_map/camp_panel_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    Testing::Player::Tap(InPanel("View/Panel/Close"));
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    // The diaries that the tutorial's end opened are announced once the panel is closed; the player reads on.
    CloseTheDiaryAnnouncement();
    OpenThePanelOf("lantern_camp");
    Testing::Player::Tap(InPanel("View/Panel/Footer/Enter/Content/Button/Price/Button"));
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    // The screen closes at once, but the current location may be read only after the location has
    // come up.
    WaitForTheLocation();
    EXPECT_EQ(Store()->Get<State::PlayerLocationState>()->CurrentLocationId,
              Configuration::LocationConstant::HomeLocationId);
}

TEST_F(LocationPanelRoad, TheKeepsPanelTellsOfItsRankAndGearAndEntersTheKeep) {
    OpenTheMap();
    OpenThePanelOf("sunken_keep");
    EXPECT_EQ(TextIn("View/Panel/Header/Title/Name"), "Sunken Keep");
    EXPECT_TRUE(ShownIn("View/Panel/Header/Battle/Block")) << "a battle location shows its mode";
    EXPECT_EQ(TextIn("View/Panel/Header/Battle/Block/Mode/Name"), "Dungeon");
    EXPECT_TRUE(ShownIn("View/Panel/Description/Battle")) << "and what its rank gives";
    EXPECT_TRUE(ShownIn("View/Panel/Description/Battle/RankUpgrade/Root"));
    EXPECT_TRUE(ShownIn("View/Panel/Header/Battle/Block/Warnings/Line"))
        << "a new player's gear is set against the keep";
    EXPECT_FALSE(TextIn("View/Panel/Header/Battle/Block/Warnings/Line/Message").empty());
    EXPECT_EQ(TextIn("View/Panel/Header/Parameters/Values/Level"), "Foe level +0")
        << "the words of the foes' level read right for any number";
    EXPECT_NE(InPanel("View/Panel/Header/Parameters/Values/Level").GetComponent<Canvas::Text>()->GetColor(),
              Color::TryParse("#f0654e"))
        << "foes no stronger than they are read as no harm";
    // Experience wears one picture on the panel and on the rank cards: the experience bonus's own.
    const char* const experienceIcon = "icons/items/experience";
    // Goes over the whole registry, so a new experience bonus with another icon fails here too.
    for (const auto [id, bonus] : *Find<Rules::LocationBonusRegistry>()) {
        if (bonus.Type == Rules::LocationBonusType::Experience) {
            EXPECT_EQ(bonus.Icon, AssetReference(experienceIcon)) << "the experience bonus " << id.Value;
        }
    }
    // The image hands out a loaded sprite and not a path, so the same path is loaded for the
    // comparison.
    EXPECT_EQ(InPanel("View/Panel/Header/Parameters/Values/Experience/Icon").GetComponent<Canvas::Image>()->GetSprite(),
              Content::Load<Render::Sprite>(experienceIcon));
    // A place on the map and in "Where to?", a dungeon's mode on the panel and its tab are drawn as a place; the
    // warning triangle is kept for warnings.
    const AssetReference warning("icons/markers/danger");
    EXPECT_NE(InPanel("View/Panel/Header/Battle/Block/Mode/Icon").GetComponent<UI::ContentImage>()->Reference(),
              warning)
        << "the keep's mode, a dungeon";
    for (const auto [id, node] : *Find<Rules::GlobalMapNodeVisualRegistry>()) {
        EXPECT_NE(node.Icon, warning) << "the node " << id.Value;
    }
    for (const auto [id, look] : *Find<Rules::LocationVisualRegistry>()) {
        EXPECT_NE(look.TabIcon, warning) << "the tab of " << id.Value;
    }
    const auto& kinds = *Find<Battle::LocationKindVisualRegistry>();
    for (const auto [id, location] : *Find<Rules::LocationRegistry>()) {
        // Only locations that have a node on the map are held to this; the others are passed over.
        if (Rules::GlobalMapNodeRegistryUtils::TryGetGlobalMapNodeByLocationId(*Find<Rules::GlobalMapNodeRegistry>(),
                                                                               id)) {
            EXPECT_NE(kinds.Get(location.LocationKind).Icon, warning) << "the kind of " << id.Value;
        }
    }
    // What the next rank brings are changes, and each reads as one, the foes' levels as the experience does.
    int changes = 0;
    for (const Handle<GlobalMapNodeRankBonusTooltipUIComponent>& bonus :
         InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Next/Bonuses")
             .GetComponentsInChildren<GlobalMapNodeRankBonusTooltipUIComponent>()) {
        // A bonus may lack this object or hide it; such a one shows no value and is not counted as
        // a change.
        const Handle<SceneObject> value = bonus->Owner().FindChild("Default/Value");
        if (!value || !value->IsActiveInHierarchy()) {
            continue;
        }
        ++changes;
        const std::string text = value->GetComponent<Canvas::Text>()->GetText();
        // A text such as +2 passes and a bare 2 fails, since it would read as a total.
        EXPECT_TRUE(text.starts_with('+') || text.starts_with('-')) << "a change of the next rank reads " << text;
    }
    // At least two are needed, which also keeps the loop above from passing without having checked
    // a value.
    EXPECT_GT(changes, 1) << "the next rank brings too little";
    Testing::Picture::Take("client/global_map/keep_panel");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    Testing::Picture::Take("client/global_map/keep_panel_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    Testing::Player::Tap(InPanel("View/Panel/Header/Battle/Block/Mode/ResourcesButton"));
    EXPECT_TRUE(ShownIn("View/Panel/Header/Battle/Block/Resources"));
    // The title lies outside the resources, so this tap is the press outside that folds them.
    Testing::Player::Tap(InPanel("View/Panel/Header/Title/Name"));
    EXPECT_FALSE(ShownIn("View/Panel/Header/Battle/Block/Resources")) << "a press outside folds the resources away";

    Testing::Player::Tap(InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade"));
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::LocationRankUpgrade)
        << "the button opens the rank upgrade window";
    // The window is closed by an event and not by a tap; it has to be gone before Enter is tapped.
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    StepFrames(2);

    Testing::Player::Tap(InPanel("View/Panel/Footer/Enter/Content/Button/Price/Button"));
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    WaitForTheLocation();
    EXPECT_EQ(Store()->Get<State::PlayerLocationState>()->CurrentLocationId,
              Configuration::LocationConstant::TutorialCatacombId);
}

// Every place of the map that opens the panel fills it with what it has: a block that the place lacks leaves no empty
// band behind, and a box is as high as what it holds, at both widths.
TEST_F(LocationPanelRoad, EachPlacesPanelHoldsWhatItHasWithNoHole) {
    OpenTheMap();
    int opened = 0;
    for (const auto& [id, node] : Nodes()->Nodes) {
        if (Find<Rules::GlobalMapNodeVisualRegistry>()->Get(id).OpenScreen != Rules::ScreenType::LocationInfo) {
            continue;
        }
        // Both events go out in one dispatch, the selection first, so the panel opens for the node
        // just chosen. No tap on the map is involved, so the node need not be in view.
        Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = id},
                          Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
        StepFrames(3);
        ASSERT_TRUE(ShownIn("View")) << node->Owner().Name();
        ++opened;
        const std::string name(node->Owner().Name());
        // Each width is laid out anew before it is measured, since a line that fits at 2400 may
        // wrap or spill at 1920.
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(2);
            for (const char* column : {"View/Panel/Header", "View/Panel/Description"}) {
                EXPECT_THAT(Testing::Player::FindEmptyBands(InPanel(column), 80), testing::IsEmpty())
                    << name << " at " << width;
            }
            EXPECT_THAT(Testing::Player::FindTextFaults(InPanel("View/Panel")), testing::IsEmpty())
                << name << " at " << width;
            // One picture for each place and width: the keep gives panel_sunken_keep and
            // panel_sunken_keep_wide.
            Testing::Picture::Take(fmt::format("client/global_map/panel_{0}{1}", name, width == 2400 ? "_wide" : ""));
        }
        Render::Screen::SetSize(1920, 1080);
        Testing::Player::Tap(InPanel("View/Panel/Close"));
        StepFrames(2);
    }
    // Guards the filter above: if fewer nodes led to this panel, the loop would skip them and
    // still pass.
    EXPECT_GE(opened, 6) << "the keep, the camp, the crypts, the pines, the market and the watchtower";
}

} // namespace
} // namespace Orvane::Client::GlobalMap
