/*
 * Works out one scale and one pair of anchors from the screen, its safe area and the canvas, and
 * puts them on each registered target. The service compares the screen with its stored values on
 * every update of the frame loop and calculates again only after a change. One controller makes a
 * service for a single rectangle, the other for all marked ones.
 */
#include "ui/safe_area/safe_area.h"

#include "platform/base/collections/list.h"
#include "platform/base/types/type_of.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::UI {

using Render::Screen;

SafeAreaCanvasService::SafeAreaCanvasService(Handle<Canvas::UICanvas> canvas)
    : canvas(std::move(canvas)), lastResolution(Screen::Size()), lastSafeArea(Screen::SafeArea()) {
    // Has to run once here, because FollowScreen reacts only to a difference from the values
    // stored above.
    UpdateSafeAreas();
    updating = FrameLoop::Subscribe(Phase::Update, {this, &SafeAreaCanvasService::FollowScreen});
}

void SafeAreaCanvasService::AddSafeAreaTarget(const Handle<Canvas::RectTransform>& rectTransform) {
    if (!Contains(targets, rectTransform)) {
        targets.push_back(rectTransform);
    }
    // Also done for a target already listed, so a new one need not wait for the next change of the
    // screen.
    Apply(rectTransform);
}

void SafeAreaCanvasService::AddSafeAreaTargets(std::span<const Handle<Canvas::RectTransform>> rectTransforms) {
    for (const auto& rectTransform : rectTransforms) {
        AddSafeAreaTarget(rectTransform);
    }
}

void SafeAreaCanvasService::RemoveSafeAreaTarget(const Handle<Canvas::RectTransform>& rectTransform) {
    RemoveFirst(targets, rectTransform);
}

void SafeAreaCanvasService::FollowScreen() {
    // Kept out of the condition below, where a changed safe area would skip this call and leave
    // `lastResolution` old.
    const bool isResized = Canvas::Change(lastResolution, Screen::Size());
    if (Canvas::Change(lastSafeArea, Screen::SafeArea()) || isResized) {
        UpdateSafeAreas();
    }
}

// A target is made larger by the factor and scaled down by it, so that its content keeps the room it was made for.
void SafeAreaCanvasService::UpdateSafeAreas() {
    // The last scale and anchors stay in force; an empty area could not serve as the divisor
    // below.
    if (!canvas || lastSafeArea.IsEmpty()) {
        return;
    }
    const Vector2 room = Vector2(Screen::Size()) / lastSafeArea.Size();
    // The smaller ratio wins: a screen of 1000 by 2000 with a safe area of 1000 by 1600 gives 1
    // and 1.25, so the factor is 1.
    scaleFactor = Min(room.x, room.y);
    Vector2 corner = lastSafeArea.Min();
    if (std::abs(scaleFactor - 1) > 0.001f) {
        corner -= 0.5f * scaleFactor * corner;
    }
    const Vector2 canvasSize = canvas->PixelRect().Size();
    anchors = {corner / canvasSize, (corner + lastSafeArea.Size() * scaleFactor) / canvasSize};
    // Goes over a copy, so that a change to `targets` during the loop cannot invalidate it.
    for (const auto& target : std::vector(targets)) {
        Apply(target);
    }
}

void SafeAreaCanvasService::Apply(const Handle<Canvas::RectTransform>& target) const {
    if (target) {
        // A factor of 1.25 scales the target to 0.8.
        target->SetLocalScale(Vector3(1 / scaleFactor));
        target->SetAnchors(anchors);
    }
}

void SafeAreaCanvasController::OnInstantiated() {
    service = MakeRef<SafeAreaCanvasService>(GetComponentInParents<Canvas::UICanvas>(true));
    service->AddSafeAreaTarget(safeAreaRectTransform ? safeAreaRectTransform.Get() : &GetRect());
}

void SafeAreaCanvasResizeTargetsController::Init() {
    service = MakeRef<SafeAreaCanvasService>(GetComponent<Canvas::UICanvas>());
    // The service must exist by now, as OnDefine uses it at once.
    for (const Ref<UISafeAreaResizeTarget>& target : safeAreas) {
        OnDefine(*target);
    }
}

void SafeAreaCanvasResizeTargetsController::OnDestroyed() {
    // It is null if the object goes before Init has run.
    if (service) {
        service->StopUpdating();
    }
    SelfDefiningComponent::OnDestroyed();
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::SafeAreaCanvasController)
ORVANE_DESCRIBE_HERE(Orvane::UI::UISafeAreaResizeTarget)
ORVANE_DESCRIBE_HERE(Orvane::UI::SafeAreaCanvasResizeTargetsController)
