/*
 * Declares the component that animates a mine through its interaction stages, with the per-stage
 * lists of objects it switches. The stage is read from its provider when needed and not stored
 * here, while the flags and lists are settings that shape how events reach the animator.
 */
#pragma once

#include <vector>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"
#include "model/items/loot_events.h"
#include "platform/animation/name_id.h"
#include "platform/scene/routine.h"

namespace Orvane::Animation {
class Animator;
}

namespace Orvane::Battle {

class MineRenderingDisabled;

namespace MineVisuals {

// Objects of a mine that a stage switches on or off.
struct StageVisual {
    InteractionStage interactionStage = InteractionStage::First;
    std::vector<Handle<SceneObject>> objects;
    // The state the objects get when the stage begins. Leaving the stage does not turn it back, so
    // the entry of another stage has to do that.
    bool isActive = false;

    ORVANE_FIELDS(interactionStage, objects, isActive)
};

} // namespace MineVisuals

// Plays a mine's animator as it is mined, collected and comes back, and hides it while it holds nothing.
class MineStagedVisualController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnRenderingDisabled(const MineRenderingDisabled&);
    void OnGenerated(const Model::LootItemsGeneratedEvent& generated);
    void OnStageChanged(const InteractionStageChangedEvent&);
    void OnUnavailable(const ObjectStartInteractionUnavailable&);
    void OnInterrupted(const ObjectInteractionInterrupted&);
    void OnStarted(const ObjectInteractionStarted& started);
    void OnTick(const ObjectInteractionTick&);
    void Reset();
    void UpdateAnimatorEnabled();
    Routine Ticks(int tickCount, float interactionTime);

    Need<IInteractionStageProvider> currentInteractionStage;
    // Defined while the mine is not drawn; the animator is then disabled as well.
    Optional<MineRenderingDisabled> renderingDisabled;
    // May be empty: triggers are then skipped, while the objects of the stages are still switched.
    Handle<Animation::Animator> animator;
    // Keeps OnStarted from running the timed ticks.
    bool simpleTickAnimationOverride = false;
    // Stops both the timed ticks and those set by tick events.
    bool disableTickAnimation = false;
    bool collectToSecondState = false;
    std::vector<MineVisuals::StageVisual> stageVisuals;
    // Held so that a new start, a stage change or an interruption can stop ticks still to come.
    Routine tickRoutine;

    const Animation::NameId spawn{"Spawn"};
    const Animation::NameId collect{"Collect"};
    const Animation::NameId unavailable{"Unavailable"};
    const Animation::NameId tick{"Tick"};
    const Animation::NameId interrupt{"Interrupt"};
    const Animation::NameId lastTick{"LastTick"};

    ORVANE_FIELDS(currentInteractionStage, renderingDisabled, animator, simpleTickAnimationOverride,
                  disableTickAnimation, collectToSecondState, stageVisuals)
    ORVANE_HANDLERS((OnRenderingDisabled, OnDefined | OnUndefined | HandleIfDisabled), OnGenerated, OnStageChanged,
                    OnUnavailable, OnInterrupted, OnStarted, OnTick)
};

} // namespace Orvane::Battle
