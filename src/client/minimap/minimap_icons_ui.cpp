/*
 * Draws the minimap's icons: the container gives each entry of the icon list a view, and each view
 * places, turns and colours one icon. UpdateView writes the entry's look, its target and the
 * shared projection into the view's current state. From that state OnStateChanges places the icon
 * and decides whether it lies off the map, OnRender applies the look and swaps icon and edge
 * marker, and OnFrame follows the target. The off-map test reads the icon's world position, so the
 * icon has to be placed before the test runs.
 */
#include "client/minimap/minimap_icons_ui.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Client::Minimap {
namespace {

using MinimapUtility::CalculateMinimapPosition;
using MinimapUtility::CalculateRotation;

// The distance along the ray at which it enters the box, or, from inside, minus the distance back to its boundary. A
// point at the centre has no direction: its way out is the nearest edge, so that it lies as deep inside as it can.
float SignedDistanceToBox(const Vector2& origin, const Vector2& direction, const Vector2& min, const Vector2& max) {
    // Each axis has two crossings, and the smaller is where the ray enters that axis's range; it
    // is in the box once it has entered both, hence the maximum. For sides at -100 and 100 and a
    // ray towards the centre, x = 150 gives 50 and x = 90 gives -10. The far side is not checked,
    // so the ray must aim into the box.
    float nearest = -std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to an axis does not cross its sides, and dividing by so small a component
        // could give infinity or NaN.
        if (std::abs(direction[axis]) < 1e-12f) {
            continue;
        }
        const float first = (min[axis] - origin[axis]) / direction[axis];
        const float second = (max[axis] - origin[axis]) / direction[axis];
        nearest = std::max(nearest, std::min(first, second));
    }
    if (std::isfinite(nearest)) {
        return nearest;
    }
    const Vector2 fromMin = origin - min;
    const Vector2 toMax = max - origin;
    return -std::min({fromMin.x, fromMin.y, toMax.x, toMax.y});
}

} // namespace

void MinimapIconUIComponent::OnStateChanges() {
    // A view has no look until UpdateView has filled it.
    if (!currentState.ReferenceConfig || !currentState.IconConfig) {
        return;
    }
    if (!currentState.ReferenceConfig->StaticPosition && IsTargetAlive()) {
        iconTransform->SetAnchoredPosition(
            CalculateMinimapPosition(currentState.Target->Position(), currentState.MinimapConfig));
    }
    internalState.HasOffMapIcon = currentState.OffMapIconConfig != nullptr;
    if (internalState.HasOffMapIcon) {
        // The size has to be set before the test below, whose offset is a share of the marker's
        // width.
        offMapIconTransform->SetSize(currentState.OffMapIconConfig->DefaultIconSize ? OffMapIconSize
                                                                                    : OffMapIconSizeSmall);
        OffMapPlacement placement;
        internalState.IsIconOutsideOfMap = TryCalculateOffMapIconPositionAndRotation(placement);
    }
}

