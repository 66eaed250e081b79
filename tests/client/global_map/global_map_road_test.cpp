#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/chat/chat_screen.h"
#include "client/common/fraction_reputation.h"
#include "client/common/scene_helpers.h"
#include "client/diary/diary_reward_windows.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/fog.h"
#include "client/global_map/nodes/node_icon_shader.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_root.h"
#include "client/global_map/nodes/nodes_state.h"
#include "client/global_map/nodes/transitions.h"
#include "client/match_making/fast_party_search.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/diaries/diary_ui_state.h"
#include "model/flow/flow_events.h"
#include "model/global_map/selection_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/properties.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/diaries/diary_registry.h"
#include "state/diaries/diary_events.h"
#include "state/global_map/global_map_state.h"
#include "state/tracking/tracking_states.h"
#include "support/analytics/sent_analytics.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::GlobalMap {
namespace {

// The real client, out of the keep onto the global map, played by touches.
struct GlobalMapRoad : Testing::TutorialClient {
    static Handle<GlobalMapMoveCameraController> Drag() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapMoveCameraController>());
        return found.empty() ? nullptr : found.front().As<GlobalMapMoveCameraController>();
    }

    static Ref<GlobalMapNodesState> Nodes() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapFocusCameraController>());
        return found.empty() ? nullptr : found.front().As<ObjectComponent>()->Cast<GlobalMapNodesState>();
    }

    static Ref<GlobalMapCamera> MapCamera() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMapFocusCameraController>());
        return found.empty() ? nullptr : found.front().As<ObjectComponent>()->Cast<GlobalMapCamera>();
    }

    static Handle<GlobalMapNodeUIComponent> Node(std::string_view name) {
        const Ref<GlobalMapNodesState> nodes = Nodes();
        for (const auto& [id, node] : nodes->Nodes) {
            if (node->Owner().Name() == name) {
                return node;
            }
        }
        return nullptr;
    }

    static Vector3 Target() { return MapCamera()->CameraTargetTransform->Position(); }

    static Vector2 OnScreen(const Vector3& point) {
        const Vector3 screen = MapCamera()->Camera->WorldToScreen(point);
        return {screen.x, screen.y};
    }

    void OpenTheMap() {
        StartInTheKeep();
        StaticGroup::Instance()->Send(Model::GoToGlobalMap::Instance());
        StepUntil([] { return Nodes() && MapCamera() && Drag(); }, 1200);
        StepSeconds(1);
    }
};

