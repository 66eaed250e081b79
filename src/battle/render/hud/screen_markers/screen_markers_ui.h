/*
 * Declares the three levels of the marker UI and the state each hands to the next. The root takes
 * the markers from the store and the camera and its target from its needs, the container adds the
 * screen rectangles, and each marker view receives everything it needs to place itself. Data flows
 * down only; a view changes nothing in the store.
 */
#pragma once

#include <optional>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/screen_markers/screen_marker_states.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {

struct ScreenMarkerCurrentState {
    Handle<MainCamera> Camera;
    Handle<Canvas::RectTransform> Viewport;
    Handle<Canvas::RectTransform> ScreenViewport;
    // The camera target's transform, from which the line to the marked unit is drawn.
    Handle<Transform> Player;
    // Empty until the container has passed a marker.
    std::optional<ScreenMarkerState> MarkerState;
};

// An arrow on the edge of the screen, towards a marked unit that is out of view.
class ScreenMarkerUIComponent final : public UI::UIComponent<ScreenMarkerCurrentState> {
    void OnCreate() override;
    void OnRender() override;
    void OnFrame() override;

    // Covers the two values that Place uses unchecked. A missing camera, rectangle or unit
    // transform does not count as invalid: Place hides the arrow instead.
    bool IsValid() const { return currentState.MarkerState && currentState.Player; }
    // Call it only when IsValid() holds.
    void Place();

    Handle<Canvas::RectTransform> pointer;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Image> background;
    Handle<UI::ViewToggler> toggler;
    // Not among the described fields below, since it is taken from the owner in code.
    Handle<Canvas::RectTransform> selfTransform;

    ORVANE_FIELDS(pointer, icon, background, toggler)
};

struct ScreenMarkersContainerCurrentState {
    Snapshot<ActiveScreenMarkersState> MarkersState;
    // May be empty; the views then get no player and are not valid.
    Handle<CameraTarget> CameraTarget;
    Handle<MainCamera> Camera;
};

class ScreenMarkersContainerUIComponent final
    : public UI::ContainerUIComponent<ScreenMarkersContainerCurrentState, UI::None, ScreenMarkerUIComponent> {
    void OnStateChanges() override;

    // The whole screen, and the part of it in which a unit counts as seen; both centred on the screen.
    Handle<Canvas::RectTransform> screenRect;
    Handle<Canvas::RectTransform> viewport;

    ORVANE_FIELDS(screenRect, viewport)
};

struct ScreenMarkersCurrentState {
    Snapshot<ActiveScreenMarkersState> Markers;
};

// The store's markers are its whole state; the camera and the target are needs, added when the
// state is passed on.
class ScreenMarkersRootUIComponent final : public UI::RootUIComponent<ScreenMarkersCurrentState> {
    void OnStateChanges() override;

    Need<MainCamera> mainCamera;
    Need<CameraTarget> cameraTarget;
    Handle<ScreenMarkersContainerUIComponent> markers;

    ORVANE_FIELDS(mainCamera, cameraTarget, markers)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::ScreenMarkerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ScreenMarkersContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ScreenMarkersRootUIComponent)
