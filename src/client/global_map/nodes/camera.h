#pragma once

#include <span>
#include <vector>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/global_map/nodes/nodes_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/flow/flow_events.h"
#include "model/global_map/global_map_markers.h"
#include "model/global_map/selection_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/tween.h"
#include "platform/base/math/bounds.h"
#include "platform/base/math/rect.h"
#include "platform/input/input_action.h"
#include "rules/global_map/global_map_provider.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::GlobalMap {

enum class GlobalMapCameraControlType { Move, Focus };
ORVANE_ENUM(GlobalMapCameraControlType, Move, Focus)

// The camera of the map, the area it may cover and the transform that it follows.
class GlobalMapCamera final : public Data {
public:
    GlobalMapCameraControlType CameraState = GlobalMapCameraControlType::Move;
    Rect TerrainBoundRect; // x is world x, y is world z
    Handle<Render::Camera> Camera;
    Handle<Transform> CameraTargetTransform;
};

struct GlobalMapCameraControlChangedEvent : Event {
    GlobalMapCameraControlType CameraState = GlobalMapCameraControlType::Move;
};

// Everything the map's camera hits lies on this layer: the ground and the plate under it.
inline constexpr int GlobalMapGroundLayer = 19;

// At the start of the map: the area the camera may cover, a flat ground under the map, and the camera over the
// player's location.
class GlobalMapCameraController final : public ObjectComponent {
public:
    // The box around the nodes and the origin, twice as wide and deep; the rectangle the camera target keeps to.
    static std::pair<Bounds, Rect> CalculateBoundRect(const GlobalMapNodesState& nodes, float left, float top,
                                                      float right, float bottom);

private:
    void Init() override;
    void OnControlChanged(const GlobalMapCameraControlChangedEvent& event);
    void CreateBoxSubstrate(const Bounds& draggableBounds);
    void FocusOnCurrentLocation();

    Need<Battle::MainCamera> mainCamera;
    Need<IStore> store;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<GlobalMapNodesState> globalMapNodesState;
    Need<Model::SceneLoaded> sceneLoaded;
    Optional<GlobalMapCamera> globalMapCamera;
    Handle<Transform> cameraTransform;

    ORVANE_FIELDS(mainCamera, store, uiGeneralRegistry, playerLocationState, globalMapProvider, globalMapNodesState,
                  sceneLoaded, globalMapCamera, cameraTransform)
    ORVANE_HANDLERS(OnControlChanged)
};

enum class ControllerState { None, Drag, Inertia };
ORVANE_ENUM(ControllerState, None, Drag, Inertia)

// Drags the map under the finger, lets it glide on after a release, and keeps it inside its area.
class GlobalMapMoveCameraController final : public ObjectComponent {
public:
    // A step of the camera target to `wanted`, on one axis: only moves back inwards are taken outside [min, max].
    static float KeepInside(float wanted, float current, float min, float max);
    // A step of the camera target from `current` to `wanted` that keeps one of the nodes on the screen, as `camera`
    // sees it from `current`: the whole step, else its move along x or z alone, else none. From a place that shows no
    // node any step is taken.
    static Vector3 KeepANodeInView(const Render::Camera& camera, std::span<const Vector3> nodes, const Vector3& current,
                                   const Vector3& wanted);

    ControllerState DragState() const { return state; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { state = ControllerState::None; }
    void OnDestroyed() override;
    void OnBlocker(const Model::GlobalMapCameraMovementInputBlocker& blocker);
    void UpdateInputs();
    bool ReadPointer(Vector3& point) const;
    void ProcessInput();
    void UpdateDragState(ControllerState newState);
    bool IsPointerOverUIObject();

    Need<IStore> store;
    Need<GlobalMapCamera> globalMapCamera;
    Optional<GlobalMapNodesState> globalMapNodesState;
    Optional<Model::GlobalMapCameraMovementInputBlocker> inputBlocker;
    Input::InputAction pressAction;
    Input::InputAction positionAction;
    float smoothTime = 0.08f;
    float maxSpeed = 400;
    float inertiaTime = 0.6f;
    float inertiaSensitivity = 0.01f;

    Vector3 targetPointerPos{};
    Vector3 currentPointerPos{};
    Vector3 currentVelocity{};
    float timeSpentInInertia = 0;
    ControllerState state = ControllerState::None;
    std::vector<Handle<SceneObject>> uiRaycastResults;
    std::vector<Vector3> nodePositions;

    ORVANE_FIELDS(store, globalMapCamera, globalMapNodesState, inputBlocker, pressAction, positionAction, smoothTime,
                  maxSpeed, inertiaTime, inertiaSensitivity)
    ORVANE_HANDLERS((OnBlocker, OnDefined | OnUndefined))
};

// Glides the camera to the selected node, and keeps dragging off while it does.
class GlobalMapFocusCameraController final : public ObjectComponent {
public:
    void FocusOnPoint(const Vector3& point);

private:
    void Init() override { FocusOnNode(globalMapSelectionState->SelectedNodeId); }
    void OnScreen(const StateChanged<Model::ScreenState>&) { FocusOnNode(globalMapSelectionState->SelectedNodeId); }
    void OnSelection(const StateChanged<Model::GlobalMapSelectionState>& change) {
        FocusOnNode(change.State->SelectedNodeId);
    }
    void FocusOnNode(Core::GlobalMapNodeId node);
    void OnDisabled() override { tween.Stop(); }
    void OnFocusEnded();

    Need<IStore> store;
    Need<GlobalMapNodesState> globalMapNodesState;
    Need<Model::GlobalMapSelectionState> globalMapSelectionState;
    Need<Model::ScreenState> screenState;
    Need<GlobalMapCamera> globalMapCamera;
    float animationTime = 0.5f;

    Animation::Tween tween;

    ORVANE_FIELDS(store, globalMapNodesState, globalMapSelectionState, screenState, globalMapCamera, animationTime)
    ORVANE_HANDLERS(OnScreen, OnSelection)
};

} // namespace Orvane::Client::GlobalMap
