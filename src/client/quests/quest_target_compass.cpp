#include "client/quests/quest_target_compass.h"

#include <algorithm>

#include "battle/core/units/unit_navigation.h"
#include "battle/render/units/body/unit_bones.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/on_screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Client::Quests {

void QuestTargetCompass::Init() {
    self = &GetTransform();
    corridor.reserve(64);
    // The arrow lies at the player's feet, where a chest that comes to stand beside the player, a crate the player
    // walks past or a character just spoken to would cover it: it is drawn through them all. Two metres out, it keeps
    // off the player's own figure.
    if (view) {
        drawn = view->GetComponentsInChildren<Render::MeshRenderer>(true);
        for (const Handle<Render::MeshRenderer>& renderer : drawn) {
            renderer->SetOverScenery(true);
            renderer->SetOverFigures(true);
        }
    }
}

void QuestTargetCompass::SetTarget(const Vector3& position) {
    if (NearlyEqual(position, targetPosition)) {
        return;
    }
    targetPosition = position;
    shouldRecalculatePath = true;
}

bool QuestTargetCompass::IsShown() const {
    return view && view->IsActiveSelf();
}

void QuestTargetCompass::SetShown(bool shown) {
    if (view && view->IsActiveSelf() != shown) {
        view->SetActive(shown);
    }
}

void QuestTargetCompass::OnSetTrackingCompass(const Model::SetTrackingCompass& event) {
    if (IsShown() != event.Enabled) {
        SetShown(event.Enabled);
        if (!event.Enabled) {
            return;
        }
    }
    SetTarget(event.Position);
}

void QuestTargetCompass::OnLateFrame() {
    const Handle<Transform> root = bonesProvider->Root();
    if (!self || !root || !IsShown()) {
        UI::SetShownWayArrow({});
        return;
    }
    self->SetPosition(root->Position() + root->Up() * groundOffset);
    currentPathCorner = GetClosestPathCorner();
    const Vector3 direction = AlongPlane(currentPathCorner - self->Position(), Axis::Up);
    const Quaternion target = RotationFacing(direction, Axis::Up);
    const Quaternion current = self->Rotation();
    const float angle = AngleBetween(current, target);
    if (angle > rotationAngleThreshold) {
        self->SetRotation(target);
    } else if (angle != 0) {
        self->SetRotation(Slerp(current, target, std::min(1.0f, rotationSpeed * Clock::DeltaTime() / angle)));
    }
    ShowWhereDrawn();
}

void QuestTargetCompass::ShowWhereDrawn() const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    std::optional<Rect> box;
    for (const Handle<Render::MeshRenderer>& renderer : drawn) {
        if (!camera || !renderer || !renderer->IsSwitchedOn() || !renderer->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const std::optional<Rect> seen = Render::BoundsOnScreen(*camera, renderer->WorldBounds());
        if (!seen) {
            UI::SetShownWayArrow({});
            return;
        }
        box = Render::Joined(box, seen);
    }
    UI::SetShownWayArrow(box.value_or(Rect{}));
}

Vector3 QuestTargetCompass::GetClosestPathCorner() {
    if (IsInLineOfSight(targetPosition, TargetSampleRadius)) {
        shouldRecalculatePath = true;
        return targetPosition;
    }
    const bool isPathUsable = pathStatus != Navigation::PathStatus::Invalid && pathCornersCount > 1;
    partialPathAge += Clock::DeltaTime();
    const bool isShutWayDue =
        pathStatus == Navigation::PathStatus::Partial && partialPathAge >= PartialPathRecheckSeconds;
    // A way is the way from where it was found. A player who walks off it, round the other side of a pillar, still
    // sees its next corner, which then lies behind: the arrow would point back at it.
    const bool hasLeftTheWay = isPathUsable && LengthSq(AlongPlane(self->Position() - pathCorners[0], Axis::Up)) >
                                                   PathStartDrift * PathStartDrift;
    if (shouldRecalculatePath || !isPathUsable || isShutWayDue || hasLeftTheWay ||
        !IsInLineOfSight(pathCorners[1], CornerSightTolerance)) {
        UpdatePath();
        shouldRecalculatePath = false;
        partialPathAge = 0;
    }
    // A way that is shut (a locked gate) leads only as near as it can, to a dead end that the player passes and the
    // arrow then turns back to: the arrow points at the place itself until the way opens, which is looked for again
    // now and then, as nothing else tells the arrow when a gate opens.
    if (pathStatus == Navigation::PathStatus::Partial) {
        return targetPosition;
    }
    if (pathStatus == Navigation::PathStatus::Invalid || pathCornersCount < 2) {
        // Told once, not in every frame that the place stays out of reach.
        if (!hasWarnedOfInvalidPath) {
            Log::Warning("Path invalid");
            hasWarnedOfInvalidPath = true;
        }
        return targetPosition;
    }
    hasWarnedOfInvalidPath = false;
    if (pathCornersCount > 2 && IsInLineOfSight(pathCorners[2], CornerSightTolerance)) {
        shouldRecalculatePath = true;
        return pathCorners[2];
    }
    return pathCorners[1];
}

bool QuestTargetCompass::IsInLineOfSight(const Vector3& position, float epsilon) const {
    const std::optional<Vector3> hit = navigation->Raycast(position);
    return !hit || DistanceSq(*hit, position) < epsilon * epsilon;
}

void QuestTargetCompass::UpdatePath() {
    const Navigation::MeshQuery query;
    const Navigation::MeshLocation target = query.Nearest(targetPosition, TargetSampleRadius);
    if (!target) {
        return;
    }
    const Navigation::MeshLocation start = query.NearestInBox(self->Position(), Navigation::MeshQuery::DefaultExtents);
    if (!start) {
        pathStatus = Navigation::PathStatus::Invalid;
        pathCornersCount = 0;
        return;
    }
    const Navigation::MeshLocation end = query.FindCorridor(start, target, corridor);
    pathCorners[0] = start.Position;
    pathCornersCount = 1 + query.FindCorners(start.Position, end.Position, corridor, std::span(pathCorners).subspan(1));
    pathStatus = end.Polygon == target.Polygon ? Navigation::PathStatus::Complete : Navigation::PathStatus::Partial;
}

} // namespace Orvane::Client::Quests
