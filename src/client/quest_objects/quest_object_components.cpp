/*
 * Places quest objects on request, decides whether they can be used, and passes their use on to
 * the store. The spawn controller configures a fresh copy of the template and remembers its id;
 * the stage provider combines a flag set by events with the mark left by use.
 */
#include "client/quest_objects/quest_object_components.h"

#include "battle/render/objects/target_markers.h"
#include "platform/content/instantiate.h"

namespace Orvane::Client::QuestObjects {

using Battle::InteractionStage;

InteractionStage QuestObjectInteractionStageProvider::GetStage() const {
    // Use wins over the flag: a used object stays Disabled even when a later event sets
    // canBeInteracted.
    if (questObjectInteracted || !canBeInteracted) {
        return InteractionStage::Disabled;
    }
    return InteractionStage::First;
}

void QuestObjectInteractionStageProvider::OnInteractionChange(const Model::QuestObjectCanBeInteracted& event) {
    canBeInteracted = event.CanBeInteracted;
    UpdateStage();
}

void QuestObjectSpawnController::OnSpawnRequest(const Model::SpawnQuestObjectRequest& request) {
    const Model::QuestObjectSpawnParameters& parameters = request.SpawnParameters;
    const Core::QuestObjectId id = parameters.QuestObjectId;
    // Skips an object already used, one already spawned here, and a controller without a template;
    // a missing interaction state counts as nothing used.
    if ((interactionState && interactionState->InteractedQuestObjects.Contains(id)) ||
        spawnedQuestObjects.Contains(id) || !questObjectGroup) {
        return;
    }
    const Handle<QuestObjectGroup> spawned =
        Instantiate(*questObjectGroup, parameters.Position, IdentityRotation, SceneParent(*this));
    spawned->InteractionProvider().SetCurrentInteractionId(parameters.InteractionId);
    spawned->IconTransform().SetLocalPosition({0, parameters.MarkerYOffset, 0});
    spawned->IconTransform().SetLocalScale({parameters.MarkerScale.x, parameters.MarkerScale.y, 1});
    // Switched on after the interaction id is set, so that the id is in place by then.
    spawned->InteractionProvider().Owner().SetActive(true);
    spawned->Define(MakeRef<Model::QuestObjectIdProvider>(id));
    // A template without a marker provider is accepted and just gets no marker size.
    if (const Ref<Battle::TargetMarkerProvider> marker = spawned->Cast<Battle::TargetMarkerProvider>()) {
        marker->SetMarkerSize(parameters.MarkerSize);
    }
    spawnedQuestObjects.Add(id);
}

void QuestObjectSpawnController::OnObjectInteracted(const Battle::ObjectInteractedEvent& event) {
    if (event.ObjectType == Model::InteractableObjectType::QuestObject && event.QuestObjectId) {
        store->Dispatch(Model::QuestObjectInteractedEvent{.QuestObjectId = *event.QuestObjectId});
    }
}

} // namespace Orvane::Client::QuestObjects
