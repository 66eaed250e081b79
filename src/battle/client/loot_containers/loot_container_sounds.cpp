#include "battle/client/loot_containers/loot_container_sounds.h"

#include "platform/base/async/waits.h"

namespace Orvane::Battle {

namespace {

constexpr std::string_view VariantParameter = "OpenContainerVariant";

} // namespace

void LootContainerSoundController::OnFirstFrame() {
    spawn = PlaySpawnNextFrame();
}

Routine LootContainerSoundController::PlaySpawnNextFrame() {
    co_await NextFrame();
    PlayAttached(spawnRef);
}

// Only the first search of a container sounds: one already opened is looted in silence.
void LootContainerSoundController::OnInteractionStart(const ObjectInteractionStarted&) {
    if (currentInteractionStage->Value() == Model::InteractionStage::First) {
        StartSoundEvent(looting, lootingRef);
    }
}

void LootContainerSoundController::OnObjectInteracted(const ObjectInteracted&) {
    PlayAttachedWithParam(openRef, VariantParameter, Variant());
}

// Heard before the store applies the change, so the selection still names the container that is being closed.
void LootContainerSoundController::OnClose(const Model::InteractableObjectSelectionChangedEvent& change) {
    if (change.InteractableObjectId == 0 && state && state->InteractableObjectId != 0 &&
        state->InteractableObjectId == interactableObjectId->Value()) {
        PlayAttachedWithParam(closeRef, VariantParameter, Variant());
    }
}

void LootContainerSoundController::OnObjectInteractionInterrupted(const ObjectInteractionInterrupted&) {
    StopSoundEvent(looting, Audio::StopMode::Immediate);
}

void LootContainerSoundController::OnDestroyed() {
    StopSoundEvent(looting, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

} // namespace Orvane::Battle
