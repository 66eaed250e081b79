#pragma once

#include <string>
#include <vector>

#include "platform/base/math/vector.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Orvane {
class Transform;
}

// The small parts that the benchmark scenes are put together from. None of them measures anything: the load they make
// is watched by whoever runs the scene.
namespace Orvane::Battle::Benchmarks {

// The scenes of the build, in order, by name. Their position in it is their build index.
struct BuildSceneList final : Asset {
    std::vector<std::string> Scenes;

    ORVANE_FIELDS(Scenes)
};

// Buttons of the benchmark scenes step through the scenes of the build, and wrap around at either end.
class LoadScene final : public Component {
public:
    static constexpr const char* ListPath = "settings/build_scenes";

    void LoadNext() { Switch(1); }
    void LoadPrevious() { Switch(-1); }
    // The index in the build of the scene `delta` places after the active one.
    static int TargetIndex(int activeIndex, int delta, int sceneCount);

private:
    void Switch(int delta);

    ORVANE_METHODS(LoadNext, LoadPrevious)
};

// Turns its object about its own axes by a fixed step each frame, whatever the frame's length. The step is `rotation`
// in degrees taken twice into radians, which makes it slow: (90, 0, 0) turns about 0.0274 radians a frame.
class Rotate final : public Component {
public:
    Quaternion Step() const { return step; }

private:
    void OnInstantiated() override;
    void OnFrame() override;

    Vector3 rotation{};
    Quaternion step{1, 0, 0, 0};

    ORVANE_FIELDS(rotation)
};

// Shows the name of the active scene.
class SceneNameUIView final : public Component {
    void OnFirstFrame() override;

    Handle<Canvas::Text> text;

    ORVANE_FIELDS(text)
};

// An on/off control that shows and hides an object. (Named apart from the canvas's own toggle, which it drives.)
class BenchmarkToggle final : public Component {
public:
    void SetActive(bool value);

private:
    void OnInstantiated() override;

    Handle<Canvas::Toggle> toggle;
    Handle<SceneObject> target;

    ORVANE_FIELDS(toggle, target)
    ORVANE_METHODS(SetActive)
};

// Flies a camera of its own from one child of the root object "CameraPositions" to the next, for ever.
class TraversePointsOfInterest final : public Component {
public:
    static constexpr float FieldOfView = 40;

private:
    void OnFirstFrame() override;
    Routine Traverse();

    float speed = 0.1f; // a share of one leg a second
    Handle<Transform> cameraTransform;
    std::vector<Handle<Transform>> cameraPositions;
    Routine traversing;

    ORVANE_FIELDS(speed)
};

// Lets the scene run as fast as it can.
class UnlockFps final : public Component {
public:
    static constexpr int TargetFrameRate = 120;

private:
    void OnInstantiated() override;
};

} // namespace Orvane::Battle::Benchmarks