TEST_F(GlobalMapRoad, TheMapOpensOnTheKeepPansUnderADragAndOpensATappedNode) {
    OpenTheMap();
    EXPECT_EQ(Node("sunken_keep")->Owner().GetTransform().Position().x, Target().x)
        << "the map opens over the location the player left";
    Testing::Picture::Take("client/global_map/opened");

    // The keep's rank can be raised, so its picture lies on the upgrade gold, which the node's own shader draws; the
    // camp's lies on the colour of its folk. Neither shows a tier disc at tier 0.
    const auto looks = [](std::string_view node) {
        const Handle<SceneObject> preview = Node(node)->Owner().FindChild("View/Button/Icon/Preview");
        const Handle<Canvas::Graphic> picture = preview->FindChild("Back/Picture")->GetComponent<Canvas::Graphic>();
        EXPECT_FALSE(preview->FindChild("Tier")->IsActiveSelf()) << node;
        EXPECT_EQ(picture->GetMaterial()->GetShader()->Name(), NodeIconShaderName) << node;
        return picture->GetMaterial()->GetColor("_GradientColor").ToHexRgb();
    };
    EXPECT_EQ(looks("sunken_keep"), "F0B84A");
    EXPECT_NE(looks("lantern_camp"), "F0B84A");
    // The ring round the picture draws only its band, in the shape of the node's kind.
    const auto ring = [](std::string_view node) {
        const Handle<Canvas::Graphic> border =
            Node(node)->Owner().FindChild("View/Button/Icon/Preview/Ring")->GetComponent<Canvas::Graphic>();
        EXPECT_EQ(border->GetMaterial()->GetShader()->Name(), NodeIconShaderName) << node;
        EXPECT_EQ(border->GetMaterial()->GetFloat(Render::PropertyId("_IsOnlyBorder")), 1) << node;
        return border->GetMaterial()->GetInt(Render::PropertyId("_IconType"));
    };
    EXPECT_EQ(ring("sunken_keep"), static_cast<int>(Rules::NodePreviewType::Default));
    EXPECT_EQ(ring("lantern_camp"), static_cast<int>(Rules::NodePreviewType::Home));
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    Testing::Picture::Take("client/global_map/opened_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    // The hub holds a reputation for each fraction; a tap on the watch's opens the levels of the watch's diary, where
    // the player stands and what each level gives, and its cross closes them.
    const Handle<FractionReputation::FractionReputationsContainerUIComponent> reputations =
        Scenes::FindComponents(TypeId<FractionReputation::FractionReputationsContainerUIComponent>())
            .front()
            .As<FractionReputation::FractionReputationsContainerUIComponent>();
    ASSERT_EQ(reputations->Owner().Children().size(), 4U);
    Testing::Player::Tap(*reputations->Owner().Children()[1]);
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::DiaryReputationLevels);
    EXPECT_EQ(Store()->Get<Model::DiaryUIState>()->SelectedDiaryId,
              Rules::TryGetDiaryOfFraction(*StaticGroup::Instance()->Cast<Rules::DiaryRegistry>(),
                                           Core::IdOf<Core::FractionId>("greenwood_watch")));
    EXPECT_TRUE(Testing::Player::FindText("Favour of the watch"));
    Testing::Picture::Take("client/global_map/reputation_levels");
    Testing::Player::Tap(*Scenes::FindComponents(TypeId<Diary::DiaryReputationLevelsNotificationRootUIComponent>())
                              .front()
                              .As<ObjectComponent>()
                              ->Owner()
                              .FindChild("View/Dialog/Close"));
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None);

    // A drag across the ground moves the map with the finger, and it glides on after the release.
    const Vector3 before = Target();
    Testing::Player::Press(Vector2{1400, 300});
    Testing::Player::Move(Vector2{1000, 400}, 8);
    const Vector3 dragged = Target();
    EXPECT_GT(dragged.x, before.x + 2) << "dragging the map to the left shows what lies to the right";
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_EQ(Drag()->DragState(), ControllerState::Inertia);
    StepSeconds(1);
    EXPECT_EQ(Drag()->DragState(), ControllerState::None);
    EXPECT_GE(Target().x, dragged.x);
    const Rect bounds = MapCamera()->TerrainBoundRect;
    EXPECT_LE(Target().x, bounds.X + bounds.Width);

    // A drag that starts on a node pans nothing and opens nothing.
    const Handle<GlobalMapNodeUIComponent> camp = Node("lantern_camp");
    const Vector2 campOnScreen = OnScreen(camp->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0});
    Testing::Player::Press(campOnScreen);
    Testing::Player::Move(campOnScreen + Vector2{-400, 0}, 4);
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);

    // A tap on the camp selects it, brings the camera to it and opens its panel. The focus eases out: the target slows
    // in every frame and never turns back, and the camera that follows it moves in every frame until it is nearly
    // there, with no frame that jumps a large share of the way.
    const Testing::SentAnalytics sent;
    Testing::Player::Tap(campOnScreen);
    EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, camp->SpawnPointId());
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo);
    EXPECT_EQ(MapCamera()->CameraState, GlobalMapCameraControlType::Focus);
    const Vector3 destination = camp->Owner().GetTransform().Position();
    const auto flat = [](const Vector3& a, const Vector3& b) { return Distance(Vector2{a.x, a.z}, Vector2{b.x, b.z}); };
    const Transform& view = MapCamera()->Camera->GetTransform();
    const float way = flat(Target(), destination);
    ASSERT_GT(way, 1) << "the camp is where the map already looks";
    float targetStep = std::numeric_limits<float>::max();
    float viewStepMost = 0;
    Vector3 target = Target();
    Vector3 seen = view.Position();
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        const float step = flat(Target(), target);
        EXPECT_LE(flat(Target(), destination), flat(target, destination) + 1e-4f)
            << "the focus turns back " << frame << " frames in";
        EXPECT_LE(step, targetStep + 1e-3f * way) << "the focus speeds up " << frame << " frames in";
        const float viewStep = flat(view.Position(), seen);
        const bool nearlyThere = flat(Target(), destination) < 0.02f * way && viewStep < 0.02f * way;
        if (!nearlyThere) {
            EXPECT_GT(viewStep, 0) << "the camera stands still " << frame << " frames into the focus";
        }
        viewStepMost = Max(viewStepMost, viewStep);
        targetStep = step > 0 ? step : targetStep;
        target = Target();
        seen = view.Position();
    }
    EXPECT_LT(viewStepMost, 0.15f * way) << "the camera jumps " << viewStepMost << " of the focus's " << way
                                         << " in a frame";
    EXPECT_EQ(MapCamera()->CameraState, GlobalMapCameraControlType::Move);
    EXPECT_NEAR(Target().x, camp->Owner().GetTransform().Position().x, 0.01f);
    EXPECT_NEAR(Target().z, camp->Owner().GetTransform().Position().z, 0.01f);
    Testing::Picture::Take("client/global_map/camp_selected");
    EXPECT_EQ(sent.Of("orvane_location_info", "location_info_selected").size(), 1U)
        << "the tap on the camp is not reported once";

    // A stored state replaced by one without the nodes gets their entries again, the empty ones, and a tap still
    // opens a node's panel, which reads its entry.
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    Store()->Dispatch(InitializeState::Of<State::GlobalMapState>());
    StepFrames(2);
    EXPECT_EQ(Store()->Get<State::GlobalMapState>()->NodeStates.Count(), Nodes()->Nodes.Count());
    Testing::Player::Tap(OnScreen(camp->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0}));
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo);
}

// A node that the player's reputation has revealed: still locked and under its fog, which lifts; a tap on its lock, the
// mark that asks to be tapped, unlocks it, and a moment later its panel opens.
TEST_F(GlobalMapRoad, ANodeRevealedByReputationComesOutOfItsFogAndATapUnlocksAndOpensIt) {
    OpenTheMap();
    const Handle<GlobalMapNodeUIComponent> crypt = Node("ember_crypt");
    ASSERT_TRUE(crypt);
    const Core::GlobalMapNodeId id = crypt->SpawnPointId();
    Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = id});
    StepSeconds(0.6);
    Store()->Dispatch(State::NodeInitEvent{.NodeId = id, .IsLocked = true, .IsEnabled = true});
    StepFrames(2);
    Testing::Picture::Take("client/global_map/crypt_revealed");
    const auto nodeState = [&] { return Store()->Get<State::GlobalMapState>()->NodeStates.At(id); };
    StepSeconds(0.9);
    EXPECT_FALSE(nodeState().IsFogDisabled) << "the fog opens first";
    StepSeconds(1.3);
    EXPECT_TRUE(nodeState().IsFogDisabled) << "and then lifts over its nodes";

    // Its lock opens at a tap, and so it looks open: not the shut lock of a place that does not open yet.
    const auto shown = [&](std::string_view mark) { return crypt->Owner().FindChild(mark)->IsActiveInHierarchy(); };
    const auto glyph = [&](std::string_view mark) {
        return crypt->Owner().FindChild(mark)->GetComponent<Canvas::Image>()->GetSprite();
    };
    EXPECT_TRUE(shown("View/Pointer/Ready"));
    EXPECT_FALSE(shown("View/Pointer/Lock"));
    EXPECT_NE(glyph("View/Pointer/Ready/Glyph"), glyph("View/Pointer/Lock/Glyph"))
        << "the lock that a tap opens wears the shut lock's glyph";

    const Canvas::RectTransform& lock = *Canvas::RectTransform::Of(*crypt->Owner().FindChild("View/Pointer"));
    Testing::Player::Tap(lock.LocalToScreen(lock.LocalRect().Center()));
    EXPECT_FALSE(nodeState().IsLocked) << "a tap on the lock is lost";
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);
    StepSeconds(1.6);
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo);
    EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, id);
    Testing::Picture::Take("client/global_map/crypt_unlocked");
}

