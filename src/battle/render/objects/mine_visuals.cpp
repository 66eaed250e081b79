/*
 * Drives a mine's animator from interaction events and switches its objects by stage. A stage
 * change or an interruption first goes through Reset, so that ticks and triggers left from the
 * last interaction do not mix with the new animation. Ticks are played by a routine that spreads
 * them over the interaction time, and also on tick events.
 */
#include "battle/render/objects/mine_visuals.h"

#include "battle/render/objects/mine_objects.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

void MineStagedVisualController::OnFirstFrame() {
    UpdateAnimatorEnabled();
    // A mine that is already spent when first shown starts hidden, with no collect animation.
    Owner().SetActive(currentInteractionStage->Value() != InteractionStage::Disabled);
}

void MineStagedVisualController::OnRenderingDisabled(const MineRenderingDisabled&) {
    UpdateAnimatorEnabled();
}

void MineStagedVisualController::UpdateAnimatorEnabled() {
    if (animator) {
        animator->SetEnabled(!renderingDisabled);
    }
}

void MineStagedVisualController::OnGenerated(const Model::LootItemsGeneratedEvent& generated) {
    Owner().SetActive(generated.HasLoot);
}

void MineStagedVisualController::Reset() {
    // The routine goes first, or its next step would set the tick trigger again after it was
    // cleared.
    tickRoutine.Stop();
    if (!animator) {
        return;
    }
    animator->ResetTrigger(collect);
    animator->ResetTrigger(tick);
    animator->ResetTrigger(spawn);
    animator->ResetTrigger(interrupt);
    animator->SetBool(lastTick, false);
}

void MineStagedVisualController::OnStageChanged(const InteractionStageChangedEvent&) {
    Reset();
    const InteractionStage stage = currentInteractionStage->Value();
    if (animator) {
        // Second plays the collect animation just where collectToSecondState asks for it; without
        // that flag the animator gets no trigger for this stage.
        if (stage == InteractionStage::Disabled || (stage == InteractionStage::Second && collectToSecondState)) {
            animator->SetTrigger(collect);
        } else if (stage == InteractionStage::First) {
            animator->SetTrigger(spawn);
        }
    }
    for (const MineVisuals::StageVisual& visual : stageVisuals) {
        if (visual.interactionStage != stage) {
            continue;
        }
        for (const Handle<SceneObject>& object : visual.objects) {
            if (object) {
                object->SetActive(visual.isActive);
            }
        }
        // The first entry for the stage is the one applied; a later entry for the same stage has
        // no effect.
        break;
    }
}

void MineStagedVisualController::OnUnavailable(const ObjectStartInteractionUnavailable&) {
    if (animator) {
        animator->SetTrigger(unavailable);
    }
}

void MineStagedVisualController::OnInterrupted(const ObjectInteractionInterrupted&) {
    // A collected mine keeps its collect trigger, which Reset would clear.
    if (currentInteractionStage->Value() == InteractionStage::Disabled) {
        return;
    }
    Reset();
    if (animator) {
        animator->SetTrigger(interrupt);
    }
}

void MineStagedVisualController::OnStarted(const ObjectInteractionStarted& started) {
    if (simpleTickAnimationOverride || disableTickAnimation || started.TickCount <= 0) {
        return;
    }
    tickRoutine.Stop();
    tickRoutine = Ticks(started.TickCount, started.InteractionTime);
}

Routine MineStagedVisualController::Ticks(int tickCount, float interactionTime) {
    // With 3 ticks in 1.5 seconds the step is 0.5: ticks come at about 0, 0.5 and 1, and lastTick
    // is true from index 2 on. OnStarted lets no count below 1 through, so the division holds.
    const float tickTime = interactionTime / static_cast<float>(tickCount);
    for (int index = 0; index < tickCount; ++index) {
        if (animator) {
            animator->SetTrigger(tick);
            animator->SetBool(lastTick, index == tickCount - 1);
        }
        co_await Delay(tickTime);
    }
}

void MineStagedVisualController::OnTick(const ObjectInteractionTick&) {
    if (!disableTickAnimation && animator) {
        animator->SetTrigger(tick);
    }
}

} // namespace Orvane::Battle
