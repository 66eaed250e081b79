/*
 * Drives the benchmark scenes from small independent components: stepping between scenes, spinning
 * an object, showing the scene's name, hiding an object, flying a camera and raising the frame
 * rate. They share no state with each other. Each sets itself up in its first callback, and those
 * that move something go on per frame, either in OnFrame or in a routine. A scene reference that
 * is not set makes the part that uses it do nothing.
 */
#include "battle/render/benchmarks/scene_tools.h"

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/content/scene_loading.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle::Benchmarks {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

// A scene that is not in the list counts as index 0, so stepping forward from it leads to the
// second entry.
int BuildIndexOf(const BuildSceneList& list, const std::string& sceneName) {
    for (std::size_t index = 0; index < list.Scenes.size(); ++index) {
        if (list.Scenes[index] == sceneName) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

} // namespace

int LoadScene::TargetIndex(int activeIndex, int delta, int sceneCount) {
    // Adding sceneCount keeps the left side from going negative when stepping back: with 5 scenes,
    // (0 - 1 + 5) % 5 is 4, and (4 + 1 + 5) % 5 is 0. It holds for a delta down to -sceneCount,
    // and sceneCount must not be zero, which Switch checks first.
    return (activeIndex + delta + sceneCount) % sceneCount;
}

void LoadScene::Switch(int delta) {
    const Ref<BuildSceneList> list = Content::Load<BuildSceneList>(ListPath);
    const int count = static_cast<int>(list->Scenes.size());
    if (count == 0) {
        return;
    }
    const int index = TargetIndex(BuildIndexOf(*list, Scenes::Active().Name()), delta, count);
    LoadSceneAsync(SceneNamed(list->Scenes[static_cast<std::size_t>(index)]), LoadSceneMode::Single);
}

// Euler angles in radians are `rotation` times (pi/180) squared; RotationFromEuler takes degrees, which is `rotation`
// times pi/180 once.
void Rotate::OnInstantiated() {
    // Worked out once, so a later change of `rotation` has no effect on the turning.
    step = RotationFromEuler(rotation * DegreesToRadians);
}

void Rotate::OnFrame() {
    Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * step);
}

void SceneNameUIView::OnFirstFrame() {
    if (text) {
        text->SetText(Scenes::Active().Name());
    }
}

void BenchmarkToggle::OnInstantiated() {
    if (!toggle) {
        return;
    }
    toggle->OnChanged.Subscribe(Handle<BenchmarkToggle>(this), &BenchmarkToggle::SetActive);
    // The target takes the control's state at once, so the two agree before the first click.
    if (target) {
        target->SetActive(toggle->IsOn());
    }
}

void BenchmarkToggle::SetActive(bool value) {
    // A direct call moves the control along with the target; a call that already agrees with the
    // control does not set it again.
    if (toggle && toggle->IsOn() != value) {
        toggle->SetOn(value);
    }
    if (target) {
        target->SetActive(value);
    }
}

void TraversePointsOfInterest::OnFirstFrame() {
    cameraPositions.clear();
    Handle<SceneObject> positions;
    for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
        if (root->Name() == "CameraPositions") {
            positions = root;
            break;
        }
    }
    // Traverse indexes the list and takes remainders by its size, so it must not start with no
    // positions. In that case no camera is made either.
    if (!positions || positions->Children().empty()) {
        return;
    }
    for (const Ref<SceneObject>& child : positions->Children()) {
        cameraPositions.emplace_back(&child->GetTransform());
    }
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Render::Camera>()->FieldOfView = FieldOfView;
    cameraTransform = &camera->GetTransform();
    // The pose has to be set before Traverse starts, because it reads its first starting point
    // from the camera.
    cameraTransform->SetPositionAndRotation(cameraPositions[0]->Position(), cameraPositions[0]->Rotation());
    traversing = Traverse();
}

Routine TraversePointsOfInterest::Traverse() {
    // The camera already stands at position 0, so the first goal is 1; with a single position, 1 %
    // 1 gives 0 and the camera stays where it is.
    std::size_t leg = 1 % cameraPositions.size();
    Vector3 startPosition = cameraTransform->Position();
    Quaternion startRotation = cameraTransform->Rotation();
    float t = 0;
    while (cameraTransform) {
        const Handle<Transform>& goal = cameraPositions[leg];
        // When a goal is gone, the camera waits in place while the leg's time still runs, and then
        // the next leg begins.
        if (goal) {
            const float clamped = Clamp01(t);
            cameraTransform->SetPositionAndRotation(Lerp(startPosition, goal->Position(), clamped),
                                                    Slerp(startRotation, goal->Rotation(), clamped));
        }
        co_await NextFrame();
        t += Clock::DeltaTime() * speed;
        // At a speed of 0.1 a leg lasts about ten seconds. The next one starts from the camera's
        // present pose rather than from the goal, so there is no jump if the last drawn step was
        // at 0.99 of the way.
        if (t > 1) {
            leg = (leg + 1) % cameraPositions.size();
            startPosition = cameraTransform->Position();
            startRotation = cameraTransform->Rotation();
            t = 0;
        }
    }
}

void UnlockFps::OnInstantiated() {
    // Drawing is never held to the display's refresh here, so the target frame rate is the whole of the unlock.
    Render::Quality::SetTargetFrameRate(TargetFrameRate);
}

} // namespace Orvane::Battle::Benchmarks
