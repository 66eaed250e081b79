/*
 * Moves the map camera by moving one target transform that the camera follows. At the start the
 * first controller computes the allowed area, lays a flat collider under the map, places the
 * target at the player's location and publishes the shared GlobalMapCamera. The move controller
 * then turns pointer drags into steps of the target, limited by the area and by the need to keep a
 * node in view. The focus controller glides the target to a node, and switches the shared state to
 * Focus meanwhile so that dragging stops.
 */
#include "client/global_map/nodes/camera.h"

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "platform/base/clock.h"
#include "platform/canvas/pointers.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/scene/scene.h"
#include "rules/global_map/global_map_provider.h"

namespace Orvane::Client::GlobalMap {
namespace {

// A mask with only bit 19 set, so pointer rays look for the ground layer and not for nodes.
constexpr int GroundMask = 1 << GlobalMapGroundLayer;
// The game time that one frame moves a focus on by at most: that of a frame at 30 a second.
constexpr float LongestGlideStep = 1.0f / 30;
// Of the screen's width and height, the part along each edge where a node counts as off it: the hub lies there.
constexpr Vector2 OffScreenMargin{0.12f, 0.15f};

// True once one node, moved by minus `shift`, lies in front of the camera and between 0.12 and
// 0.88 across and 0.15 and 0.85 up the screen. The z test matters because a point behind the
// camera can still project into that range. With no nodes the answer is false.
bool ShowsANode(const Render::Camera& camera, std::span<const Vector3> nodes, const Vector3& shift) {
    for (const Vector3& node : nodes) {
        const Vector3 seen = camera.WorldToViewport(node - shift);
        if (seen.z > 0 && seen.x >= OffScreenMargin.x && seen.x <= 1 - OffScreenMargin.x &&
            seen.y >= OffScreenMargin.y && seen.y <= 1 - OffScreenMargin.y) {
            return true;
        }
    }
    return false;
}

// A critically damped spring towards the target, no faster than `maxSpeed`.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    // Speed is limited by shortening the distance the spring sees: 400 * 0.08 lets it pull over at
    // most 32 units.
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange && length > 0) {
        change *= maxChange / length;
    }
    const Vector3 reached = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 result = reached + (change + temp) * decay;
    // A positive product means the result went past the target. It is put on the target and the
    // velocity becomes zero, so the spring does not swing back.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / Max(deltaTime, 0.0001f);
    }
    return result;
}

} // namespace

std::pair<Bounds, Rect> GlobalMapCameraController::CalculateBoundRect(const GlobalMapNodesState& nodes, float left,
                                                                      float top, float right, float bottom) {
    // Without nodes both the box and the rectangle come back empty.
    if (nodes.Nodes.Count() == 0) {
        return {};
    }
    Bounds box;
    for (const auto& [id, node] : nodes.Nodes) {
        box.Include(node->Owner().GetTransform().Position());
    }
    // Extents are half sizes. If the box spans x from -10 to 30, its centre is 10 and its extent
    // 20; doubled to 40, the plate spans -30 to 50. The height is left as it is.
    const Bounds draggable{box.Center, {box.Extents.x * 2, box.Extents.y, box.Extents.z * 2}};
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // World z becomes the rectangle's y, so `bottom` widens the low z side and `top` the high one.
    // A span of -10 to 30 with left and right offsets of 5 gives -15 to 35.
    return {draggable, Rect::FromCorners({min.x - left, min.z - bottom}, {max.x + right, max.z + top})};
}

