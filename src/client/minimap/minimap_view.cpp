/*
 * Runs the minimap as a whole: it derives the map's turn and scale from the battle camera, then
 * hands them to the icons and the terrain picture. The projection is taken once the camera frames
 * its target and again when the field of view changes; until then OnFrame keeps asking. Icons are
 * laid out relative to the world origin, and their root is shifted on each frame to keep the
 * target in the middle. The terrain instead cuts a window around the target out of the location's
 * picture, using the same radius.
 */
#include "client/minimap/minimap_view.h"

#include <cmath>

#include "battle/render/hud/camera/main_camera.h"
#include "client/common/scene_helpers.h"
#include "client/minimap/minimap_hints.h"
#include "client/minimap/minimap_icons_ui.h"
#include "core/content/content_extensions.h"
#include "model/flow/location_exit_block_state.h"
#include "model/flow/player_location_state_utils.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/runtime_location_state.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera_rig.h"
#include "platform/render/sprite.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Minimap {

using MinimapUtility::CalculateMinimapPosition;

void MinimapTerrainUIComponent::OnStateChanges() {
    if (!currentState.HasMap) {
        return;
    }
    // The entry may be null without a map, so it is read after the check above.
    const Rules::LocationMinimapEntry& entry = *currentState.MinimapEntry;
    internalState.MinimapReference = entry.Minimap;
    const float maskWidth = mask->Width();
    // The radius spans the mask, and an image wider than the mask has to show more of the world at
    // the same scale: radius 30 with a 300 wide image and a 200 wide mask gives 45. A mask without
    // width gives 0, hence an empty window.
    internalState.RadarRadius = maskWidth > 0 ? currentState.Radius * imageRectTransform->Width() / maskWidth : 0;
    internalState.Bounds = Bounds::FromSize(entry.LocationCenter, entry.LocationSize);
    // The window's size as a share of the picture: radius 45 in a location 450 units long shows
    // 0.2 of it.
    internalState.Width = 2 * internalState.RadarRadius / entry.LocationSize.x;
    internalState.Height = 2 * internalState.RadarRadius / entry.LocationSize.z;
}

void MinimapTerrainUIComponent::OnRender() {
    image->SetEnabled(currentState.HasMap);
    if (!currentState.HasMap) {
        return;
    }
    load = Core::ContentExtensions::LoadAssetSafeWithGCAsync<Render::Sprite>(internalState.MinimapReference);
    // Loads may finish after a newer one has started. The identity taken here tells them apart, so
    // a late result does not replace the current picture; a failed load leaves the image as it
    // was.
    load.OnCompleted({this, [this, identity = load.Identity()] {
                          if (load.Identity() != identity || !load.Result()) {
                              return;
                          }
                          image->SetTexture(load.Result()->Texture);
                          // Has to be set before the window is shown, since ShowWindow takes its
                          // part within this rectangle.
                          pictureUv = load.Result()->Uv;
                          UpdateMinimapRectView();
                      }});
}

void MinimapTerrainUIComponent::UpdateMinimapRectView() {
    if (!currentState.CameraTarget || !currentState.HasMap) {
        return;
    }
    const Vector3 position = currentState.CameraTarget->GetTransform().Position();
    const Vector3 min = internalState.Bounds.Min();
    const Vector3& size = currentState.MinimapEntry->LocationSize;
    const float radius = internalState.RadarRadius;
    // The window's lower corner and size in shares of the picture. With x from -200 to 200, radius
    // 50 and the target at x = 100, it starts at (100 - 50 + 200) / 400 = 0.625 and is 0.25 wide.
    ShowWindow({(position.x - radius - min.x) / size.x, (position.z - radius - min.z) / size.z, internalState.Width,
                internalState.Height});
}

