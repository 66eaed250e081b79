/*
 * Shows a trap's state on its model and varies its explosions. The trap's group delivers the
 * events that the trap systems send, and activation and death both end in DisableVisual.
 */
#include "battle/render/objects/trap_visual_controller.h"

#include "battle/client/units/life_events.h"
#include "battle/render/objects/trap_objects.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/math/vector.h"
#include "platform/base/random/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

void TrapVisualController::Init() {
    if (visualRoot) {
        // A trap that is already dead at this point starts with its model hidden.
        visualRoot->SetActive(!dead);
    }
}

void TrapVisualController::OnTrapHealthChangedEvent(const TrapHealthChangedEvent&) {
    if (animation) {
        animation->Play();
    }
}

void TrapVisualController::OnTrapActivatedEvent(const TrapActivatedEvent&) {
    DisableVisual();
}

void TrapVisualController::OnDead(const Dead& dead) {
    // Nothing is left to play out if the trap was dead before or its model is already off, so the
    // delay is skipped.
    if (visualRoot && (dead.WasDead || !visualRoot->IsActiveSelf())) {
        visualRoot->SetActive(false);
        return;
    }
    DisableVisual();
}

Routine TrapVisualController::DisableVisual() {
    co_await Delay(disableDelay);
    // Checked after the wait, as the model may have gone meanwhile.
    if (visualRoot) {
        visualRoot->SetActive(false);
    }
}

void ExplosionAnimationController::OnFirstFrame() {
    Random& random = Random::Shared();
    Transform& transform = GetTransform();
    const float angle = random.NextFloat(minRotation, maxRotation);
    transform.SetLocalRotation(transform.LocalRotation() * RotationAround(Axis::Up, angle));
    if (animator) {
        animator->SetInteger(animationVariantId, random.Next(animationVariantCount));
    }
}

} // namespace Orvane::Battle