void MinimapIconUIComponent::OnRender() {
    if (!currentState.ReferenceConfig || !currentState.IconConfig) {
        return;
    }
    const MinimapIconReferenceConfig& reference = *currentState.ReferenceConfig;
    const MinimapIconEntry& icon = *currentState.IconConfig;
    if (reference.IsHidden) {
        reference.IconId.Value == 0 ? iconToggler->ForceSetVisible(false) : iconToggler->SetVisible(false);
        offMapIconToggler->SetVisible(false);
        return;
    }
    // Icon and edge marker exclude each other: showing one hides the other.
    const bool offMapShown = internalState.HasOffMapIcon && internalState.IsIconOutsideOfMap;
    offMapIconToggler->SetVisible(offMapShown);
    if (offMapShown) {
        offMapIconImage->SetReference(currentState.OffMapIconConfig->Icon);
        offMapIconImage->SetColor(icon.IconColor);
    }
    iconToggler->SetVisible(!offMapShown);
    iconImage->SetReference(icon.Icon);
    iconImage->SetColor(icon.IconColor);
    iconTransform->SetLocalScale(Vector3(icon.Scale));
    // A positive reference scale is a radius in world units: 5 units at 4 map pixels per unit give
    // an icon 40 pixels wide. Zero falls back to the fixed default size.
    const float diameter = 2 * currentState.MinimapConfig.Scale * reference.Scale;
    iconTransform->SetSize(reference.Scale > 0 ? Vector2(diameter, diameter) : DefaultMapIconSize);

    // A static icon takes the inverse of the viewport's turn, which cancels it and keeps the icon
    // upright on a turned map. In the other modes it faces along the target, and OnFrame repeats
    // that for Dynamic alone.
    if (reference.RotationUpdateMode == UpdateMode::Static) {
        const Quaternion viewport = currentState.Viewport ? currentState.Viewport->LocalRotation() : IdentityRotation;
        iconTransform->SetLocalRotation(glm::inverse(viewport));
    } else if (IsTargetAlive()) {
        iconTransform->SetLocalRotation(CalculateRotation(currentState.Target->Forward()));
    }
    movingToggler->SetVisible(icon.HasMovingIcon);
    if (icon.HasMovingIcon) {
        movingIconImage->SetReference(icon.MovingIcon);
        movingIconImage->SetColor(icon.MovingIconColor);
        movingIconImage->GetRect().SetAnchoredPosition({0, icon.MovingIconOffset});
        movingIconImage->GetRect().SetLocalScale(Vector3(icon.MovingIconScale));
        TurnMovingIcon();
    }
    // Applies to objects with a static position too: OnStateChanges and OnFrame leave those where
    // they are, so this is what places them.
    if (IsTargetAlive()) {
        iconTransform->SetAnchoredPosition(
            CalculateMinimapPosition(currentState.Target->Position(), currentState.MinimapConfig));
    }
}

// Takes the icon's own turn out of the target's heading: a heading of -90 degrees on an icon
// turned by -30 leaves -60, and an icon that already faces the heading leaves none. Call it after
// the icon's rotation is set.
void MinimapIconUIComponent::TurnMovingIcon() {
    if (!IsTargetAlive()) {
        return;
    }
    movingIconRoot->SetLocalRotation(CalculateRotation(currentState.Target->Forward()) *
                                     glm::inverse(iconTransform->LocalRotation()));
}

void MinimapIconUIComponent::OnFrame() {
    if (!currentState.ReferenceConfig || !currentState.IconConfig || currentState.ReferenceConfig->IsHidden ||
        !IsTargetAlive()) {
        return;
    }
    const MinimapIconReferenceConfig& reference = *currentState.ReferenceConfig;
    if (reference.RotationUpdateMode == UpdateMode::Dynamic) {
        iconTransform->SetLocalRotation(CalculateRotation(currentState.Target->Forward()));
    }
    if (currentState.IconConfig->HasMovingIcon) {
        TurnMovingIcon();
    }
    if (reference.StaticPosition) {
        return;
    }
    iconTransform->SetAnchoredPosition(
        CalculateMinimapPosition(currentState.Target->Position(), currentState.MinimapConfig));
    if (!currentState.OffMapIconConfig) {
        return;
    }
    OffMapPlacement placement;
    const bool isOutside = TryCalculateOffMapIconPositionAndRotation(placement);
    // The flag is written just when it flips, for OnRender to swap icon and marker, while the
    // marker's place is refreshed below on each frame it is shown.
    if (isOutside != internalState.IsIconOutsideOfMap) {
        UpdateInternalState()->IsIconOutsideOfMap = isOutside;
    }
    if (isOutside) {
        PlaceOffMapIcon(placement);
    }
}

void MinimapIconUIComponent::PlaceOffMapIcon(const OffMapPlacement& placement) {
    offMapIconTransform->SetAnchoredPosition(placement.Position);
    if (currentState.OffMapIconConfig->DynamicRotation) {
        // An upward marker turned to point away from the centre: direction (0, 1) gives 0 degrees
        // and (1, 0) gives -90, the same sense as CalculateRotation.
        offMapIconTransform->SetLocalRotation(
            RotationAround(Axis::Forward, glm::degrees(std::atan2(-placement.Direction.x, placement.Direction.y))));
    } else {
        offMapIconTransform->SetLocalRotation(iconTransform->LocalRotation());
    }
}

