/*
 * Keeps what a draggable preview is given from outside apart from what it has already applied, so
 * that OnRender can compare the two. Tuning values are listed in ORVANE_FIELDS, while the plain
 * members after them carry one gesture from its first event until its motion has died out.
 */
#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer_event.h"
#include "platform/render/camera.h"
#include "ui/core/ui_component.h"
#include "ui/input/screen_input.h"

namespace Orvane::Battle {

struct PreviewCurrentState {
    bool IsActive = false;
    Ref<UI::IScreenInput> Input;
    Handle<Render::Camera> PreviewCamera;
    // What a drag turns.
    Handle<Transform> RootRect;
};

struct PreviewInternalState {
    bool IsActive = false;
    Ref<Render::RenderTexture> PreviewTexture;
};

// A 3D preview that a finger turns. Let go, it coasts to a stop; left alone long enough, it may turn by itself.
class PreviewUIComponent final : public UI::UIComponent<PreviewCurrentState, PreviewInternalState>,
                                 public Canvas::IDragHandler {
    void OnRender() override;
    void OnBeginDrag(Canvas::PointerEvent& event) override;
    void OnDrag(Canvas::PointerEvent& event) override;
    void OnEndDrag(Canvas::PointerEvent& event) override;
    void OnFrame() override;
    void OnDestroyed() override;

    Vector2 InputPosition(const Canvas::PointerEvent& event) const;
    void Turn(float degrees) const;
    void StopInertia() { isInertial = false; }

    Handle<Canvas::RawImage> previewImage;
    float sensitivity = 4;
    // Seconds a coast lasts after the drag ends; zero gives no coasting turn.
    float inertiaTime = 1;
    bool isAutoScroll = false;
    // Degrees for each frame, since OnFrame passes it to Turn unscaled: 0.2 gives 12 degrees over
    // 60 frames.
    float autoscrollSpeed = 0.2f;
    float autoscrollDelay = 1;

    Vector2 startPosition{};
    // Degrees of the latest drag step, from which a coast fades down.
    float lastDiff = 0;
    float timeSpentInInertia = 0;
    float scrollEndTime = 0;
    bool isInertial = false;
    bool isDragging = false;

    ORVANE_FIELDS(previewImage, sensitivity, inertiaTime, isAutoScroll, autoscrollSpeed, autoscrollDelay)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::PreviewUIComponent)
