/*
 * Checks the parts of the map screen: camera limits and focus, the hub's overlay, the unlocking of
 * nodes, fog, node buttons and the curves of roads. Plain decisions are tested by calling static
 * functions with values, and the rest runs as components in a scene, where a test dispatches store
 * events or calls a component and then steps time. TableReputation stands in for the reputation
 * rules, and ControlChanges records what the camera controller sends to the group.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/global_map/global_map_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/fog.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/transitions.h"
#include "client/global_map/nodes/unlock_controllers.h"
#include "model/global_map/global_map_node_utils.h"
#include "model/global_map/selection_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/screen_state.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::GlobalMap {
namespace {

using Core::GlobalMapNodeId;
using Rules::NotificationType;
using Rules::ScreenType;

// Reputation by a table of restrictions, of which those listed as met are.
class TableReputation final : public Model::IReputationRestrictionsProvider,
                              public Rules::IReputationRestrictionService {
public:
    // A node without a row asks for no reputation, which is not the same as a row that is not met.
    OrderedMap<GlobalMapNodeId, Restriction> Table;
    // Holds restriction ids, not nodes, so one entry meets the restriction for each node whose row
    // names it.
    OrderedSet<Core::ReputationRestrictionId> Met;

private:
    // The rows in these tests ask for level 1, so a progress of 1 meets them and 0 does not.
    int GetProgress(Core::ReputationRestrictionId id) const override { return Met.Contains(id) ? 1 : 0; }
    const OrderedMap<GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return Table; }
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(GlobalMapNodeId node) const override {
        const Restriction* found = Table.Find(node);
        return found ? std::optional(*found) : std::nullopt;
    }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(GlobalMapNodeId) const override { return 0; }
};

// What the camera's controllers told the group.
class ControlChanges final : public ObjectComponent {
public:
    // Kept in order of arrival, because the tests check that Focus comes before Move and that
    // neither is repeated.
    std::vector<GlobalMapCameraControlType> Sent;

private:
    void OnChanged(const GlobalMapCameraControlChangedEvent& event) { Sent.push_back(event.CameraState); }

    ORVANE_HANDLERS(OnChanged)
};

struct MapControllers : Testing::UITest {
    MapControllers() {
        Register<ControlChanges, FogController, GlobalMapFocusCameraController, UnlockGlobalMapLocationController>();
        store->Dispatch(InitializeState::Of<State::GlobalMapState>(),
                        InitializeState::Of<Model::GlobalMapSelectionState>(),
                        InitializeState::Of<Model::ScreenState>());
    }

    // Takes the ids as one comma-separated string. Their order matters: the first node is the one
    // whose reveal opens the fog. The frame at the end lets the new component start before the
    // test goes on.
    void ShowFog(std::string_view nodes) {
        Show(std::string(R"(<FogController fogAnimator="." nodeIds=")") + std::string(nodes) +
             R"(" with="Animator"><with.Animator>trigger IsOpen IsSkipOpen
layer Base
  Closed
</with.Animator></FogController>)");
        StepFrame();
    }

    // The node must have a state already; a test for a missing state uses Find instead.
    const State::NodeState& Node(int id) {
        return store->Get<State::GlobalMapState>()->NodeStates.At(GlobalMapNodeId{id});
    }
};

TEST(MapCameraBounds, AStepOutsideTheAreaIsTakenOnlyInwards) {
    struct Case {
        float Current, Wanted, Kept;
    };
    // The area runs from 0 to 100.
    for (const Case step : {Case{120, 130, 120}, Case{120, 110, 110}, Case{-5, -10, -5}, Case{-5, -4, -4},
                            Case{50, 60, 60}, Case{100, 100, 100}, Case{0, -1, 0}}) {
        // The wanted place comes before the current one in the call. From 120, outside the area, a
        // step to 130 leads further out and is refused, while 110 is taken although it is still
        // outside. That way a camera that starts outside can come back in steps.
        EXPECT_EQ(GlobalMapMoveCameraController::KeepInside(step.Wanted, step.Current, 0, 100), step.Kept)
            << step.Current << " to " << step.Wanted;
    }
}

// The map's camera, 38 up and 27 back from its target, looks down at 48 degrees over two nodes 20 apart. A step that
// would leave neither of them on the screen, clear of the hub along its edges, is refused, or taken along the one axis
// that keeps one; from a place that shows none, any step is taken.
TEST_F(MapControllers, AStepThatWouldLeaveNoNodeOnTheScreenIsRefused) {
    // The size gives the view its 16:9 shape, which together with the field of view decides how
    // far to the side a node still shows.
    Render::Screen::SetSize(1920, 1080);
    const auto camera = Add<Render::Camera>();
    camera->FieldOfView = 40;
    camera->GetTransform().SetPositionAndRotation({0, 38, -27}, RotationFromEuler({48, 0, 0}));
    const std::vector<Vector3> nodes{{0, 0, 0}, {20, 0, 0}};
    struct Case {
        Vector3 Current, Wanted, Kept;
    };
    // In the fifth case the step of 30 in z would lose both nodes, so only the 5 in x is kept. In
    // the last the 70 in x is dropped and the 4 in z stays. From 20 to 80 there is no second axis
    // to fall back on, so the camera stays put.
    for (const Case& step : {Case{{0, 0, 0}, {10, 0, 5}, {10, 0, 5}}, Case{{20, 0, 0}, {40, 0, 0}, {40, 0, 0}},
                             Case{{20, 0, 0}, {80, 0, 0}, {20, 0, 0}}, Case{{0, 0, 0}, {0, 0, 30}, {0, 0, 0}},
                             Case{{0, 0, 0}, {5, 0, 30}, {5, 0, 0}}, Case{{0, 0, 0}, {-70, 0, 4}, {0, 0, 4}}}) {
        // The camera moves along with the current target, so its offset from it is the same in
        // each case.
        camera->GetTransform().SetPosition(Vector3(0, 38, -27) + step.Current);
        EXPECT_EQ(GlobalMapMoveCameraController::KeepANodeInView(*camera, nodes, step.Current, step.Wanted), step.Kept)
            << step.Current.x << "," << step.Current.z << " to " << step.Wanted.x << "," << step.Wanted.z;
    }
    // Here the nodes are 180 and more to the side, out of view. If the rule held here too, the
    // camera could not leave such a place.
    camera->GetTransform().SetPosition({200, 38, -27});
    EXPECT_EQ(GlobalMapMoveCameraController::KeepANodeInView(*camera, nodes, {200, 0, 0}, {300, 0, 0}),
              Vector3(300, 0, 0))
        << "a step from bare land is refused";
}

TEST_F(MapControllers, AFocusGlidesTheCameraAndKeepsDraggingOffMeanwhile) {
    const auto changes = Add<ControlChanges>();
    // Serves only as an object with a transform for the camera to follow; what it records is not
    // looked at.
    const auto target = Add<ControlChanges>();
    auto camera = MakeRef<GlobalMapCamera>();
    // The camera is given the address of the transform, so target has to live as long as the
    // controller uses it.
    camera->CameraTargetTransform = &target->GetTransform();
    group->Define(Ref<GlobalMapCamera>(camera));
    group->Define(MakeRef<GlobalMapNodesState>());
    const auto focus = Add<GlobalMapFocusCameraController>();
    StepFrame();

    focus->FocusOnPoint({10, 5, -4});
    EXPECT_THAT(changes->Sent, testing::ElementsAre(GlobalMapCameraControlType::Focus));
    // Longer than the glide takes, so both the arrival and the event that gives dragging back fall
    // within it.
    StepSeconds(0.6);
    EXPECT_THAT(changes->Sent,
                testing::ElementsAre(GlobalMapCameraControlType::Focus, GlobalMapCameraControlType::Move));
    EXPECT_EQ(target->GetTransform().Position(), Vector3(10, 0, -4)) << "the camera keeps its height";

    // Where the camera stands already, nothing is told.
    changes->Sent.clear();
    // Differs from the last request only in height, which a focus ignores, so the camera is there
    // already.
    focus->FocusOnPoint({10, 0, -4});
    EXPECT_THAT(changes->Sent, testing::IsEmpty());

    // A focus cut short by one that goes nowhere gives dragging back at once.
    focus->FocusOnPoint({0, 0, 0});
    // Stops in the middle of the glide, with Focus told and Move still to come.
    StepSeconds(0.2);
    const Vector3 halfway = target->GetTransform().Position();
    // The target is where the camera stands now, so the running glide ends here. Move has to
    // follow at once, or dragging would stay off, and no second Focus is told.
    focus->FocusOnPoint(halfway);
    EXPECT_THAT(changes->Sent,
                testing::ElementsAre(GlobalMapCameraControlType::Focus, GlobalMapCameraControlType::Move));
    // Gives the dropped glide time to show itself if it were still running: it would move the
    // target or tell Move once more.
    StepSeconds(0.5);
    EXPECT_EQ(target->GetTransform().Position(), halfway);
    EXPECT_EQ(changes->Sent.size(), 2u);
}

// The map's first frames after a location take a fifth of a second each here; the glide from where the player was is
// still seen, not found all but over.
TEST_F(MapControllers, TheFirstLongFramesOfTheMapDoNotSwallowAFocus) {
    const auto changes = Add<ControlChanges>();
    const auto target = Add<ControlChanges>();
    auto camera = MakeRef<GlobalMapCamera>();
    camera->CameraTargetTransform = &target->GetTransform();
    group->Define(Ref<GlobalMapCamera>(camera));
    group->Define(MakeRef<GlobalMapNodesState>());
    const auto focus = Add<GlobalMapFocusCameraController>();
    StepFrame();

    focus->FocusOnPoint({20, 0, 0});
    // Two frames make 0.4 seconds, a large part of the 0.6 that are enough for a whole glide. If
    // they counted in full, the camera could be nearly there, so the checks below ask for a start
    // but less than half of the 20.
    StepFrame(0.2);
    StepFrame(0.2);
    const float seen = target->GetTransform().Position().x;
    EXPECT_GT(seen, 0) << "the glide did not begin";
    EXPECT_LT(seen, 10) << "two long frames took the camera most of the way before it was seen";
    EXPECT_THAT(changes->Sent, testing::ElementsAre(GlobalMapCameraControlType::Focus));
    // After the slow start the glide still has to arrive within the usual time and tell Move just
    // once.
    StepSeconds(0.6);
    EXPECT_EQ(target->GetTransform().Position(), Vector3(20, 0, 0));
    EXPECT_THAT(changes->Sent,
                testing::ElementsAre(GlobalMapCameraControlType::Focus, GlobalMapCameraControlType::Move));
}

TEST_F(MapControllers, TheHubShowsOverTheMapAndItsPanelOnly) {
    EXPECT_TRUE(GlobalMapRootUIComponent::IsOverlayVisible(ScreenType::None, NotificationType::None));
    EXPECT_TRUE(GlobalMapRootUIComponent::IsOverlayVisible(ScreenType::LocationInfo, NotificationType::None));
    EXPECT_FALSE(GlobalMapRootUIComponent::IsOverlayVisible(ScreenType::Shop, NotificationType::None));
    EXPECT_FALSE(GlobalMapRootUIComponent::IsOverlayVisible(ScreenType::None, NotificationType::AstralTideStarted));
    // The background follows a notification the other way round from the overlay:
    // AstralTideStarted hides the hub even over the bare map, but shows the background even over
    // the shop.
    EXPECT_TRUE(GlobalMapSelectedLocationBackgroundController::IsBackgroundShown(ScreenType::LocationInfo,
                                                                                 NotificationType::None));
    EXPECT_FALSE(
        GlobalMapSelectedLocationBackgroundController::IsBackgroundShown(ScreenType::Shop, NotificationType::None));
    EXPECT_TRUE(GlobalMapSelectedLocationBackgroundController::IsBackgroundShown(ScreenType::Shop,
                                                                                 NotificationType::AstralTideStarted));
}

TEST_F(MapControllers, ReputationRevealsAGatedNodeStillLockedAndUnderFog) {
    const auto registry = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(
        R"({"1": {"StartRank": 2}, "2": {"StartRank": 3}, "3": {"IsEnabled": true}, "4": {}})");
    TableReputation reputation;
    // All rows share this one restriction, so a single entry in Met meets it for all of them, and
    // clearing Met takes it back from all.
    const Core::ReputationRestrictionId renown{7};
    for (const int node : {1, 2, 3, 9}) {
        reputation.Table.Add(GlobalMapNodeId{node}, {.RestrictionId = renown, .ReputationLevel = 1});
    }
    reputation.Met.Add(renown);
    // 1 has no state yet; 2 is hidden and gets revealed; 3 is there already; 4 asks for no reputation.
    store->Dispatch(State::NodeInitEvent{.NodeId = GlobalMapNodeId{2}, .StartRank = 5},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{3}, .IsEnabled = true});
    // GetInitEvents only works out the events. The states stay as they are until the events are
    // dispatched, so the count can be checked first.
    const StoreEvents events =
        UnlockLocationController::GetInitEvents(reputation, *registry, *store->Get<State::GlobalMapState>());
    // The two events are for nodes 1 and 2. Node 3 is enabled already, 4 has no row in the table
    // yet, and 9 has a row but no registry entry.
    ASSERT_EQ(events.size(), 2u) << "a node missing from the registry is left alone";
    store->Dispatch(events);
    // A node that is new when its reputation is met starts without fog, unlike node 2, which was
    // known while hidden and keeps its fog.
    EXPECT_EQ(Node(1), (State::NodeState{.IsEnabled = true, .IsLocked = true, .IsFogDisabled = true, .Rank = 2}));
    EXPECT_EQ(Node(2), (State::NodeState{.IsEnabled = true, .IsLocked = true, .Rank = 3}))
        << "revealed under fog, at its start rank again";
    EXPECT_EQ(Node(3), State::NodeState{.IsEnabled = true}) << "an enabled node is left as it is";

    // Without the renown a new gated node is known but hidden and fogged.
    reputation.Met.Clear();
    reputation.Table.Add(GlobalMapNodeId{4}, {.RestrictionId = renown, .ReputationLevel = 1});
    store->Dispatch(
        UnlockLocationController::GetInitEvents(reputation, *registry, *store->Get<State::GlobalMapState>()));
    // The comparison covers the whole state, so the fields not named here must have their default
    // values.
    EXPECT_EQ(Node(4), State::NodeState{.IsLocked = true});
}

TEST_F(MapControllers, ANodeIsAvailableWhenRevealedAndUnlockedOrUnlockableByItsReputation) {
    TableReputation reputation;
    const Core::ReputationRestrictionId renown{7};
    reputation.Table.Add(GlobalMapNodeId{4}, {.RestrictionId = renown, .ReputationLevel = 1});
    store->Dispatch(State::NodeInitEvent{.NodeId = GlobalMapNodeId{1}, .IsLocked = false, .IsEnabled = false},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{2}, .IsLocked = false, .IsEnabled = true},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{3}, .IsLocked = true, .IsEnabled = true},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{4}, .IsLocked = true, .IsEnabled = true});
    const State::GlobalMapState& state = *store->Get<State::GlobalMapState>();
    // Takes the reputation by reference, so the last check sees the entry added to Met in between.
    const auto available = [&](int node) {
        return Model::GlobalMapNodeUtils::IsNodeAvailable(GlobalMapNodeId{node}, reputation, state);
    };
    EXPECT_FALSE(available(1)) << "hidden, though unlocked";
    EXPECT_TRUE(available(2));
    EXPECT_TRUE(available(3)) << "locked, but asking for no reputation";
    EXPECT_FALSE(available(4));
    EXPECT_FALSE(available(5)) << "without a state";
    reputation.Met.Add(renown);
    // The node is still locked in the state; meeting its restriction alone makes it available.
    EXPECT_TRUE(available(4));
}

// The delay lies between 1 and 1.6 seconds, and the steps below are chosen around it.
TEST_F(MapControllers, AnUnlockedNodeOpensAMomentLaterUnlessAnotherIsSelected) {
    Configure<Rules::GlobalMapNodeVisualRegistry>(R"({"1": {}, "2": {"OpenScreen": "Diary"}})");
    Add<UnlockGlobalMapLocationController>();
    StepFrame();
    const auto screen = [&] { return store->Get<Model::ScreenState>()->ActiveScreen; };

    store->Dispatch(State::NodeUnlockedEvent{.NodeId = GlobalMapNodeId{1}});
    StepSeconds(1);
    // Comes while the first opening is still waiting and replaces it. At the check a second later
    // the first would have been due, 2 seconds after its unlock, but the second is not due yet.
    store->Dispatch(State::NodeUnlockedEvent{.NodeId = GlobalMapNodeId{2}});
    StepSeconds(1);
    EXPECT_EQ(screen(), ScreenType::None) << "the first opening gave way to the second";
    StepSeconds(0.6);
    EXPECT_EQ(screen(), ScreenType::Diary);
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, GlobalMapNodeId{2});

    // Puts the screen back to None, so that an opening in the second half would show.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    store->Dispatch(State::NodeUnlockedEvent{.NodeId = GlobalMapNodeId{1}});
    // Selects the very node that is waiting to open, which must not count as a change of mind.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = GlobalMapNodeId{1}});
    StepSeconds(0.5);
    // Half a second in, the opening is still pending, so the selection of another node comes in
    // time to stop it. The 2 seconds after it outlast the delay.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = GlobalMapNodeId{2}});
    StepSeconds(2);
    EXPECT_EQ(screen(), ScreenType::None) << "selecting the same node kept it, another node cancelled it";
}

TEST_F(MapControllers, AFogOpensAfterItsFirstNodeIsRevealedAndThenLiftsOverAllItsNodes) {
    // Node 1 is revealed from the start, 2 and 4 are hidden, and 3 has no state at all.
    store->Dispatch(State::NodeInitEvent{.NodeId = GlobalMapNodeId{1}, .IsEnabled = true},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{2}},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{4}});
    ShowFog("1, 2, 3");
    const auto fogs = Scenes::FindComponents(TypeId<FogController>());
    ASSERT_EQ(fogs.size(), 1u);
    ASSERT_TRUE(fogs.front().As<FogController>()->Inited()) << "the fog has what it needs";
    // The fog lifts 2 + 1 = 3 seconds after it is shown. The steps check both sides of that
    // moment, at 2.9 and at 3.2 seconds.
    StepSeconds(2.9);
    EXPECT_FALSE(Node(1).IsFogDisabled) << "the opening waits two seconds, and the icons one more";
    StepSeconds(0.3);
    EXPECT_TRUE(Node(1).IsFogDisabled);
    // Node 2 is still hidden, yet its fog goes too: only the first node decides, and the result
    // applies to each listed node that has a state.
    EXPECT_TRUE(Node(2).IsFogDisabled);
    EXPECT_FALSE(store->Get<State::GlobalMapState>()->NodeStates.Find(GlobalMapNodeId{3}))
        << "a node without a state gets none";

    // A fog whose first node is hidden waits; another of its nodes coming to light does not open it.
    ShowFog("4, 2");
    // The fog of node 2 was lifted by the first FogController, so node 4 is the one that shows
    // whether this one opened.
    store->Dispatch(State::NodeEnabledEvent{.NodeId = GlobalMapNodeId{2}});
    StepSeconds(3);
    EXPECT_FALSE(Node(4).IsFogDisabled);
    store->Dispatch(State::NodeEnabledEvent{.NodeId = GlobalMapNodeId{4}});
    // The two seconds of waiting fall away when the reveal happens while the fog is on show, and
    // only the one second for the icons remains. It ends between 0.9 and 1.1 seconds.
    StepSeconds(0.9);
    EXPECT_FALSE(Node(4).IsFogDisabled);
    StepSeconds(0.2);
    EXPECT_TRUE(Node(4).IsFogDisabled) << "revealed on the map, it opens at once";
}

TEST_F(MapControllers, ANodeButtonClicksOnATapButNotAfterAQuickDrag) {
    Register<GlobalMapNodeButton>();
    const auto button = ShowWidget<GlobalMapNodeButton>(R"(<GlobalMapNodeButton size="300 300" with="Image"/>)");
    int clicks = 0;
    button->onClickWithoutDrag.Subscribe(&*button, [&] { ++clicks; });
    const Vector2 middle = Testing::Player::Spot(*button).Point;
    Testing::Player::Tap(middle);
    EXPECT_EQ(clicks, 1);

    // Half an inch in one step is a pan across the map.
    Testing::Player::Press(middle);
    // The distance is taken from the screen's density, so it is half an inch on any screen: at 160
    // dots per inch it would be 80 pixels.
    Testing::Player::Move(middle + Vector2{Render::Screen::Dpi() * 0.5f, 0});
    // Back to where the press began, so the release is on the same spot as in the tap. The click
    // has to be refused for the way travelled, not for where the finger ends.
    Testing::Player::Move(middle);
    Testing::Player::Release();
    EXPECT_EQ(clicks, 1);
}

TEST(MapRoads, ARoadIsACurveFromNodeToNodeThatBendsSideways) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{10, 0, 0};
    // The two vectors bend the road near its start and near its end, and 20 steps give 21 points
    // because both ends are included.
    const auto points = GlobalMapNodeTransitionsUIComponent::CurvePoints(start, end, {0, 0, 1}, {0, 0, -1}, 5, 20);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), end);
    // Points 5 and 15 are a quarter and three quarters of the way along, one within each bend, so
    // their signs must differ.
    EXPECT_GT(points[5].z, 1) << "the first bend goes along the first vector";
    EXPECT_LT(points[15].z, -1);
    // These bends point straight up and down and have no level part, so the road has to stay flat
    // and straight.
    const auto straight = GlobalMapNodeTransitionsUIComponent::CurvePoints(start, end, {0, 1, 0}, {0, -1, 0}, 5, 20);
    for (const Vector3& point : straight) {
        EXPECT_EQ(point.z, 0) << "only the level part of a bend counts";
        EXPECT_EQ(point.y, 0);
    }
}

} // namespace
} // namespace Orvane::Client::GlobalMap
