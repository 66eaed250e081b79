/*
 * Runs small scene behaviours: a flock of ducks, a transform that snaps to another, a circling
 * canvas element, a map node's pointer and a minimap count. The flock's movement is split in two:
 * its controller moves one shared transform and restarts the pass at the borders, while each duck
 * adds only its own flapping and local drift. The two widgets draw from their current state, and
 * the pointer also remembers the last lock state to notice an unlock.
 */
#include "client/common/scene_helpers.h"

#include <cmath>

#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Common {

namespace {

const Render::PropertyId DepthWrite("_ZWrite");

// The value wrapped into [0, length) and kept inside [0, length].
float Wrapped(float value, float length) {
    // Avoids a division by zero; a cycle without length stays at the start of its curve.
    if (length <= 0) {
        return 0;
    }
    // With length 10, a value of 13 gives 13 - 10 * 1 = 3, and -1 gives 9, since floor rounds
    // down.
    return Clamp(value - length * std::floor(value / length), 0.0f, length);
}

} // namespace

void LinkTransform::OnEnabled() {
    // The position is taken once, at enabling; later moves of the parent are not followed, and
    // rotation is not copied.
    if (parentTransform) {
        GetTransform().SetPosition(parentTransform->Position());
    }
}

// The flock flies high over the land, so that as the camera moves it is seen over one node or another: each duck is
// drawn after the land, which still hides it where it stands in front, and leaves no depth behind, so that the nodes,
// drawn after it, stand over it. The flock passes under the nodes.
void GlobalMapDuckController::DrawUnderTheNodes() {
    for (const Handle<Render::Renderer>& renderer : Owner().GetComponentsInChildren<Render::Renderer>(true)) {
        for (const Ref<Render::Material>& material : renderer->OwnMaterials()) {
            material->SetQueue(Render::RenderQueue::LastOpaque + 1);
            material->SetFloat(DepthWrite, 0);
        }
    }
}

void GlobalMapDuckController::OnFirstFrame() {
    DrawUnderTheNodes();
    Random& random = Random::Shared();
    // Random phases keep the ducks from flapping and drifting in step.
    animationOffset = random.NextFloat(0, durationSeconds);
    flightRandomizationOffsetY = random.NextFloat(0, flightRandomizationDurationSeconds);
    flightRandomizationOffsetZ = random.NextFloat(0, flightRandomizationDurationSeconds);
    // The local y is not kept, because OnFrame sets the height straight from the drift curve.
    const Vector3 local = GetTransform().LocalPosition();
    localX = local.x;
    localZ = local.z;
}

void GlobalMapDuckController::OnFrame() {
    const float delta = Clock::DeltaTime();
    animationTime += delta;
    randomizationTime += delta;
    if (animationTime > durationSeconds) {
        animationTime = 0;
    }
    if (randomizationTime > flightRandomizationDurationSeconds) {
        randomizationTime = 0;
    }
    if (animator) {
        animator->SetFloat("ActiveFlight",
                           activeFlightCurve.Evaluate(Wrapped(animationTime + animationOffset, durationSeconds)));
    }
    const float span = flightRandomizationDurationSeconds;
    const float y = flightRandomizationCurve.Evaluate(Wrapped(randomizationTime + flightRandomizationOffsetY, span));
    // Both drifts read the same curve at different phases. The offset named Z moves the duck along
    // x, and its z stays where it was placed.
    const float x = flightRandomizationCurve.Evaluate(Wrapped(randomizationTime + flightRandomizationOffsetZ, span));
    GetTransform().SetLocalPosition({localX + x, y, localZ});
}

// Starts a pass at a random loop position, and shows each duck with a chance of 0.7, one after another.
Routine GlobalMapDucksController::Shuffle() {
    Random& random = Random::Shared();
    // Without loop positions or a flock transform the place is left alone and only the ducks are
    // reshuffled.
    if (!duckLoopPositions.empty() && flockTransform) {
        const auto index = static_cast<std::size_t>(random.Next(0, static_cast<int>(duckLoopPositions.size())));
        const Handle<Transform>& start = duckLoopPositions[index];
        flockTransform->SetPositionAndRotation(start->Position(), start->Rotation());
    }
    for (const Handle<GlobalMapDuckController>& duck : ducks) {
        if (duck) {
            duck->Owner().SetActive(random.NextFloat() < 0.7f);
        }
        // An empty slot waits as well, so six slots take between 0.6 and 3 seconds in all.
        co_await Delay(random.NextFloat(0.1f, 0.5f));
    }
}

