/*
 * Connects the main camera to its users: an entity for battle systems, world-space canvases, and
 * the rigs that frame the camera target. The current location's preset goes into the store, and
 * each rig then compares it with its own type to switch itself on or off. A change of target
 * reaches the rigs separately and leaves their on/off state alone. The helpers at the end only
 * compute or set poses.
 */
#include "battle/render/hud/camera/main_camera.h"

#include "platform/base/log.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {

void MainCameraAuthoring::Init() {
    data = MakeRef<MainCameraData>();
    data->Transform = &mainCamera->Value().GetTransform();
    Ecs::World& entities = world->Value();
    const Ecs::Entity entity = entities.CreateEntity();
    // The entity gets the same object that this component holds, with its Transform already filled
    // in.
    entities.Add(entity, data);
    entities.SetName(entity, "MainCameraData");
}

void MainCameraSetter::Init() {
    if (const Handle<Canvas::UICanvas> canvas = GetComponent<Canvas::UICanvas>()) {
        canvas->SetCamera(&mainCamera->Value());
    }
}

void CameraRigTargetFollow::Init() {
    // Both run once here, so the rig has its target and its on/off state without waiting for a
    // change.
    UpdateTarget();
    UpdateView();
}

void CameraRigTargetFollow::OnCameraTarget(const CameraTarget&) {
    UpdateTarget();
}

void CameraRigTargetFollow::OnPresetChanged(const StateChanged<MainCameraState>&) {
    UpdateView();
}

// A rig of the battle or a hub starts at the target rather than travelling there.
void CameraRigTargetFollow::UpdateTarget() {
    if (!cameraRigVirtualCamera) {
        return;
    }
    Transform& target = cameraTarget->GetTransform();
    if (targetType != Rules::CameraPresetType::GlobalMap) {
        // Only the position comes from the target; the rotation is that of the rig's own object.
        cameraRigVirtualCamera->WarpTo(target.Position(), GetTransform().Rotation());
    }
    cameraRigVirtualCamera->Follow = &target;
    cameraRigVirtualCamera->LookAt = &target;
}

void CameraRigTargetFollow::UpdateView() {
    if (cameraRigVirtualCamera) {
        cameraRigVirtualCamera->SetEnabled(targetType == mainCameraState->Preset);
    }
}

void CameraPresetController::Init() {
    // The event writes the preset into MainCameraState, which the rigs read in UpdateView.
    store->Dispatch(MainCameraPresetChangedEvent{.Preset = locations->Get(locationId->Value).CameraPresetType});
}

void LookAtTransform::OnLateFrame() {
    if (targetTransform) {
        GetTransform().SetRotation(RotationFacing(targetTransform->Forward()));
    }
}

void CameraUtil::FaceTheCamera(Transform& transform, const MainCamera& camera) {
    const Transform& view = camera.GetTransform();
    // Passing the camera's up vector as well makes the canvas follow its roll.
    transform.SetRotation(RotationFacing(view.Forward(), view.Up()));
}

Vector3 CameraUtil::GetCameraPosLookAtPoint(const Transform& camera, const Vector3& point) {
    const Vector3 forward = camera.Forward();
    const Vector3 position = camera.Position();
    // A level view never reaches another height, and the division below would be by zero, so the
    // camera's present position is returned.
    if (forward.y == 0) {
        Log::Error("Couldn't look at point with the same y coord");
        return position;
    }
    // For a camera at height 10, a point at height 0 and a forward of (0, -0.8, 0.6), the distance
    // is 12.5, and the result is the point plus (0, 10, -7.5).
    const float distance = std::abs((position.y - point.y) / forward.y);
    return point - forward * distance;
}

} // namespace Orvane::Battle

// Each type marked ORVANE_DESCRIBED_ONCE in the header has its matching line here; keep the two
// lists in step.
ORVANE_DESCRIBE_HERE(Orvane::Battle::MainCamera)
ORVANE_DESCRIBE_HERE(Orvane::Battle::MainCameraAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::MainCameraSetter)
ORVANE_DESCRIBE_HERE(Orvane::Battle::CameraTarget)
ORVANE_DESCRIBE_HERE(Orvane::Battle::CameraRigTargetFollow)
ORVANE_DESCRIBE_HERE(Orvane::Battle::CameraPresetController)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LookAtTransform)