// Each bank of fog lies over its own nodes only: a node under another bank's clouds would stay hidden, revealed and
// out of its own fog, until that other bank lifted too.
TEST_F(GlobalMapRoad, EachFogsCloudsLeaveEveryOtherNodeInSight) {
    OpenTheMap();
    // Only the crypt's unlocking reveals the tower, and the north has lifted by then.
    const std::pair<std::string_view, std::string_view> seenOnlyOnceLifted[] = {{"old_watchtower", "North"}};
    const Render::Camera& camera = *MapCamera()->Camera;
    for (const auto& found : Scenes::FindComponents(TypeId<FogController>())) {
        const Handle<FogController> fog = found.As<FogController>();
        const Handle<SceneObject> clouds = fog->Owner().FindChild("Clouds");
        ASSERT_TRUE(clouds) << fog->Owner().Name();
        for (const Handle<Render::MeshRenderer>& cloud : clouds->GetComponentsInChildren<Render::MeshRenderer>()) {
            // The cloud's outline on the screen, taken as the ellipse inside the outline of its box.
            const Bounds box = cloud->WorldBounds();
            Vector2 low{std::numeric_limits<float>::max()};
            Vector2 high{std::numeric_limits<float>::lowest()};
            for (const float x : {box.Min().x, box.Max().x}) {
                for (const float y : {box.Min().y, box.Max().y}) {
                    for (const float z : {box.Min().z, box.Max().z}) {
                        const Vector3 corner = camera.WorldToScreen({x, y, z});
                        low = glm::min(low, Vector2{corner.x, corner.y});
                        high = glm::max(high, Vector2{corner.x, corner.y});
                    }
                }
            }
            const Vector2 centre = (low + high) * 0.5f;
            const Vector2 half = (high - low) * 0.5f;
            for (const auto& [id, node] : Nodes()->Nodes) {
                if (std::ranges::find(fog->NodeIds(), id) != fog->NodeIds().end() ||
                    std::ranges::find(seenOnlyOnceLifted, std::pair<std::string_view, std::string_view>(
                                                              node->Owner().Name(), fog->Owner().Name())) !=
                        std::end(seenOnlyOnceLifted)) {
                    continue;
                }
                const Vector2 offset =
                    (OnScreen(node->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0}) - centre) / half;
                EXPECT_GT(glm::dot(offset, offset), 1.0f)
                    << node->Owner().Name() << " lies under a cloud of the " << fog->Owner().Name() << " fog";
            }
        }
    }
}

// The fogs of the map, held shut as the map opened, before any began to lift, each with its clouds made to stop the
// rays of a look for as long as the test runs.
struct HeldFog {
    Handle<FogController> Fog;
    std::vector<Handle<Render::MeshCollider>> Clouds;
};

std::vector<HeldFog> HoldTheFogsShut() {
    std::vector<HeldFog> fogs;
    for (const auto& found : Scenes::FindComponents(TypeId<FogController>())) {
        HeldFog& held = fogs.emplace_back(HeldFog{.Fog = found.As<FogController>()});
        held.Fog->SetEnabled(false);
        const Handle<SceneObject> clouds = held.Fog->Owner().FindChild("Clouds");
        EXPECT_TRUE(clouds && clouds->IsActiveInHierarchy()) << held.Fog->Owner().Name() << " has opened";
        EXPECT_EQ(clouds->GetTransform().LocalScale(), Vector3(1)) << held.Fog->Owner().Name() << " has begun to open";
        for (const auto& cloud : held.Fog->Owner().GetComponentsInChildren<Render::MeshRenderer>()) {
            held.Clouds.push_back(cloud->Owner().AddComponent<Render::MeshCollider>());
        }
    }
    EXPECT_FALSE(fogs.empty()) << "the map has no fog";
    return fogs;
}

void LetTheFogsGo(const std::vector<HeldFog>& fogs) {
    for (const HeldFog& held : fogs) {
        for (const Handle<Render::MeshCollider>& collider : held.Clouds) {
            collider->DestroyComponentNow();
        }
    }
}

// The points of what a node draws, its pictures, marks and words, that the camera sees on the screen past `clouds`:
// the middle, the middles of the edges and the corners of each box, a little inside it.
std::vector<std::string> SeenPast(const GlobalMapNodeUIComponent& node,
                                  std::span<const Handle<Render::MeshCollider>> clouds) {
    const Vector3 eye = GlobalMapRoad::MapCamera()->Camera->GetTransform().Position();
    const Rect screen = Rect::FromCorners({0, 0}, Vector2(Render::Screen::Size()));
    std::vector<std::string> seen;
    for (const Handle<Canvas::Graphic>& shown : node.Owner().GetComponentsInChildren<Canvas::Graphic>()) {
        const auto text = shown.As<Canvas::Text>();
        if (shown->GetColor().a <= 0 || (text && text->GetText().empty())) {
            continue;
        }
        const auto corners = shown->GetRect().WorldCorners();
        for (const float across : {0.04f, 0.5f, 0.96f}) {
            for (const float up : {0.04f, 0.5f, 0.96f}) {
                const Vector3 point = corners[0] + (corners[3] - corners[0]) * across + (corners[1] - corners[0]) * up;
                const Vector2 spot = GlobalMapRoad::OnScreen(point);
                if (!screen.Contains(spot)) {
                    continue;
                }
                const Vector3 way = point - eye;
                const Render::Ray ray{eye, Normalize(way)};
                const bool hidden = std::ranges::any_of(clouds, [&](const Handle<Render::MeshCollider>& cloud) {
                    return cloud->Intersect(ray, Length(way) - 0.05f).has_value();
                });
                if (!hidden) {
                    seen.push_back(fmt::format("{0} at {1:.0f},{2:.0f}", shown->Owner().Name(), spot.x, spot.y));
                }
            }
        }
    }
    return seen;
}

