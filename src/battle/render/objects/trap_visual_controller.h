#pragma once

#include "core/container/object_component.h"
#include "platform/animation/declarations.h"
#include "platform/animation/name_id.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

class Dead;
struct TrapActivatedEvent;
struct TrapHealthChangedEvent;

// Shows a trap's model while it is ready, flinches when it is hit, and hides it after it has gone off or died.
class TrapVisualController final : public ObjectComponent {
    void Init() override;
    void OnTrapHealthChangedEvent(const TrapHealthChangedEvent&);
    void OnTrapActivatedEvent(const TrapActivatedEvent&);
    void OnDead(const Dead& dead);
    // Each trigger hides it once more; that is harmless.
    Routine DisableVisual();

    Optional<Dead> dead;
    Handle<SceneObject> visualRoot;
    Handle<Animation::ClipPlayer> animation;
    float disableDelay = 1;

    ORVANE_FIELDS(dead, visualRoot, animation, disableDelay)
    ORVANE_HANDLERS(OnTrapHealthChangedEvent, OnTrapActivatedEvent, (OnDead, OnDefined))
};

// Turns each explosion of a trap a little differently, and picks one of its looks.
class ExplosionAnimationController final : public Component {
    void OnFirstFrame() override;

    const Animation::NameId animationVariantId{"AnimationVariant"};
    Handle<Animation::Animator> animator;
    int animationVariantCount = 1;
    float minRotation = 0;
    float maxRotation = 360;

    ORVANE_FIELDS(animator, animationVariantCount, minRotation, maxRotation)
};

} // namespace Orvane::Battle
