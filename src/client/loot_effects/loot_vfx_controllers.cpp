/*
 * Switches an object's glow on and off by its interaction stage. Both controllers only decide
 * visibility and leave the choice of effect to the VFX provider.
 */
#include "client/loot_effects/loot_vfx_controllers.h"

namespace Orvane::Client::LootEffects {

using Model::InteractionStage;

void FirstInteractionVFXController::OnFirstFrame() {
    // Kept in a field so that the pending show can be stopped.
    firstShow = ShowAfterAFrame();
}

Routine FirstInteractionVFXController::ShowAfterAFrame() {
    co_await NextFrame();
    const InteractionStage stage = interactionStageProvider->Value();
    const bool shown = isVFXEnable && (stage == InteractionStage::First ||
                                       (stage == InteractionStage::Second && isEnableWhenSecondStage));
    vfxProvider->SetVisible(shown);
}

void FirstInteractionVFXController::Hide() {
    // Stopping comes first: a first show still waiting for its frame would otherwise turn the glow
    // back on after this.
    firstShow.Stop();
    vfxProvider->SetVisible(false);
}

void FirstInteractionVFXController::OnDisabled() {
    firstShow.Stop();
    // The provider may already be gone when the object is torn down, so it is checked here and not
    // in Hide.
    if (vfxProvider) {
        vfxProvider->SetVisible(false);
    }
}

void FirstInteractionVFXController::OnUnavailable(const Battle::ObjectStartInteractionUnavailable&) {
    Hide();
}

void FirstInteractionVFXController::OnStarted(const Battle::ObjectInteractionStarted&) {
    Hide();
}

void FirstInteractionVFXController::OnStageChanged(const Battle::InteractionStageChangedEvent&) {
    switch (interactionStageProvider->Value()) {
    case InteractionStage::Disabled:
        Hide();
        break;
    case InteractionStage::First:
        if (isVFXEnable) {
            vfxProvider->SetVisible(true);
        }
        break;
    // Without isEnableWhenSecondStage this stage leaves the glow as it was; it does not hide it.
    case InteractionStage::Second:
        if (isVFXEnable && isEnableWhenSecondStage) {
            vfxProvider->SetVisible(true);
        }
        break;
    }
}

void SimpleContainerStageVFXController::OnFirstFrame() {
    Follow();
}

void SimpleContainerStageVFXController::OnStageChanged(const Battle::InteractionStageChangedEvent&) {
    Follow();
}

void SimpleContainerStageVFXController::Follow() {
    // Any stage other than First hides the glow, so no separate case is needed for the rest.
    vfxProvider->SetVisible(interactionStageProvider->Value() == InteractionStage::First);
}

void SimpleContainerStageVFXController::OnDisabled() {
    if (vfxProvider) {
        vfxProvider->SetVisible(false);
    }
}

} // namespace Orvane::Client::LootEffects