// Fills the placement whatever the result, which says whether the marker should replace the icon.
bool MinimapIconUIComponent::TryCalculateOffMapIconPositionAndRotation(OffMapPlacement& placement) const {
    const Vector3 position = iconTransform->Position();
    const Bounds& bounds = currentState.ViewportWorldBounds;
    const Vector2 point(position.x, position.y);
    const Vector2 toCenter = Vector2(bounds.Center.x, bounds.Center.y) - point;
    const float length = glm::length(toCenter);
    // Too close to the centre to normalise; the zero direction makes SignedDistanceToBox measure
    // to the nearest edge.
    const Vector2 direction = length <= 1e-5f ? Vector2{} : toCenter / length;
    const Vector2 min(bounds.Min().x, bounds.Min().y);
    const Vector2 max(bounds.Max().x, bounds.Max().y);
    const float distance = SignedDistanceToBox(point, direction, min, max);
    const float offset =
        currentState.OffMapIconConfig ? currentState.OffMapIconConfig->OffMapOffset * offMapIconTransform->Width() : 0;
    // The first part of the sum reaches the boundary and the offset goes on towards the centre, so
    // that the marker sits inside the edge.
    const Vector2 world = point + direction * (distance + offset);
    const Transform* parent = offMapIconTransform->ParentTransform();
    const Vector3 local = parent ? parent->PointToLocal({world.x, world.y, position.z}) : Vector3(world, 0);
    placement = {.Position = {local.x, local.y}, .Direction = -direction};
    // True already within the offset of the edge: with an offset of 18, an icon 10 inside has
    // distance -10 and gives way to its marker, while one 30 inside stays.
    return distance >= -offset;
}

void MinimapIconsContainerUIComponent::OnStateChanges() {
    if (!currentState.Icons) {
        return;
    }
    const auto& icons = currentState.Icons->Icons;
    // The views have to exist before the loop indexes them by position.
    GetOrCreateItemViews(icons.Count());
    const Transform* followed = currentState.CameraTarget ? &currentState.CameraTarget->GetTransform() : nullptr;
    int index = 0;
    for (const auto& [target, config] : icons) {
        const Handle<MinimapIconUIComponent> view = &views[index++];
        UpdateView(view, target, config);
        // Follows UpdateView, which may have moved this view behind the others.
        if (followed && target == followed) {
            view->Owner().MoveToLastSibling();
        }
    }
}

// A view that shows the same icon as before takes the new look all the same; only the look-ups and its place among
// its siblings are kept, which is what a new icon id changes.
void MinimapIconsContainerUIComponent::UpdateView(const Handle<MinimapIconUIComponent>& view,
                                                  const Handle<Transform>& target,
                                                  const MinimapIconReferenceConfig& config) {
    const auto edit = UpdateComponent(view);
    edit->MinimapConfig = currentState.MinimapConfig;
    edit->Viewport = currentState.Viewport;
    edit->ViewportWorldBounds = currentState.ViewportWorldBounds;
    edit->Target = target;
    // Compared before the new look is stored, as afterwards the ids would be equal in any case.
    const bool sameIcon = edit->ReferenceConfig && edit->ReferenceConfig->IconId == config.IconId && edit->IconConfig;
    edit->ReferenceConfig = config;
    if (sameIcon) {
        return;
    }
    // An unknown id gets the default icon's look. The off-map entry has no such fallback: null
    // means that no edge marker is used.
    const MinimapIconEntry* icon = currentState.IconsRegistry->TryGet(config.IconId);
    edit->IconConfig = icon ? icon : &currentState.IconsRegistry->Get(defaultIcon);
    edit->OffMapIconConfig = currentState.OffMapIconsRegistry->TryGet(config.IconId);
    edit->IconConfig->ShowAboveOthers ? view->Owner().MoveToLastSibling() : view->Owner().MoveToFirstSibling();
}

} // namespace Orvane::Client::Minimap
