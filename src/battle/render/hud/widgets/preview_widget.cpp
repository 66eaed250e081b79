/*
 * Turns an object by dragging and shows a camera's picture of it in an image. OnRender links
 * camera and image through one render texture and resets the rotation when the active flag flips.
 * The drag handlers pass startPosition and lastDiff from event to event, and OnFrame then spends
 * lastDiff on a fading coast or, while neither drag nor coast is under way, may turn the object by
 * itself.
 */
#include "battle/render/hud/widgets/preview_widget.h"

#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/rect_transform.h"
#include "ui/images/preview_provider.h"

namespace Orvane::Battle {

void PreviewUIComponent::OnRender() {
    const PreviewCurrentState& state = currentState;
    // The flag is stored only when there is a root to reset, so a change that comes before the
    // root is handled by a later render.
    if (state.RootRect && state.IsActive != internalState.IsActive) {
        StopInertia();
        internalState.IsActive = state.IsActive;
        state.RootRect->SetLocalRotation(IdentityRotation);
    }
    if (internalState.PreviewTexture || !state.PreviewCamera) {
        return;
    }
    // A texture the camera already has is shared; otherwise one is made to fit the image's
    // rectangle. With neither texture nor image, PreviewTexture stays empty and the next OnRender
    // tries again.
    if (state.PreviewCamera->TargetTexture) {
        internalState.PreviewTexture = state.PreviewCamera->TargetTexture;
    } else if (previewImage) {
        internalState.PreviewTexture = UI::RenderTextureUtils::CreateRenderTexture(previewImage->GetRect());
        state.PreviewCamera->TargetTexture = internalState.PreviewTexture;
    }
    if (previewImage && internalState.PreviewTexture) {
        previewImage->SetTexture(internalState.PreviewTexture);
    }
}

Vector2 PreviewUIComponent::InputPosition(const Canvas::PointerEvent& event) const {
    Vector2 position = event.Position;
    if (currentState.Input) {
        currentState.Input->GetInputPosition2D(0, position);
    }
    return position;
}

void PreviewUIComponent::OnBeginDrag(Canvas::PointerEvent& event) {
    if (event.Button == Canvas::PointerButton::Secondary) {
        return;
    }
    const Vector2 position = InputPosition(event);
    const Handle<SceneObject>& parent = Owner().Parent();
    const Handle<Canvas::RectTransform> parentRect =
        parent ? parent->GetComponent<Canvas::RectTransform>() : Handle<Canvas::RectTransform>();
    const Canvas::RectTransform& area = parentRect ? *parentRect : GetRect();
    if (!area.ScreenToLocal(position)) {
        return;
    }
    StopInertia();
    isDragging = true;
    startPosition = position;
}

void PreviewUIComponent::OnDrag(Canvas::PointerEvent& event) {
    if (event.Button == Canvas::PointerButton::Secondary) {
        return;
    }
    const Vector2 position = InputPosition(event);
    // Only sideways movement since the previous event counts: 10 units at sensitivity 4 in a frame
    // of 0.02 seconds give 10 * 4 * 0.02 = 0.8 degrees.
    lastDiff = (position.x - startPosition.x) * sensitivity * Clock::DeltaTime();
    Turn(lastDiff);
    startPosition = position;
}

void PreviewUIComponent::OnEndDrag(Canvas::PointerEvent& event) {
    if (event.Button == Canvas::PointerButton::Secondary) {
        return;
    }
    isInertial = true;
    timeSpentInInertia = 0;
    isDragging = false;
}

void PreviewUIComponent::Turn(float degrees) const {
    if (const Handle<Transform>& root = currentState.RootRect) {
        root->SetLocalRotation(root->LocalRotation() * RotationAround(Axis::Down, degrees));
    }
}

void PreviewUIComponent::OnFrame() {
    if (isAutoScroll && !isInertial && !isDragging && currentState.RootRect &&
        Clock::Time() - scrollEndTime > autoscrollDelay) {
        Turn(autoscrollSpeed);
    }
    if (!isInertial) {
        return;
    }
    timeSpentInInertia += Clock::DeltaTime();
    if (timeSpentInInertia > inertiaTime) {
        StopInertia();
        return;
    }
    // With inertiaTime 1, a coast 0.25 seconds old turns by 75% of lastDiff. The check keeps a
    // zero inertiaTime from dividing by zero when no time has passed.
    const float share = inertiaTime > 0 ? Clamp01(timeSpentInInertia / inertiaTime) : 1;
    Turn(lastDiff * (1 - share));
    // Moved on by each coasting turn, so autoscrollDelay counts from the last of them.
    scrollEndTime = Clock::Time();
}

void PreviewUIComponent::OnDestroyed() {
    internalState.PreviewTexture = {};
    UIComponent::OnDestroyed();
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::PreviewUIComponent)