void GlobalMapCameraController::Init() {
    const Battle::UIGeneralEntry& offsets = uiGeneralRegistry->GetSingleton();
    const auto [draggableBounds, rect] = CalculateBoundRect(
        *globalMapNodesState, offsets.GlobalMapCameraBoundsLeftOffset, offsets.GlobalMapCameraBoundsTopOffset,
        offsets.GlobalMapCameraBoundsRightOffset, offsets.GlobalMapCameraBoundsBottomOffset);
    CreateBoxSubstrate(draggableBounds);
    // Comes before the camera is published, so that a glide by the focus controller starts from
    // the player's location.
    FocusOnCurrentLocation();
    auto camera = MakeRef<GlobalMapCamera>();
    camera->TerrainBoundRect = rect;
    camera->Camera = &mainCamera->Value();
    camera->CameraTargetTransform = cameraTransform;
    // Published last, with its fields filled in, because the other two controllers need this
    // object and read its transform and area.
    Define(Ref<GlobalMapCamera>(camera));
}

void GlobalMapCameraController::OnControlChanged(const GlobalMapCameraControlChangedEvent& event) {
    // The camera is optional here: an event that arrives before Init has published it is dropped.
    if (globalMapCamera) {
        globalMapCamera->CameraState = event.CameraState;
    }
}

void GlobalMapCameraController::CreateBoxSubstrate(const Bounds& draggableBounds) {
    const Handle<SceneObject> substrate = SceneObject::Create("TerrainSubstrate", &Owner());
    substrate->SetLayer(GlobalMapGroundLayer);
    // Lowered by the half height, the plate lies level with the lowest point of the box. Being
    // wider than the node area, it gives pointer rays something to hit beyond the terrain.
    substrate->GetTransform().SetPosition(draggableBounds.Center - Axis::Up * draggableBounds.Extents.y);
    const Handle<Render::BoxCollider> collider = substrate->AddComponent<Render::BoxCollider>();
    collider->Size = {2 * draggableBounds.Extents.x, 0, 2 * draggableBounds.Extents.z};
}

void GlobalMapCameraController::FocusOnCurrentLocation() {
    const auto node = globalMapProvider->TryGetGlobalMapNodeByLocationId(playerLocationState->CurrentLocationId);
    // With no node for the location, or no view for the node, the target stays where it is.
    if (!node) {
        return;
    }
    if (const Handle<GlobalMapNodeUIComponent>* component = globalMapNodesState->Nodes.Find(*node)) {
        cameraTransform->SetPosition((*component)->Owner().GetTransform().Position());
    }
}

// An outward step is refused whole, not cut at the edge: with max 100, going from 98 to 105 stays
// at 98. From 110, already outside, a step to 104 is taken. On the low side with min 0, going from
// 2 to -3 stays at 2, while -5 to -2 is taken.
float GlobalMapMoveCameraController::KeepInside(float wanted, float current, float min, float max) {
    if (wanted >= max) {
        return Min(wanted, current);
    }
    if (wanted <= current && wanted <= min) {
        return current;
    }
    return wanted;
}

// The area is the box round the nodes with a border, and its corners lie beyond every node: a drag there would leave
// the player looking at bare land, with no node to come back by. Moving the camera by a step is seen as moving the
// nodes by the opposite.
Vector3 GlobalMapMoveCameraController::KeepANodeInView(const Render::Camera& camera, std::span<const Vector3> nodes,
                                                       const Vector3& current, const Vector3& wanted) {
    // If nothing is in view already, refusing steps would trap the camera there.
    if (!ShowsANode(camera, nodes, {})) {
        return wanted;
    }
    // The whole step is tried first, then x alone, then z alone, so a diagonal drag slides along
    // the limit instead of sticking to it.
    for (const Vector3& step :
         {wanted, Vector3(wanted.x, wanted.y, current.z), Vector3(current.x, wanted.y, wanted.z)}) {
        if (ShowsANode(camera, nodes, step - current)) {
            return step;
        }
    }
    return current;
}

void GlobalMapMoveCameraController::OnFirstFrame() {
    UpdateInputs();
    store->Dispatch(Battle::MainCameraPresetChangedEvent{.Preset = Rules::CameraPresetType::GlobalMap});
}

// Called both when a blocker appears and when it goes away, so the argument is ignored and the
// optional field is read again.
void GlobalMapMoveCameraController::OnBlocker(const Model::GlobalMapCameraMovementInputBlocker&) {
    UpdateInputs();
}

