/*
 * Draws an arrow for each marker in the store. The root passes the markers, camera and camera
 * target to the container, which gives each marker one view together with its two screen
 * rectangles. A view sets its icon and colour when it renders, but computes its place on each
 * frame as well, because the camera and the units move without any change of state.
 */
#include "battle/render/hud/screen_markers/screen_markers_ui.h"

#include "battle/render/hud/screen_markers/screen_marker_placement.h"
#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void ScreenMarkerUIComponent::OnCreate() {
    selfTransform = Canvas::RectTransform::Of(Owner());
}

void ScreenMarkerUIComponent::OnRender() {
    // A render without a marker or a player is an error, whereas OnFrame skips it quietly, as a
    // frame may come before the state is set.
    if (!IsValid()) {
        throw InvalidOperationException("Invalid marker component state\nmarker:{0},player:{1}",
                                        currentState.MarkerState.has_value(), static_cast<bool>(currentState.Player));
    }
    if (icon) {
        icon->SetReference(currentState.MarkerState->Icon);
    }
    if (background) {
        background->SetColor(currentState.MarkerState->BackgroundColor);
    }
    Place();
}

void ScreenMarkerUIComponent::OnFrame() {
    if (IsValid()) {
        Place();
    }
}

// A unit whose widget is gone leaves its marker hidden until the signals change.
void ScreenMarkerUIComponent::Place() {
    const ScreenMarkerState& marker = *currentState.MarkerState;
    if (!marker.Marker || !currentState.Camera || !currentState.Viewport || !currentState.ScreenViewport) {
        if (toggler) {
            toggler->SetVisible(false);
        }
        return;
    }
    if (!selfTransform) {
        selfTransform = Canvas::RectTransform::Of(Owner());
    }
    const Vector2 screenSize = currentState.ScreenViewport->Size();
    const Canvas::RectTransform& viewport = *currentState.Viewport;
    // The pivot is taken off to get the rectangle's lower left corner: a viewport 800 wide at 0
    // with pivot 0.5 starts at -400. The placement expects this corner, in units from the centre
    // of the screen.
    const Rect area{viewport.AnchoredPosition().x - viewport.Width() * viewport.Pivot().x,
                    viewport.AnchoredPosition().y - viewport.Height() * viewport.Pivot().y, viewport.Width(),
                    viewport.Height()};
    const ScreenMarkerPlacement::Placement placement = ScreenMarkerPlacement::Place(
        currentState.Camera->Value(), currentState.Player->Position(), marker.Marker->Position(), screenSize, area);
    if (toggler) {
        toggler->SetVisible(placement.IsVisible);
    }
    // A hidden marker keeps its old position and rotation; both are set again once it shows.
    if (!placement.IsVisible) {
        return;
    }
    // The placement is measured from the centre of the screen, so the anchors must be there too,
    // whatever the prefab has.
    selfTransform->SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
    selfTransform->SetAnchoredPosition(placement.AnchoredPosition);
    if (pointer) {
        pointer->SetLocalRotation(RotationAround(Axis::Forward, placement.Angle));
    }
}

void ScreenMarkersContainerUIComponent::OnStateChanges() {
    const auto& markers = currentState.MarkersState->Markers;
    // Must come before the loop, which indexes views up to the number of markers.
    GetOrCreateItemViews(markers.Count());
    int index = 0;
    for (const auto& [id, marker] : markers) {
        // Views go by position, not by unit id: when the first of three markers is removed, the
        // second unit moves to the first view. So the whole state is passed each time, icon and
        // colour included.
        UpdateComponent(views[index], {.Camera = currentState.Camera,
                                       .Viewport = viewport,
                                       .ScreenViewport = screenRect,
                                       .Player = currentState.CameraTarget
                                                     ? Handle<Transform>(&currentState.CameraTarget->GetTransform())
                                                     : Handle<Transform>(),
                                       .MarkerState = marker});
        ++index;
    }
}

void ScreenMarkersRootUIComponent::OnStateChanges() {
    // The container gets its camera and target from here, as it has no needs of its own.
    UpdateComponent(markers, {.MarkersState = currentState.Markers,
                              .CameraTarget = Handle<CameraTarget>(cameraTarget),
                              .Camera = Handle<MainCamera>(mainCamera)});
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::ScreenMarkerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ScreenMarkersContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ScreenMarkersRootUIComponent)