// Where the camera may stand: a grid over the area it keeps to, its edges and corners included.
std::vector<Vector3> CameraPlaces(int columns, int rows) {
    const Rect area = GlobalMapRoad::MapCamera()->TerrainBoundRect;
    const float height = GlobalMapRoad::Target().y;
    std::vector<Vector3> places;
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            const Vector2 share{static_cast<float>(column) / static_cast<float>(columns),
                                static_cast<float>(row) / static_cast<float>(rows)};
            const Vector2 place = area.Min() + area.Size() * share;
            places.emplace_back(place.x, height, place.y);
        }
    }
    return places;
}

// Steps a lifting fog on until its clouds are gone, or for so many looks, and each few frames looks from every place at
// either width.
void LookWhileItLifts(const SceneObject& clouds, int looks, int framesALook, std::span<const Vector3> places,
                      const std::function<void(int width, const Vector3& place)>& look) {
    for (int moment = 0; moment < looks && clouds.IsActiveInHierarchy(); ++moment) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            GlobalMapRoad::StepFrames(framesALook);
            for (const Vector3& place : places) {
                GlobalMapRoad::MapCamera()->CameraTargetTransform->SetPosition(place);
                look(width, place);
            }
        }
    }
}

// Under a fog that has not lifted a node is not to be seen: every picture, mark and word that it draws, its lock, its
// renown, its name and its rank flags, lies behind that fog's clouds, at either width and wherever in its area the
// camera stands.
TEST_F(GlobalMapRoad, AClosedFogHidesEachOfItsNodesWhole) {
    OpenTheMap();
    const std::vector<HeldFog> fogs = HoldTheFogsShut();
    const Vector3 start = Target();
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        for (const Vector3& place : CameraPlaces(8, 6)) {
            MapCamera()->CameraTargetTransform->SetPosition(place);
            for (const HeldFog& held : fogs) {
                for (const Core::GlobalMapNodeId id : held.Fog->NodeIds()) {
                    const Handle<GlobalMapNodeUIComponent>* node = Nodes()->Nodes.Find(id);
                    ASSERT_TRUE(node) << held.Fog->Owner().Name() << " lies over a node that the map has not";
                    EXPECT_THAT(SeenPast(**node, held.Clouds), testing::IsEmpty())
                        << (*node)->Owner().Name() << " shows out of the " << held.Fog->Owner().Name() << " fog at "
                        << width << " with the camera over " << place.x << "," << place.z;
                }
            }
        }
        MapCamera()->CameraTargetTransform->SetPosition(start);
        StepFrames(2);
        Testing::Picture::Take(fmt::format("client/global_map/fogs_closed_{0}", width));
    }
    LetTheFogsGo(fogs);
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// A fog lifts where it lies: its clouds thin and rise over its own nodes, and on their way they pass over no node that
// is in sight, at either width and wherever the camera stands. The fogs lift in the order the land opens: the north as
// the map first opens, the west once the crypt's road reveals the tower, the far east with the raid. Each fog is looked
// at in a test of its own, the fogs before it lifted unlooked at.
void LiftLookingAt(GlobalMapRoad& road, std::string_view lifted) {
    road.OpenTheMap();
    const std::vector<HeldFog> held = HoldTheFogsShut();
    std::vector<HeldFog> fogs;
    for (const std::string_view name : {"North", "West", "East"}) {
        const auto found = std::ranges::find(held, name, [](const HeldFog& fog) { return fog.Fog->Owner().Name(); });
        ASSERT_NE(found, held.end()) << "the map has no " << name << " fog";
        fogs.push_back(*found);
    }
    ASSERT_EQ(fogs.size(), held.size()) << "the map has a fog that this road does not lift";
    const std::vector<Vector3> places = CameraPlaces(3, 2);
    for (std::size_t lifting = 0; lifting < fogs.size(); ++lifting) {
        const HeldFog& fog = fogs[lifting];
        const Handle<Animation::Animator> animator = fog.Fog->Owner().GetComponent<Animation::Animator>();
        const Handle<SceneObject> clouds = fog.Fog->Owner().FindChild("Clouds");
        if (fog.Fog->Owner().Name() != lifted) {
            // A fog before the one looked at opens at ten times its pace, unlooked at.
            animator->SetSpeed(10);
            animator->SetTrigger(Animation::NameId("IsOpen"));
            for (int frame = 0; frame < 600 && clouds->IsActiveInHierarchy(); ++frame) {
                GlobalMapRoad::StepFrames(1);
            }
            ASSERT_FALSE(clouds->IsActiveInHierarchy()) << "the " << fog.Fog->Owner().Name() << " fog does not lift";
            animator->SetSpeed(1);
            continue;
        }
        // In sight are the nodes under no fog that is still shut.
        std::vector<Handle<GlobalMapNodeUIComponent>> inSight;
        for (const auto& [id, node] : GlobalMapRoad::Nodes()->Nodes) {
            const auto covers = [&](const HeldFog& shut) {
                return std::ranges::find(shut.Fog->NodeIds(), id) != shut.Fog->NodeIds().end();
            };
            if (std::ranges::none_of(std::span(fogs).subspan(lifting), covers)) {
                inSight.push_back(node);
            }
        }
        // The opening is played at three times its pace: its clouds take the same way, looked at every ninth frame.
        animator->SetSpeed(3);
        animator->SetTrigger(Animation::NameId("IsOpen"));
        LookWhileItLifts(*clouds, 30, 3, places, [&](int width, const Vector3& place) {
            for (const Handle<GlobalMapNodeUIComponent>& node : inSight) {
                std::vector<std::string> hidden = SeenPast(*node, {});
                std::erase_if(hidden, [past = SeenPast(*node, fog.Clouds)](const std::string& point) {
                    return std::ranges::find(past, point) != past.end();
                });
                EXPECT_THAT(hidden, testing::IsEmpty())
                    << "the " << fog.Fog->Owner().Name() << " fog passes over " << node->Owner().Name()
                    << " as it lifts, at " << clouds->GetTransform().LocalScale().x << " of its size, at " << width
                    << " with the camera over " << place.x << "," << place.z;
            }
        });
        EXPECT_FALSE(clouds->IsActiveInHierarchy()) << "the " << fog.Fog->Owner().Name() << " fog does not lift";
        animator->SetSpeed(1);
        break;
    }
    LetTheFogsGo(held);
    Render::Screen::SetSize(1920, 1080);
    GlobalMapRoad::StepFrames(2);
}

