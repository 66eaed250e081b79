/*
 * Declares a component that turns interaction and selection events into the sounds of a container.
 * The id and stage providers, the audio references and the material are filled in through the
 * field list, while the search sound and the spawn routine are its own running state, which
 * outlasts a single handler call.
 */
#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "platform/scene/routine.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Battle {

// What a container is made of, as its open and close sounds tell.
enum class ContainerSoundVariant : std::int32_t { Fabric, Iron, Plastic, Wood, Car, Body };
ORVANE_ENUM(ContainerSoundVariant, Fabric, Iron, Plastic, Wood, Car, Body)

// The sounds of a loot container: its coming, the search while it is first opened, its opening and its closing.
class LootContainerSoundController final : public UI::BaseSoundController {
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnInteractionStart(const ObjectInteractionStarted&);
    void OnObjectInteracted(const ObjectInteracted&);
    void OnClose(const Model::InteractableObjectSelectionChangedEvent& change);
    void OnObjectInteractionInterrupted(const ObjectInteractionInterrupted&);
    Routine PlaySpawnNextFrame();
    // The enumerator's number becomes the float: Fabric gives 0, Iron 1 and Body 5. Reordering the
    // enum therefore changes what is passed on.
    float Variant() const { return static_cast<float>(containerSoundVariant); }

    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<IInteractionStageProvider> currentInteractionStage;
    Optional<Model::InteractableObjectSelectionState> state;
    Audio::EventReference spawnRef;
    Audio::EventReference lootingRef;
    Audio::EventReference openRef;
    Audio::EventReference closeRef;
    ContainerSoundVariant containerSoundVariant = ContainerSoundVariant::Fabric;
    // An instance rather than a reference, so that a sound started in one handler can still be
    // reached from another.
    Audio::EventInstance looting;
    Routine spawn;

    ORVANE_FIELDS(interactableObjectId, currentInteractionStage, state, spawnRef, lootingRef, openRef, closeRef,
                  containerSoundVariant)
    ORVANE_HANDLERS(OnInteractionStart, OnObjectInteracted, OnClose, OnObjectInteractionInterrupted)
};

} // namespace Orvane::Battle
