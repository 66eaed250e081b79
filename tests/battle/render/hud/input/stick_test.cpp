#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/input/player_input_actions.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/module.h"
#include "platform/content/catalog.h"
#include "platform/input/feed.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The stick as a player on a desktop uses it: W A S D, or the mouse held on its area.
struct Stick : Testing::UITest {
    Stick() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        camera = Testing::AddCamera({0, 10, -10}, {});
        camera->Owner().SetParent(group, true);
        camera->Owner().AddComponent<MainCamera>();
        Show(R"(<Use from="ui/hud/joystick"/>)");
        StepFrames(2);
    }

    void TurnCamera(float yaw) { camera->GetTransform().SetRotation(RotationFromEuler({45, yaw, 0})); }

    Vector2 Hold(Input::Key key) {
        Input::Feed::PressKey(key);
        StepFrames(2);
        const Vector2 intent = group->Cast<IPlayerInputActions>()->MoveIntent();
        Input::Feed::ReleaseKey(key);
        StepFrames(2);
        return intent;
    }

    Handle<Render::Camera> camera;
};

// W walks away from the camera and D to its right, whichever way it looks; the move intent is at full length.
TEST_F(Stick, KeysWalkTheWayTheCameraLooksForAnyYaw) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, -120.0f}) {
        SCOPED_TRACE(yaw);
        TurnCamera(yaw);
        const Vector3 forward3 = camera->GetTransform().Forward();
        const Vector2 ahead2 = Normalize(Vector2{forward3.x, forward3.z});
        const Vector3 ahead{ahead2.x, 0, ahead2.y};
        const Vector3 right = camera->GetTransform().Right();
        const Vector2 forward = Hold(Input::Key::W);
        EXPECT_GT(forward.x * ahead.x + forward.y * ahead.z, 1.3f);
        const Vector2 side = Hold(Input::Key::D);
        EXPECT_GT(side.x * right.x + side.y * right.z, 1.3f);
        EXPECT_NEAR(Length(group->Cast<IPlayerInputActions>()->MoveIntent()), 0, 1e-4);
    }
}

TEST_F(Stick, AFingerDragsTheKnobAndLettingGoCentresIt) {
    TurnCamera(180);
    const Rect area = ScreenRectOf("Joystick");
    const Vector2 start = area.PointAt({0.5f, 0.5f});
    Input::Feed::PressTouch(1, start);
    StepFrames(2);
    Input::Feed::MoveTouch(1, start + Vector2{0, 200});
    StepFrames(2);
    // Up on the screen walks away from a camera that looks towards -z.
    const Vector2 intent = group->Cast<IPlayerInputActions>()->MoveIntent();
    EXPECT_LT(intent.y, -1);
    Testing::Picture::Take("hud_stick_held");

    Input::Feed::ReleaseTouch(1);
    StepFrames(2);
    EXPECT_NEAR(Length(group->Cast<IPlayerInputActions>()->MoveIntent()), 0, 1e-4);
}

// A window over the screen takes the keys as it takes the fingers: under it they walk nowhere, and one that opens while
// a key is held lets the stick go.
TEST_F(Stick, UnderAWindowThatTakesTheFingersTheKeysWalkNowhere) {
    const auto intent = [&] { return Length(group->Cast<IPlayerInputActions>()->MoveIntent()); };
    Input::Feed::PressKey(Input::Key::W);
    StepFrames(2);
    EXPECT_GT(intent(), 0.9f);
    const Handle<SceneObject> window = Show(R"(<Object name="Window" anchor="Stretch" with="Image"/>)");
    StepFrames(2);
    EXPECT_NEAR(intent(), 0, 1e-4) << "the player walks on under the window";
    Input::Feed::ReleaseKey(Input::Key::W);
    StepFrames(2);
    EXPECT_NEAR(Length(Hold(Input::Key::W)), 0, 1e-4);

    window->SetActive(false);
    StepFrames(2);
    EXPECT_GT(Length(Hold(Input::Key::W)), 0.9f);
}

} // namespace
} // namespace Orvane::Battle