TEST_F(GlobalMapRoad, TheNorthsLiftingFogPassesOverNoNodeInSight) {
    LiftLookingAt(*this, "North");
}

TEST_F(GlobalMapRoad, TheWestsLiftingFogPassesOverNoNodeInSight) {
    LiftLookingAt(*this, "West");
}

TEST_F(GlobalMapRoad, TheEastsLiftingFogPassesOverNoNodeInSight) {
    LiftLookingAt(*this, "East");
}

// The reputation that reveals the raid's crypt lifts the far east's fog. The crypt's rank flags, below its name, are
// the first of it that the rising clouds leave: they come only as the fog has gone and the place is out, not before the
// rest of it, at either width and wherever the camera looks at it from.
TEST_F(GlobalMapRoad, ARankComesOutOnlyAsItsNodesFogHasGone) {
    OpenTheMap();
    const Handle<GlobalMapNodeUIComponent> crypt = Node("ember_crypt");
    ASSERT_TRUE(crypt);
    const Core::GlobalMapNodeId id = crypt->SpawnPointId();
    const auto nodeState = [&] { return Store()->Get<State::GlobalMapState>()->NodeStates.At(id); };
    ASSERT_NE(nodeState().Rank, 0) << "the crypt has no rank to show";
    const std::vector<HeldFog> held = HoldTheFogsShut();
    const auto east = std::ranges::find(held, "East", [](const HeldFog& fog) { return fog.Fog->Owner().Name(); });
    ASSERT_NE(east, held.end());
    for (const HeldFog& fog : held) {
        fog.Fog->SetEnabled(true);
    }
    const auto rankSeen = [&](std::span<const Handle<Render::MeshCollider>> clouds) {
        std::vector<std::string> seen = SeenPast(*crypt, clouds);
        std::erase_if(
            seen, [](const std::string& point) { return !point.starts_with("Rank ") && !point.starts_with("Star "); });
        return seen;
    };
    std::vector<Vector3> places = CameraPlaces(3, 2);
    places.push_back(crypt->Owner().GetTransform().Position());

    // As the reputation gate does on the map's opening: revealed, locked and under its fog, at its own rank.
    Store()->Dispatch(
        State::NodeInitEvent{.NodeId = id, .StartRank = nodeState().Rank, .IsLocked = true, .IsEnabled = true});
    const Handle<SceneObject> clouds = east->Fog->Owner().FindChild("Clouds");
    LookWhileItLifts(*clouds, 60, 1, places, [&](int width, const Vector3& place) {
        EXPECT_THAT(rankSeen(east->Clouds), testing::IsEmpty())
            << "the crypt's rank shows out of its fog at " << clouds->GetTransform().LocalScale().x
            << " of the clouds' size, at " << width << " with the camera over " << place.x << "," << place.z;
    });
    EXPECT_FALSE(clouds->IsActiveInHierarchy()) << "the far east's fog does not lift";
    StepFrames(2);
    EXPECT_TRUE(nodeState().IsFogDisabled) << "the fog has gone and the crypt is still under it";
    MapCamera()->CameraTargetTransform->SetPosition(places.back());
    StepFrames(2);
    EXPECT_THAT(rankSeen({}), testing::Not(testing::IsEmpty())) << "the crypt's rank does not show once it is out";
    LetTheFogsGo(held);
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// A node stands on the land with its name and its rank flags above the ground: the land's low rises, which the flags
// below the name lean into, hide no part of either, for any node at a rank, at either width.
TEST_F(GlobalMapRoad, ANodesNameAndRankStandClearOfTheLand) {
    OpenTheMap();
    std::vector<Handle<Render::MeshCollider>> land;
    for (const Handle<Component>& drawn : Scenes::FindComponents(TypeId<Render::MeshRenderer>())) {
        bool isCloud = false;
        for (Handle<SceneObject> above = drawn->Owner().Parent(); above && !isCloud; above = above->Parent()) {
            isCloud = above->GetComponent<FogController>().IsSet();
        }
        if (!isCloud && !drawn->Owner().GetComponent<Render::Collider>()) {
            land.push_back(drawn->Owner().AddComponent<Render::MeshCollider>());
        }
    }
    // Every node out of its fog and at a rank, as a player comes to see each of them.
    for (const auto& [id, node] : Nodes()->Nodes) {
        Store()->Dispatch(State::NodeInitEvent{.NodeId = id, .StartRank = 3, .IsEnabled = true, .IsFogDisabled = true});
    }
    const auto nearTheGround = [](std::vector<std::string> points) {
        std::erase_if(points, [](const std::string& point) {
            return !point.starts_with("Rank ") && !point.starts_with("Star ") && !point.starts_with("Text ");
        });
        return points;
    };
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const auto& [id, node] : Nodes()->Nodes) {
            MapCamera()->CameraTargetTransform->SetPosition(node->Owner().GetTransform().Position());
            StepFrames(2);
            std::vector<std::string> hidden = nearTheGround(SeenPast(*node, {}));
            ASSERT_FALSE(hidden.empty()) << node->Owner().Name() << " shows no name or rank";
            std::erase_if(hidden, [past = SeenPast(*node, land)](const std::string& point) {
                return std::ranges::find(past, point) != past.end();
            });
            EXPECT_THAT(hidden, testing::IsEmpty())
                << "the land hides some of " << node->Owner().Name() << " at " << width;
        }
    }
    for (const Handle<Render::MeshCollider>& collider : land) {
        collider->DestroyComponentNow();
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// Dragged as far as it goes towards each corner of its area, at either width, the map keeps a node on the screen, clear
// of the hub along its edges: the corners of the area lie beyond the last nodes.
TEST_F(GlobalMapRoad, DraggedIntoEachCornerTheMapKeepsANodeOnTheScreen) {
    OpenTheMap();
    const auto nodesOnTheScreen = [] {
        int count = 0;
        for (const auto& [id, node] : Nodes()->Nodes) {
            const Vector3 seen = MapCamera()->Camera->WorldToViewport(node->Owner().GetTransform().Position());
            count += seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.1f && seen.y < 0.9f ? 1 : 0;
        }
        return count;
    };
    // A drag starts on the ground, where a press reaches no node and no part of the hub.
    const auto onTheGround = [](const Vector2& point) {
        std::vector<Handle<SceneObject>> hits;
        Canvas::Pointers::Raycast(point, hits);
        return std::ranges::all_of(
            hits, [](const Handle<SceneObject>& hit) { return !hit || hit->Layer() == GlobalMapGroundLayer; });
    };
    const Vector3 start = Target();
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        const Vector2 middle{static_cast<float>(width) * 0.5f, 540};
        for (const Vector2& corner : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
            // The finger moves against the way the map is to go, in the lower half of the screen, where it finds the
            // ground under it even with the camera over the north of the land.
            const Vector2 finger = -corner * Vector2{500, 240};
            float farthest = 0;
            for (int drag = 0; drag < 8; ++drag) {
                Vector2 from{middle.x - finger.x * 0.5f, finger.y < 0 ? 520.0f : 280.0f};
                for (int tries = 0; tries < 6 && !onTheGround(from); ++tries) {
                    from += Vector2{37, 23};
                }
                ASSERT_TRUE(onTheGround(from)) << "no ground to drag from at " << width;
                Testing::Player::Press(from);
                Testing::Player::Move(from + finger, 8);
                Testing::Player::Release();
                StepSeconds(1);
                farthest =
                    std::max(farthest, glm::distance(Vector2(start.x, start.z), Vector2(Target().x, Target().z)));
            }
            EXPECT_GT(farthest, 10) << "the drags towards " << corner.x << "," << corner.y << " did not move the map";
            EXPECT_GE(nodesOnTheScreen(), 1) << "no node shows towards " << corner.x << "," << corner.y << " at "
                                             << width << ", the camera over " << Target().x << "," << Target().z;
            if (corner == Vector2{1, 1}) {
                Testing::Picture::Take(fmt::format("client/global_map/dragged_north_east_{0}", width));
            }
        }
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// The buttons and boxes of the hub and the chat's open button stand over the land, where a drag of the map brings the
// nodes at the screen's edges. Wherever in its area the camera stands, at either width, each of them that a node's
// picture, name or rank lies under shows the node through it; a tap on the button itself still reaches the button,
// and a tap on the node beside it reaches the node.
TEST_F(GlobalMapRoad, TheHubsButtonsShowTheNodesThatADragBringsUnderThem) {
    OpenTheMap();
    const SceneObject& hub = Scenes::FindComponent<GlobalMapRootUIComponent>()->Owner();
    const Handle<Chat::ChatRootUIComponent> chat = Scenes::FindComponent<Chat::ChatRootUIComponent>();
    ASSERT_TRUE(chat) << "the map has no chat";
    const Handle<MatchMaking::FastPartySearchRootUIComponent> quickGroup =
        Scenes::FindComponent<MatchMaking::FastPartySearchRootUIComponent>();
    ASSERT_TRUE(quickGroup) << "the map has no quick group";
    // The buttons, each where a tap takes it.
    std::vector<Handle<SceneObject>> buttons{chat->Owner().FindChild("View/Open"),
                                             quickGroup->Owner().FindChild("View/Search")};
    for (const char* path :
         {"Toggler/Top/Keys", "Toggler/Top/Download", "Toggler/Top/Lootboxes/Toggle/Button",
          "Toggler/Top/SpecialOffer/View/Button", "Toggler/Top/Shop", "Toggler/BattlePass/Toggle/Button"}) {
        buttons.push_back(hub.FindChild(path));
        ASSERT_TRUE(buttons.back()) << "the hub has no " << path;
    }
    for (const char* row : {"Toggler/Top/Currencies", "Toggler/Reputations"}) {
        for (const Ref<SceneObject>& plate : hub.FindChild(row)->Children()) {
            buttons.emplace_back(&*plate);
        }
    }
    const auto nodeParts = [] {
        std::vector<std::pair<Handle<GlobalMapNodeUIComponent>, Handle<SceneObject>>> parts;
        for (const auto& [id, node] : Nodes()->Nodes) {
            for (const char* path : {"View/Button", "View/Name", "View/Rank"}) {
                const Handle<SceneObject> shown = node->Owner().FindChild(path);
                if (shown && shown->IsActiveInHierarchy()) {
                    parts.emplace_back(node, shown);
                }
            }
        }
        return parts;
    };
    const auto onAny = [&](const Vector2& point) {
        return std::ranges::any_of(buttons, [&](const Handle<SceneObject>& button) {
            return button->IsActiveInHierarchy() && Testing::Player::ScreenRectOf(*button).Contains(point);
        });
    };
    const Vector3 start = Target();
    std::vector<std::string> seenThrough;
    std::optional<Vector3> chatOverANode;
    int besideTaps = 0;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        for (const Vector3& place : CameraPlaces(8, 6)) {
            MapCamera()->CameraTargetTransform->SetPosition(place);
            StepSeconds(0.3f);
            const auto parts = nodeParts();
            for (const Handle<SceneObject>& button : buttons) {
                if (!button->IsActiveInHierarchy()) {
                    continue;
                }
                const Rect buttonBox = Testing::Player::ScreenRectOf(*button);
                for (const auto& [node, part] : parts) {
                    const Rect box = Testing::Player::ScreenRectOf(*part);
                    if (!box.Overlaps(buttonBox)) {
                        continue;
                    }
                    const std::string where =
                        fmt::format("{}'s {} under {} at {} with the camera over {:.0f},{:.0f}", node->Owner().Name(),
                                    part->Name(), button->Path(), width, place.x, place.z);
                    const Canvas::CanvasGroup::Total seen = Canvas::CanvasGroup::TotalAt(button.Get());
                    if (seen.Alpha >= 1) {
                        ADD_FAILURE() << where << ": the button is whole";
                        continue;
                    }
                    seenThrough.push_back(button->Name());
                    if (button == buttons.front() && part->Name() == "Name") {
                        chatOverANode = place;
                    }
                    const Handle<SceneObject> hit = Canvas::Pointers::FrontmostAt(box.Intersection(buttonBox).Center());
                    EXPECT_TRUE(hit && hit->Path().starts_with(button->Path())) << where << ": a tap misses the button";
                    if (part->Name() != "Button") {
                        continue;
                    }
                    // Beside the button, on the rest of the node's disc, which takes the node's taps.
                    const Rect screen{0, 0, static_cast<float>(width), 1080};
                    for (const Vector2& beside : {Vector2{(box.Min().x + buttonBox.Min().x) / 2, box.Center().y},
                                                  Vector2{(box.Max().x + buttonBox.Max().x) / 2, box.Center().y},
                                                  Vector2{box.Center().x, (box.Min().y + buttonBox.Min().y) / 2},
                                                  Vector2{box.Center().x, (box.Max().y + buttonBox.Max().y) / 2}}) {
                        const Vector2 fromCentre = (beside - box.Center()) / (box.Size() / 2.0f);
                        if (glm::length(fromCentre) > 0.8f || !screen.Contains(beside) || buttonBox.Contains(beside) ||
                            onAny(beside)) {
                            continue;
                        }
                        ++besideTaps;
                        const Handle<SceneObject> besideHit = Canvas::Pointers::FrontmostAt(beside);
                        EXPECT_TRUE(besideHit && besideHit->Path().starts_with(node->Owner().Path()))
                            << where << ": a tap beside it, at " << beside.x << "," << beside.y << ", reaches "
                            << (besideHit ? besideHit->Path() : std::string("nothing"));
                    }
                }
            }
        }
        if (width == 2400) {
            ASSERT_TRUE(chatOverANode) << "no place of the camera brings a node's name under the chat's button";
            MapCamera()->CameraTargetTransform->SetPosition(*chatOverANode);
            StepSeconds(0.3f);
            Testing::Picture::Take("client/global_map/chat_over_a_node_2400");
            Testing::Player::Tap(*buttons.front());
            StepFrames(3);
            EXPECT_TRUE(chat->Owner().FindChild("View/Expanded")->IsActiveInHierarchy())
                << "a tap on the see-through chat button opens no chat";
            Testing::Player::Tap(*buttons.front());
            StepFrames(3);
            EXPECT_FALSE(chat->Owner().FindChild("View/Expanded")->IsActiveInHierarchy());
        }
        MapCamera()->CameraTargetTransform->SetPosition(start);
        StepFrames(2);
    }
    for (const char* name : {"Open", "Keys", "Currency", "Reputation"}) {
        EXPECT_THAT(seenThrough, testing::Contains(name)) << "no place brings a node under " << name;
    }
    EXPECT_GT(besideTaps, 0) << "no node's disc reaches out from under a button";
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// The flock flies high over the land, so that the camera sees it over one node or another as it moves: a duck that
// flies between the camera and a node's picture passes under the picture, which stays whole, and shows over the land.
TEST_F(GlobalMapRoad, TheDucksPassUnderTheNodes) {
    OpenTheMap();
    for (const auto& found : Scenes::FindComponents(TypeId<Common::GlobalMapDucksController>())) {
        found->SetEnabled(false);
    }
    std::vector<Handle<SceneObject>> ducks;
    for (const auto& found : Scenes::FindComponents(TypeId<Common::GlobalMapDuckController>())) {
        found->SetEnabled(false);
        found->Owner().SetActive(false);
        ducks.push_back(&found->Owner());
    }
    ASSERT_GE(ducks.size(), 2U) << "the flock is not on the map";
    const Render::Camera& camera = *MapCamera()->Camera;
    // A duck held where it flies, over a point of the screen.
    const auto flyOver = [&](const Handle<SceneObject>& duck, const Vector2& point) {
        const Render::Ray ray = camera.ScreenRay(point);
        const float height = 9;
        duck->GetTransform().SetPosition(ray.PointAt((height - ray.Origin.y) / ray.Direction.y));
        duck->SetActive(true);
    };
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        const Rect picture = Testing::Player::ScreenRectOf(*Node("lantern_camp")->Owner().FindChild("View/Button"));
        const Rect inner =
            Rect::FromCorners(picture.Center() - picture.Size() * 0.25f, picture.Center() + picture.Size() * 0.25f);
        const Rect ground = Rect::FromCorners(inner.Min() + Vector2{0, -260}, inner.Max() + Vector2{0, -260});
        const Testing::Picture without = Testing::Picture::Take();
        flyOver(ducks[0], inner.Center());
        flyOver(ducks[1], ground.Center());
        StepFrames(2);
        const Testing::Picture with =
            Testing::Picture::Take(fmt::format("client/global_map/ducks_over_the_camp_{0}", width));
        EXPECT_GT(with.CountDifferences(without, ground), 20) << "the duck over the land is not seen at " << width;
        EXPECT_EQ(with.CountDifferences(without, inner), 0) << "the duck hides part of the camp's picture at " << width;
        ducks[0]->SetActive(false);
        ducks[1]->SetActive(false);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
}

// A node that a quest leads to shows the quest's sign on top of its disc, where it reads as the node's own: the sign
// touches the disc's ring, on every node of the map. A locked one shows it over its lock instead: the sign stands whole
// above the lock, or the ready-to-unlock lock, and neither hides the other.
TEST_F(GlobalMapRoad, AQuestsSignStandsOnItsNodeAndClearOfItsLock) {
    OpenTheMap();
    int seen = 0;
    for (const auto& [id, node] : Nodes()->Nodes) {
        const Handle<SceneObject> sign = node->Owner().FindChild("View/QuestMark/Sign");
        ASSERT_TRUE(sign) << node->Owner().Name() << " has no quest sign";
        const Handle<SceneObject> mark = node->Owner().FindChild("View/QuestMark");
        const Handle<SceneObject> ring = node->Owner().FindChild("View/Button/Icon/Preview/Ring");
        ASSERT_TRUE(ring) << node->Owner().Name() << " has no ring";
        const std::array locks{node->Owner().FindChild("View/Pointer/Lock"),
                               node->Owner().FindChild("View/Pointer/Ready")};
        ASSERT_TRUE(locks[0] && locks[1]) << node->Owner().Name() << " has no lock";
        const bool wasShown = mark->IsActiveSelf();
        const std::array wasLocked{locks[0]->IsActiveSelf(), locks[1]->IsActiveSelf()};
        const auto show = [&](const Handle<SceneObject>& lock) {
            mark->SetActive(true);
            for (const Handle<SceneObject>& each : locks) {
                each->SetActive(each == lock);
            }
            StepFrame();
        };

        show(Handle<SceneObject>());
        const Rect signBox = Canvas::ShownBoxOnScreen(std::array{sign});
        const Rect ringBox = Canvas::ShownBoxOnScreen(std::array{ring});
        if (signBox.Height > 0 && ringBox.Height > 0) {
            ++seen;
            const float gap = signBox.Y - (ringBox.Y + ringBox.Height);
            EXPECT_LT(gap, 4.0f) << "the quest's sign floats " << gap << " px above " << node->Owner().Name();
            EXPECT_GT(gap, -signBox.Height / 2) << "the quest's sign sinks into " << node->Owner().Name();
            EXPECT_TRUE(signBox.X > ringBox.X && signBox.X + signBox.Width < ringBox.X + ringBox.Width)
                << "the quest's sign stands beside " << node->Owner().Name();
        }
        if (node->Owner().Name() == "sunken_keep") {
            Testing::Picture::Take("client/global_map/quest_sign_on_a_node");
        }
        for (const Handle<SceneObject>& lock : locks) {
            show(lock);
            const Rect overLock = Canvas::ShownBoxOnScreen(std::array{sign});
            const Rect lockBox = Canvas::ShownBoxOnScreen(std::array{lock});
            if (overLock.Height > 0 && lockBox.Height > 0) {
                ++seen;
                EXPECT_FALSE(overLock.Overlaps(lockBox))
                    << "the quest's sign over " << node->Owner().Name() << " lies "
                    << lockBox.Y + lockBox.Height - overLock.Y << " px behind " << lock->Name();
            }
            if (node->Owner().Name() == "sunken_keep") {
                Testing::Picture::Take(fmt::format("client/global_map/quest_sign_over_a_{0}", lock->Name()));
            }
        }
        for (std::size_t index = 0; index < locks.size(); ++index) {
            locks[index]->SetActive(wasLocked[index]);
        }
        mark->SetActive(wasShown);
    }
    StepFrame();
    EXPECT_GT(seen, 0) << "no node's sign, disc and lock were seen";
}

// The way that a locked node's notice offers leads to the diary that earns the missing reputation, the furthest one of
// the fractions asked for, and asks the player to follow it instead of the diary followed before.
TEST_F(GlobalMapRoad, TheLockedNodesNoticeLeadsToTheDiaryThatEarnsItsReputation) {
    OpenTheMap();
    const Handle<GlobalMapNodesRootUIComponent> root = Scenes::FindComponent<GlobalMapNodesRootUIComponent>();
    ASSERT_TRUE(root);
    const auto fraction = [](std::string_view name) { return Core::IdOf<Core::FractionId>(name); };
    const auto diary = [](std::string_view name) { return Core::IdOf<Core::DiaryId>(name); };
    Store()->Dispatch(State::DiaryProgressCreatedEvent{.DiaryId = diary("wardens_diary")},
                      State::DiaryProgressCreatedEvent{.DiaryId = diary("lantern_folk_diary")},
                      State::DiaryStageIndexChangedEvent{.DiaryId = diary("wardens_diary"), .StageIndexDelta = 1},
                      State::DiaryTrackingIdChangedEvent{.DiaryId = diary("lantern_folk_diary")});
    StepFrames(2);

    root->OnApplyClick({fraction("lantern_folk"), fraction("wardens")});
    StepFrames(10);
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Diary);
    EXPECT_EQ(Store()->Get<Model::DiaryUIState>()->SelectedDiaryId, diary("wardens_diary"))
        << "the diaries open on another diary than the furthest of the fractions asked for";
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, diary("wardens_diary"))
        << "the player is not asked to follow the diary that earns the reputation";

    // A fraction that keeps no diary: the diaries still open, on the one followed.
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(10);
    root->OnApplyClick({fraction("no_such_fraction")});
    StepFrames(10);
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Diary);
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, diary("wardens_diary"));
}

} // namespace
} // namespace Orvane::Client::GlobalMap
