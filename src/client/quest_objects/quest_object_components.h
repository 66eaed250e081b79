#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/interaction_stage_providers.h"
#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/quests/quest_objects.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/scene/transform.h"

// The things a scenario places in a location for a quest, and the memory of which were used.
namespace Orvane::Client::QuestObjects {

// The template and group of one quest object: the interaction it offers and where its marker stands.
class QuestObjectGroup final : public GroupComponent {
public:
    Battle::InteractionProvider& InteractionProvider() const { return *interactionProvider; }
    Transform& IconTransform() const { return *iconTransform; }

private:
    Handle<Battle::InteractionProvider> interactionProvider;
    Handle<Transform> iconTransform;

    ORVANE_FIELDS(interactionProvider, iconTransform)
};

// The kind of interaction that the object's provider offers.
class QuestObjectInteractionIdProvider final : public AutoDefineComponent {
public:
    Core::InteractionId Value() const { return group->InteractionProvider().CurrentInteractionId(); }

private:
    Need<QuestObjectGroup> group;

    ORVANE_FIELDS(group)
};

// A quest object can be used only while its quest is tracked, and once.
class QuestObjectInteractionStageProvider final : public Battle::InteractionStageProvider {
    Battle::InteractionStage GetStage() const override;
    void OnInteractionChange(const Model::QuestObjectCanBeInteracted& event);

    Optional<Model::QuestObjectInteracted> questObjectInteracted;
    bool canBeInteracted = false;

    ORVANE_FIELDS(questObjectInteracted)
    ORVANE_HANDLERS(OnInteractionChange)
};

// Spawns the quest objects that scenarios ask for, once each in its scene, and remembers those that were used.
class QuestObjectSpawnController final : public ObjectComponent {
    void OnSpawnRequest(const Model::SpawnQuestObjectRequest& request);
    void OnObjectInteracted(const Battle::ObjectInteractedEvent& event);

    Need<IStore> store;
    Optional<Model::QuestObjectsInteractionState> interactionState;
    Handle<QuestObjectGroup> questObjectGroup;
    OrderedSet<Core::QuestObjectId> spawnedQuestObjects;

    ORVANE_FIELDS(store, interactionState, questObjectGroup)
    ORVANE_HANDLERS(OnSpawnRequest, OnObjectInteracted)
};

} // namespace Orvane::Client::QuestObjects