void GlobalMapMoveCameraController::UpdateInputs() {
    if (inputBlocker) {
        pressAction.Disable();
        positionAction.Disable();
        return;
    }
    pressAction.Enable();
    positionAction.Enable();
}

void GlobalMapMoveCameraController::OnDestroyed() {
    pressAction.Disable();
    positionAction.Disable();
    ObjectComponent::OnDestroyed();
}

// When the ray misses the ground, `point` is left untouched and the callers go on with the last
// point they had.
bool GlobalMapMoveCameraController::ReadPointer(Vector3& point) const {
    const Render::Camera& camera = *globalMapCamera->Camera;
    const Render::Ray ray = camera.ScreenRay(positionAction.ReadVector());
    if (const auto hit = Render::CastRay(ray, camera.FarClip, GroundMask)) {
        point = hit->Point;
        return true;
    }
    return false;
}

void GlobalMapMoveCameraController::ProcessInput() {
    if (pressAction.WasPressedThisFrame()) {
        UpdateDragState(ControllerState::Drag);
    }
    // Not an else: a press and release within one frame starts the drag and ends it straight away.
    if (pressAction.WasReleasedThisFrame()) {
        UpdateDragState(ControllerState::Inertia);
    }
}

void GlobalMapMoveCameraController::UpdateDragState(ControllerState newState) {
    if (newState == ControllerState::None) {
        state = ControllerState::None;
        return;
    }
    // Also taken from Inertia, so a new press catches a map that is still gliding. The spring
    // starts at rest, without speed from the last drag.
    if (newState == ControllerState::Drag && state != ControllerState::Drag) {
        ReadPointer(currentPointerPos);
        currentVelocity = {};
        state = ControllerState::Drag;
        return;
    }
    ReadPointer(targetPointerPos);
    // A release counts only after a drag. One whose press was over the UI leaves the state at
    // None.
    if (newState == ControllerState::Inertia && state == ControllerState::Drag) {
        timeSpentInInertia = 0;
        const Vector3 drag = targetPointerPos - currentPointerPos;
        // The throw grows with the square of the distance the map still lags behind the pointer.
        // The factors make 0.006, so a lag of 10 adds 0.6 while a lag of 50 adds 15.
        targetPointerPos += drag * glm::length(drag) * inertiaSensitivity * inertiaTime;
        state = ControllerState::Inertia;
    }
}

bool GlobalMapMoveCameraController::IsPointerOverUIObject() {
    if (!pressAction.IsPressed()) {
        return false;
    }
    uiRaycastResults.clear();
    Canvas::Pointers::Raycast(positionAction.ReadVector(), uiRaycastResults);
    for (const Handle<SceneObject>& hit : uiRaycastResults) {
        // The ground is hit by this raycast too and must not count as UI, or no drag could start.
        if (hit && hit->Layer() != GlobalMapGroundLayer) {
            return true;
        }
    }
    return false;
}

