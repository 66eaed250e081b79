#pragma once

#include <span>

#include "core/container/object_component.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/ui_canvas.h"

namespace Orvane::UI {

// Fits rectangles into the part of the screen that no notch or rounded corner covers, and follows that as it changes.
class SafeAreaCanvasService final : public virtual Object {
public:
    explicit SafeAreaCanvasService(Handle<Canvas::UICanvas> canvas);

    float ScaleFactor() const { return scaleFactor; }
    Vector2 AnchorMin() const { return anchors.Min; }
    Vector2 AnchorMax() const { return anchors.Max; }
    Rect CalculateTargetRect() const { return lastSafeArea; }

    void AddSafeAreaTarget(const Handle<Canvas::RectTransform>& rectTransform);
    void AddSafeAreaTargets(std::span<const Handle<Canvas::RectTransform>> rectTransforms);
    // It keeps its scale and anchors.
    void RemoveSafeAreaTarget(const Handle<Canvas::RectTransform>& rectTransform);

    void UpdateSafeAreas();
    void StopUpdating() { updating.Unsubscribe(); }

private:
    void FollowScreen();
    void Apply(const Handle<Canvas::RectTransform>& target) const;

    Handle<Canvas::UICanvas> canvas;
    // The orientation follows from it.
    Vector2Int lastResolution{};
    Rect lastSafeArea;
    float scaleFactor = 1;
    Canvas::Anchors anchors;
    std::vector<Handle<Canvas::RectTransform>> targets;
    ScopedSubscription updating;
};

// Fits one rectangle, by default its own, into the safe area of the canvas above it.
class SafeAreaCanvasController final : public Canvas::Element {
    void OnInstantiated() override;
    void OnDestroyed() override { service = nullptr; }

    Handle<Canvas::RectTransform> safeAreaRectTransform;
    Ref<SafeAreaCanvasService> service;

    ORVANE_FIELDS(safeAreaRectTransform)
};

// Marks its rectangle for the SafeAreaCanvasResizeTargetsController.
class UISafeAreaResizeTarget final : public AutoDefineComponentInGroup<StaticGroup> {
public:
    Handle<Canvas::RectTransform> GetRectTransform() const { return GetComponent<Canvas::RectTransform>(); }

private:
    Type RequiredTransform() const override { return TypeOf<Canvas::RectTransform>(); }
};

// Fits all marked rectangles into the safe area of the canvas on its object.
class SafeAreaCanvasResizeTargetsController final : public AutoDefineComponentInGroup<StaticGroup> {
    void Init() override;
    void OnDestroyed() override;
    void OnDefine(const UISafeAreaResizeTarget& target) { service->AddSafeAreaTarget(target.GetRectTransform()); }
    void OnUndefined(const UISafeAreaResizeTarget& target) { service->RemoveSafeAreaTarget(target.GetRectTransform()); }

    Need<UISafeAreaResizeTarget, Pick::All> safeAreas;
    Ref<SafeAreaCanvasService> service;

    ORVANE_FIELDS(safeAreas)
    ORVANE_HANDLERS(OnDefine, (OnUndefined, Handling::OnUndefined))
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::SafeAreaCanvasController)
ORVANE_DESCRIBED_ONCE(Orvane::UI::UISafeAreaResizeTarget)
ORVANE_DESCRIBED_ONCE(Orvane::UI::SafeAreaCanvasResizeTargetsController)