// The window may reach past the picture, near the location's edge: there the map shows its own background rather than
// the picture's edge pixels drawn out. The image covers only the part of the window that lies on the picture, and
// shows only that part of it. A small picture shares its texture with other sprites, so the part is taken within the
// picture's own rectangle of the texture.
void MinimapTerrainUIComponent::ShowWindow(const Rect& window) {
    const Vector2 low = glm::max(window.Min(), Vector2(0, 0));
    const Vector2 high = glm::min(window.Max(), Vector2(1, 1));
    // Nothing of the picture is in view, so both anchors meet in one point and the image has no
    // area.
    if (window.IsEmpty() || high.x <= low.x || high.y <= low.y) {
        image->SetUv({});
        image->GetRect().SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
        image->GetRect().SetOffsets({}, {});
        return;
    }
    image->SetUv(Rect::FromCorners(pictureUv.PointAt(low), pictureUv.PointAt(high)));
    // Anchors are shares of the window, not of the picture: for a window from -0.1 to 0.3 the
    // picture starts at 0.1 / 0.4 = 0.25, and the left quarter stays background.
    image->GetRect().SetAnchors({(low - window.Min()) / window.Size(), (high - window.Min()) / window.Size()});
    image->GetRect().SetOffsets({}, {});
}

// Two opposite corners span the box of a rectangle whose sides lie along the world axes. The
// callers measure minimapViewportRoot, not minimapViewport, which UpdateProjection turns.
Bounds MinimapUIComponent::CalculateWorldBounds(const Canvas::RectTransform& rectangle) {
    const std::array<Vector3, 4> corners = rectangle.WorldCorners();
    return Bounds::FromCorners(corners[0], corners[2]);
}

void MinimapUIComponent::OnCreate() {
    // The handler is looked up at the click, so a later state's OnClick takes effect without
    // subscribing again.
    toGlobalMapButton->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
    internalState.ViewportWorldBounds = CalculateWorldBounds(*minimapViewportRoot);
    internalState.LastPosition = GetTransform().Position();
    internalState.MinimapConfig = {.Center = {}, .Scale = 1};
}

// The camera frames the target once a director's live rig follows the target and no glide from another rig is under
// way; a camera that no director moves, once it looks at the target within about five degrees. Until then (it glides
// over from the view before the battle, or has not begun to follow the target) its place says nothing of the battle's
// view, and a projection taken from it would turn and scale the map wrongly for the whole battle: the map waits for
// the camera instead.
bool MinimapUIComponent::IsCameraOnTarget() const {
    const Render::Camera& camera = currentState.Camera->Value();
    const Transform& target = currentState.Target->GetTransform();
    const Vector3 offset = target.Position() - camera.GetTransform().Position();
    const float distance = glm::length(offset);
    // A camera that still stands on its target, as one whose rig has not placed it yet, gives the map no size.
    if (distance <= 1e-5f) {
        return false;
    }
    if (const Handle<Render::CameraDirector> director = camera.GetComponent<Render::CameraDirector>()) {
        const Handle<Render::CameraRig>& rig = director->LiveRig();
        return rig && rig->Follow == &target && !director->IsBlending();
    }
    // The dot product of two unit vectors is the cosine of the angle between them.
    return glm::dot(offset / distance, camera.GetTransform().Forward()) >= 0.9962f;
}

// UpdateProjection stores the field of view it used, so an equal value means that the projection
// is up to date. While the camera is not on the target nothing is stored, and the projection stays
// due.
bool MinimapUIComponent::IsProjectionDue() const {
    return currentState.Camera->Value().FieldOfView != internalState.Fov && IsCameraOnTarget();
}

void MinimapUIComponent::UpdateProjection() {
    const Render::Camera& camera = currentState.Camera->Value();
    internalState.Fov = camera.FieldOfView;
    const Vector3 offset = currentState.Target->GetTransform().Position() - camera.GetTransform().Position();
    Vector3 horizontal(offset.x, 0, offset.z);
    const float horizontalLength = glm::length(horizontal);
    // A camera straight above its target has no horizontal direction; the zero vector makes the
    // angle 0.
    horizontal = horizontalLength <= 1e-5f ? Vector3{} : horizontal / horizontalLength;
    // Brings the camera's viewing direction to the top of the map: looking along +x gives +90
    // degrees, which turns map +x upwards.
    minimapViewport->SetLocalRotation(
        RotationAround(Axis::Forward, MinimapUtility::SignedAngleAboutUp(Axis::Forward, horizontal)));
    const float multiplier = currentState.MinimapRegistry->GetSingleton().RadiusMultiplier;
    // At distance 20, a field of view of 45 degrees and multiplier 1 the radius is 20; a viewport
    // 200 high then gets 200 / 40 = 5 map pixels per unit.
    internalState.Radius = glm::length(offset) * std::tan(glm::radians(internalState.Fov)) * multiplier;
    const float scale = internalState.Radius > 0 ? minimapViewport->Height() / (2 * internalState.Radius) : 1;
    // The centre stays at the world origin, so a moving target does not change where the other
    // icons lie; UpdateMinimapPosition shifts their root instead.
    internalState.MinimapConfig = {.Center = {}, .Scale = scale};
}

