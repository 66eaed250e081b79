/*
 * Checks two halves of the marker feature apart from each other. The first fixture sends team
 * signal events through the store and reads back which units the controller marked. The second
 * hands a camera, a target and a viewport straight to the placement function and compares the
 * angle and edge position it returns. Both need their setup first: widgets are defined before
 * signals arrive, and the camera is posed before placing.
 */
#include "battle/render/hud/screen_markers/screen_marker_placement.h"
#include "battle/render/hud/screen_markers/screen_markers_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

using ScreenMarkerPlacement::Place;

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
const Relay::NetworkObjectId Cid = Relay::NetworkObjectId::CreateMemberObjectId(3, 1, 1);

class TestWidget final : public IUnitWidgetRoot {
public:
    TestWidget(Relay::NetworkObjectId id, Transform& transform) : id(id), transform(&transform) {}
    Relay::NetworkObjectId GetId() const override { return id; }
    Transform& WidgetTransform() const override { return *transform; }

private:
    Relay::NetworkObjectId id;
    Handle<Transform> transform;
};

struct ScreenMarkers : Testing::ContainerTest {
    ScreenMarkers() {
        // Only signal 1 gets an entry, so any other id, such as 77 below, counts as not
        // configured.
        registry = DefineNew<Rules::TeamSignalsRegistry>();
        Testing::AddEntries(*registry, R"({"1": {"Icon": "ui/icons#help", "NotificationColor": "#f80"}})");
    }

    void Signal(Relay::NetworkObjectId id, int signal) {
        store->Dispatch(TeamSignalAddedEvent{.ObjectId = id, .SignalId = Core::TeamSignalId(signal)});
    }

    const ActiveScreenMarkersState& Markers() const { return *store->Get<ActiveScreenMarkersState>(); }

    Ref<Rules::TeamSignalsRegistry> registry;
};

TEST_F(ScreenMarkers, MarkTheUnitsThatSignalAndSkipSignalsThatAreNotConfigured) {
    std::vector<Handle<SceneObject>> objects;
    for (const Relay::NetworkObjectId id : {Ann, Bob, Cid}) {
        objects.push_back(SceneObject::Create("Widget"));
        group->Define(MakeRef<TestWidget>(id, objects.back()->GetTransform()));
    }
    Add<ScreenMarkersController>();

    // Bob's signal is one this client does not know: the pass goes on to Cid.
    Signal(Ann, 1);
    Signal(Bob, 77);
    Signal(Cid, 1);
    ASSERT_EQ(Markers().Markers.Count(), 2);
    EXPECT_EQ(Markers().Markers.At(Ann).BackgroundColor, *Color::TryParse("#f80"));
    // Addresses are compared, so the marker has to refer to the widget's own transform and not to
    // an equal copy.
    EXPECT_EQ(&*Markers().Markers.At(Cid).Marker, &objects[2]->GetTransform());
    EXPECT_FALSE(Markers().Markers.Contains(Bob));

    store->Dispatch(TeamSignalRemovedEvent{.ObjectId = Ann});
    EXPECT_FALSE(Markers().Markers.Contains(Ann));
    // Cid is still marked here, so leaving the battle has something to clear.
    group->Send(Model::ExitBattle::Instance());
    EXPECT_EQ(Markers().Markers.Count(), 0);
}

struct MarkerPlacement : Testing::ContainerTest {
    MarkerPlacement() {
        camera = Spawn<Render::Camera>();
        // The camera looks down at 45 degrees. A ground point straight ahead at z = 200 lies about
        // 42 degrees above the view axis, which is why it is out of view.
        camera->GetTransform().SetPosition({0, 10, -10});
        camera->GetTransform().LookAt({0, 0, 0});
    }

    Handle<Render::Camera> camera;
    const Vector2 screen{1000, 500};
    // Centred on zero, so the edges are x = ±400 and y = ±200, inside the screen's half size of
    // 500 by 250.
    const Rect viewport{-400, -200, 800, 400};
};

TEST_F(MarkerPlacement, SitsOnTheEdgeTowardsATargetOutOfView) {
    EXPECT_FALSE(Place(*camera, {}, {1, 0, 1}, screen, viewport).IsVisible);

    const auto far = Place(*camera, {}, {0, 0, 200}, screen, viewport);
    ASSERT_TRUE(far.IsVisible);
    EXPECT_NEAR(far.Angle, 0, 1e-3);
    EXPECT_NEAR(far.AnchoredPosition.x, 0, 1e-2);
    EXPECT_NEAR(far.AnchoredPosition.y, 200, 1e-2);

    const auto right = Place(*camera, {}, {100, 0, 0}, screen, viewport);
    // Angles grow counter-clockwise from up, so right is -90. The target has no offset along the
    // camera's up axis, hence y = 0.
    EXPECT_NEAR(right.Angle, -90, 1e-3);
    EXPECT_NEAR(right.AnchoredPosition.x, 400, 1e-2);
    EXPECT_NEAR(right.AnchoredPosition.y, 0, 1e-2);
}

// A target behind the camera points down, the way to walk, not up as its mirrored projection would.
TEST_F(MarkerPlacement, BringsATargetBehindTheCameraInFront) {
    const auto behind = Place(*camera, {}, {0, 0, -40}, screen, viewport);
    ASSERT_TRUE(behind.IsVisible);
    // 180 and -180 are the same direction, so the sign is dropped.
    EXPECT_NEAR(std::abs(behind.Angle), 180, 1e-2);
    EXPECT_LT(behind.AnchoredPosition.y, -199);
}

} // namespace
} // namespace Orvane::Battle