void GlobalMapDucksController::OnFrame() {
    if (!flockTransform) {
        return;
    }
    Vector3 position = flockTransform->Position();
    bool restart = true;
    // One border is handled per frame, x before z. With x limits of -50 and 50, a flock at 50.3 is
    // put at -50, which does not count as outside, so the restart does not repeat.
    if (position.x > flockMaxPosition.x) {
        position.x = flockMinPosition.x;
    } else if (position.x < flockMinPosition.x) {
        position.x = flockMaxPosition.x;
    } else if (position.z < flockMinPosition.z) {
        position.z = flockMaxPosition.z;
    } else if (position.z > flockMaxPosition.z) {
        position.z = flockMinPosition.z;
    } else {
        restart = false;
    }
    if (restart) {
        // Matters when there are no loop positions; otherwise Shuffle puts the flock at one of
        // them instead.
        flockTransform->SetPosition(position);
        Shuffle();
    }
    // The position is read afresh because Shuffle may have moved the flock; adding to the local
    // copy would undo that.
    flockTransform->SetPosition(flockTransform->Position() +
                                flockTransform->Forward() * flockSpeed * Clock::DeltaTime());
}

void UICircularMotion::OnInstantiated() {
    Component::OnInstantiated();
    // On an object without a canvas rectangle the cast gives null, and OnLateFrame then does
    // nothing.
    rectTransform = dynamic_cast<Canvas::RectTransform*>(&GetTransform());
    if (rectTransform) {
        centerPos = rectTransform->AnchoredPosition();
    }
}

void UICircularMotion::OnLateFrame() {
    if (!rectTransform) {
        return;
    }
    // The factor turns degrees into radians. At the default speed of 30 degrees a second, a full
    // circle takes 12 seconds.
    angle += speed * 0.017453292f * Clock::DeltaTime();
    rectTransform->SetAnchoredPosition(centerPos + Vector2(std::cos(angle), std::sin(angle)) * radius);
}

void GlobalMapNodePointerUIComponent::OnRender() {
    if (capitalLayoutElement) {
        capitalLayoutElement->SetEnabled(currentState.IsCapital);
    }
    if (defaultLayoutElement) {
        defaultLayoutElement->SetEnabled(!currentState.IsCapital);
    }
    // Id zero means no node, so all three marks are hidden without reading the node's state.
    if (currentState.GlobalMapNodeId.Value == 0) {
        readyToUnlock->SetVisible(false);
        lockIcon->SetActive(false);
        unlockEffectToggler->SetVisible(false);
        return;
    }
    const bool isLocked = currentState.NodeState.IsLocked;
    // A locked node shows exactly one of the two marks, depending on CanUnlock, and an open node
    // shows neither.
    readyToUnlock->SetVisible(isLocked && currentState.CanUnlock);
    lockIcon->SetActive(isLocked && !currentState.CanUnlock);
    // Has to be worked out before WasLocked is overwritten, or the change from locked to open
    // would not be seen.
    const bool showEffect = !isLocked && internalState.WasLocked;
    internalState.WasLocked = isLocked;
    unlockEffectToggler->SetVisible(showEffect);
    // The next render finds WasLocked false and hides the effect, so one is asked for after
    // unlockEffectTime.
    if (showEffect) {
        ScheduleUpdate(unlockEffectTime);
    }
}

void MinimapPlayerCountUIComponent::OnRender() {
    // A missing registry or an unknown location counts as not a farm, which hides the widget.
    const Rules::LocationEntry* entry =
        currentState.LocationRegistry ? currentState.LocationRegistry->TryGet(currentState.LocationId) : nullptr;
    const bool isFarm = entry && Rules::IsFarmLocation(*entry);
    self->SetActive(isFarm);
    // Until the runtime state is there, a farm's counter is shown with whatever text it had.
    if (isFarm && currentState.RuntimeLocationState) {
        playerCount->SetText(std::to_string(currentState.RuntimeLocationState->PlayerCount));
    }
}

} // namespace Orvane::Client::Common