void MinimapUIComponent::OnFrame() {
    // Goes through OnStateChanges rather than UpdateProjection alone, because icons and terrain
    // need the new scale and radius handed to them. The null checks come first, as IsProjectionDue
    // reads both camera and target.
    if (currentState.IsActive && currentState.Target && currentState.Camera && IsProjectionDue()) {
        OnStateChanges();
    }
    UpdateMinimapPosition();
}

void MinimapUIComponent::OnStateChanges() {
    if (!currentState.IsActive) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    const Vector3 moved = position - internalState.LastPosition;
    // Compares squared lengths, so the bounds are measured again after a move of about 0.00001
    // units or more.
    if (glm::dot(moved, moved) >= 9.9999994e-11f) {
        internalState.ViewportWorldBounds = CalculateWorldBounds(*minimapViewportRoot);
        internalState.LastPosition = position;
    }
    // The tooltip needs neither target nor camera, so it is updated before the check for them.
    if (currentState.LocationProgress && currentState.GlobalMapNodeRegistry) {
        UpdateComponent(locationTooltip, {.CurrentQuest = currentState.CurrentQuest,
                                          .DiariesState = currentState.DiariesState,
                                          .PlayerLocationState = currentState.PlayerLocationState,
                                          .LocationProgress = currentState.LocationProgress,
                                          .LocationExitBlockState = currentState.LocationExitBlockState,
                                          .ReputationRestrictionsProvider = currentState.ReputationRestrictionsProvider,
                                          .GlobalMapNodeRegistry = currentState.GlobalMapNodeRegistry,
                                          .LocationRegistry = currentState.LocationRegistry,
                                          .GlobalMapProvider = currentState.GlobalMapProvider});
    }
    if (!currentState.Target || !currentState.Camera) {
        return;
    }
    // Has to precede the updates below, which pass on the scale and radius it sets.
    if (IsProjectionDue()) {
        UpdateProjection();
    }
    UpdateComponent(minimapIcons, {.MinimapConfig = internalState.MinimapConfig,
                                   .CameraTarget = currentState.Target,
                                   .Icons = currentState.Icons,
                                   .Viewport = minimapViewport,
                                   .ViewportWorldBounds = internalState.ViewportWorldBounds,
                                   .IconsRegistry = currentState.MinimapIconsRegistry,
                                   .OffMapIconsRegistry = currentState.MinimapOffMapIconsRegistry});
    const Core::LocationId location = Model::GetCurrentLocation(currentState.PlayerLocationState);
    const Rules::LocationMinimapEntry* entry =
        currentState.LocationMinimapRegistry ? currentState.LocationMinimapRegistry->TryGet(location) : nullptr;
    // A location without an entry or picture still updates the terrain, which then switches its
    // image off.
    UpdateComponent(minimapTerrain, {.HasMap = entry && entry->Minimap.IsSet(),
                                     .Radius = internalState.Radius,
                                     .MinimapEntry = entry,
                                     .MainCamera = currentState.Camera,
                                     .CameraTarget = currentState.Target,
                                     .MinimapRegistry = currentState.MinimapRegistry});
    UpdateComponent(minimapPlayerCount, {.RuntimeLocationState = currentState.RuntimeLocationState,
                                         .LocationId = location,
                                         .LocationRegistry = currentState.LocationRegistry});
}

void MinimapUIComponent::OnRender() {
    if (visual) {
        visual->SetActive(currentState.IsActive);
    }
    UpdateMinimapPosition();
}

void MinimapUIComponent::UpdateMinimapPosition() {
    if (!currentState.Target) {
        return;
    }
    // The negated position cancels the target's own: at x = 10 and scale 5 its icon lies at 50 and
    // the root at -50, which puts it at 0.
    minimapIconsRoot->SetAnchoredPosition(
        -CalculateMinimapPosition(currentState.Target->GetTransform().Position(), internalState.MinimapConfig));
}

} // namespace Orvane::Client::Minimap

ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapTerrainUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapUIComponent)
