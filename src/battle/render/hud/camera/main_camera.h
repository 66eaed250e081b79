#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/store/event_source.h"
#include "core/store/store.h"
#include "model/locations/current_location_id.h"
#include "platform/base/types/described_once.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

// Which rigs follow the camera target: those of this preset.
struct MainCameraState final : IMutableState {
    Rules::CameraPresetType Preset = Rules::CameraPresetType::Hub;
};

struct MainCameraPresetChangedEvent : EventSource<MainCameraState> {
    Rules::CameraPresetType Preset = Rules::CameraPresetType::Hub;

    void ApplyTo(MainCameraState& state) const { state.Preset = Preset; }
};

// Defines the camera on its object in the nearest TGroup.
template <class TGroup>
class DefineCameraInGroup : public AutoDefineComponentInGroup<TGroup> {
public:
    Render::Camera& Value() const { return *camera; }
    operator Render::Camera&() const { return Value(); }

protected:
    void OnInstantiated() override {
        camera = this->template GetComponent<Render::Camera>();
        AutoDefineComponentInGroup<TGroup>::OnInstantiated();
    }

    Handle<Render::Camera> camera;
};

// The camera that the player looks through, for scene components and screens.
class MainCamera final : public DefineCameraInGroup<StaticGroup> {
public:
    // Draws nothing while off.
    void SetEnabled(bool enabled) { camera->CullingMask = enabled ? defaultCullingMask : 0; }

private:
    void OnFirstFrame() override { defaultCullingMask = camera->CullingMask; }

    int defaultCullingMask = Render::AllLayers;
};

// The main camera, for battle systems: on the entity named "MainCameraData".
class MainCameraData final : public Object {
public:
    Handle<Transform> Transform;
    // The last rotation that was given to unit widgets; zero at first, so that the first one counts as a change.
    Quaternion Rotation = QuaternionFromXyzw(0, 0, 0, 0);
};

class MainCameraAuthoring final : public ObjectComponent {
    void Init() override;

    Need<EcsWorld> world;
    Need<MainCamera> mainCamera;
    Ref<MainCameraData> data;

    ORVANE_FIELDS(world, mainCamera)
};

// Makes the world-space canvas on its object draw with the main camera.
class MainCameraSetter final : public ObjectComponent {
    void Init() override;

    Need<MainCamera> mainCamera;

    ORVANE_FIELDS(mainCamera)
};

// What the camera follows: the local player's unit sets it.
class CameraTarget final : public AutoDefineComponentInGroup<StaticGroup> {};

// A rig that follows the camera target while the camera preset is its own.
class CameraRigTargetFollow final : public ObjectComponent {
    void Init() override;
    void OnCameraTarget(const CameraTarget& target);
    void OnPresetChanged(const StateChanged<MainCameraState>& change);

    void UpdateTarget();
    void UpdateView();

    Need<CameraTarget> cameraTarget;
    Need<MainCameraState> mainCameraState;
    Handle<Render::CameraRig> cameraRigVirtualCamera;
    Rules::CameraPresetType targetType = Rules::CameraPresetType::Battle;

    ORVANE_FIELDS(cameraTarget, mainCameraState, cameraRigVirtualCamera, targetType)
    ORVANE_HANDLERS(OnCameraTarget, OnPresetChanged)
};

// Picks the preset of the current location.
class CameraPresetController final : public ObjectComponent {
    void Init() override;

    Need<IStore> store;
    Need<Model::CurrentLocationId> locationId;
    Need<Rules::LocationRegistry> locations;

    ORVANE_FIELDS(store, locationId, locations)
};

// How a preset frames the target; the rigs of the scene hold the values.
struct CameraPreset {
    Rules::CameraPresetType Type = Rules::CameraPresetType::Hub;
    float Fov = 40;
    Vector3 FollowOffset;

    ORVANE_FIELDS(Type, Fov, FollowOffset)
};

// Faces the way its target faces.
class LookAtTransform final : public Component {
    void OnLateFrame() override;

    Handle<Transform> targetTransform;

    ORVANE_FIELDS(targetTransform)
};

namespace CameraUtil {

// Turns a world canvas that is no unit's widget the way the unit widgets are turned, the way the camera looks; without
// it, the canvas would turn with its object, and a rotated chest would show its text mirrored.
void FaceTheCamera(Transform& transform, const MainCamera& camera);

// Where the camera, keeping its rotation, would look straight at the point from its own height.
Vector3 GetCameraPosLookAtPoint(const Transform& camera, const Vector3& point);

} // namespace CameraUtil

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::MainCamera)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::MainCameraAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::MainCameraSetter)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::CameraTarget)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::CameraRigTargetFollow)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::CameraPresetController)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LookAtTransform)