void GlobalMapMoveCameraController::OnFrame() {
    // During a focus the drag is dropped, not paused: a finger still down has to press again
    // afterwards.
    if (globalMapCamera->CameraState != GlobalMapCameraControlType::Move) {
        state = ControllerState::None;
        return;
    }
    // Checked only while idle, so a drag begun on the map goes on when the pointer crosses a
    // button.
    if (state == ControllerState::None && IsPointerOverUIObject()) {
        return;
    }
    ProcessInput();
    if (state == ControllerState::None) {
        return;
    }
    Transform& target = *globalMapCamera->CameraTargetTransform;
    const Vector3 position = target.Position();
    const float deltaTime = Clock::DeltaTime();
    Vector3 wanted;
    if (state == ControllerState::Drag) {
        // currentPointerPos stays at the ground point first grabbed, while the target is the point
        // now under the pointer. If 10 was grabbed and the pointer is at 14, a spring step to 11
        // moves the camera by -1. That brings the point under the pointer back towards 10, so the
        // gap closes as the camera moves.
        ReadPointer(targetPointerPos);
        const Vector3 step =
            SmoothDamp(currentPointerPos, targetPointerPos, currentVelocity, smoothTime, maxSpeed, deltaTime);
        wanted = currentPointerPos - step + position;
    } else {
        const Vector3 offset = targetPointerPos - currentPointerPos;
        // The glide ends after 0.6 s, or once less than about 0.32 units remain, as the distance
        // is compared squared.
        if (timeSpentInInertia > inertiaTime || glm::dot(offset, offset) < 0.1f) {
            state = ControllerState::None;
            return;
        }
        timeSpentInInertia += deltaTime;
        const Vector3 old = currentPointerPos;
        // Covers a share of the remaining way equal to the frame time, so the glide slows down by
        // itself: about 45% is done in 0.6 s. The clamp keeps a long frame from overshooting.
        currentPointerPos += offset * Clamp(deltaTime, 0.0f, 1.0f);
        wanted = old - currentPointerPos + position;
    }
    const Rect& bounds = globalMapCamera->TerrainBoundRect;
    // Each axis is limited on its own, so a map stopped at one side can still move along it.
    const float x = KeepInside(wanted.x, position.x, bounds.X, bounds.X + bounds.Width);
    const float z = KeepInside(wanted.z, position.z, bounds.Y, bounds.Y + bounds.Height);
    const Vector3 inside{x, position.y, z};
    // Without node data or a camera the visibility test can't run, and only the area limits the
    // step.
    if (!globalMapNodesState || !globalMapCamera->Camera) {
        target.SetPosition(inside);
        return;
    }
    nodePositions.clear();
    for (const auto& [id, node] : globalMapNodesState->Nodes) {
        // Inactive nodes are left out: they can't be seen, so they must not count as a node in
        // view.
        if (node && node->Owner().IsActiveInHierarchy()) {
            nodePositions.push_back(node->Owner().GetTransform().Position());
        }
    }
    target.SetPosition(KeepANodeInView(*globalMapCamera->Camera, nodePositions, position, inside));
}

void GlobalMapFocusCameraController::FocusOnNode(Core::GlobalMapNodeId node) {
    if (const Handle<GlobalMapNodeUIComponent>* component = globalMapNodesState->Nodes.Find(node)) {
        FocusOnPoint((*component)->Owner().GetTransform().Position());
    }
}

void GlobalMapFocusCameraController::FocusOnPoint(const Vector3& point) {
    // Has to be read before Stop, which ends the running tween.
    const bool wasRunning = tween.IsRunning();
    tween.Stop();
    const Handle<Transform>& target = globalMapCamera->CameraTargetTransform;
    const Vector3 current = target->Position();
    // Height is kept, so a focus only moves the target across the map.
    const Vector3 destination{point.x, current.y, point.z};
    const Vector3 offset = destination - current;
    // Compared squared, this is a distance of about 0.00035: the target is there already and needs
    // no tween.
    if (glm::dot(offset, offset) < 1.1920929e-7f) {
        // A focus that was cut short here would never complete, and dragging would stay off.
        if (wasRunning) {
            Send(GlobalMapCameraControlChangedEvent{.CameraState = GlobalMapCameraControlType::Move});
        }
        return;
    }
    // Sent before the tween starts, so the move controller stops stepping the same transform.
    // OnFocusEnded gives control back when the glide completes.
    Send(GlobalMapCameraControlChangedEvent{.CameraState = GlobalMapCameraControlType::Focus});
    tween = Animation::Tween::Position(target, destination, animationTime);
    tween.Call({this, &GlobalMapFocusCameraController::OnFocusEnded});
    // The map's first frames after a location are long; the glide from where the player was to the node it was sent
    // to is to be seen all the same, not found already over.
    tween.StepsAtMost(LongestGlideStep);
}

void GlobalMapFocusCameraController::OnFocusEnded() {
    Send(GlobalMapCameraControlChangedEvent{.CameraState = GlobalMapCameraControlType::Move});
}

} // namespace Orvane::Client::GlobalMap
