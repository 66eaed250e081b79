#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/math/vector.h"

namespace Orvane::Model {

// Defined in a quest object's group: which quest object it is.
class QuestObjectIdProvider final : public Data {
public:
    explicit QuestObjectIdProvider(Core::QuestObjectId id) : Id(id) {}

    const Core::QuestObjectId Id;
};

// Defined in a quest object's group once the object was used.
class QuestObjectInteracted final : public SingletonData<QuestObjectInteracted> {};

// Sent into a quest object's group when its quest target becomes or stops being active: it can be used only meanwhile.
struct QuestObjectCanBeInteracted : SingletonEvent<QuestObjectCanBeInteracted> {
    bool CanBeInteracted = false;

    static QuestObjectCanBeInteracted WithValue(bool value) { return {.CanBeInteracted = value}; }
};

// The quest objects used since the client started; such an object is not spawned again until it starts anew.
struct QuestObjectsInteractionState final : IMutableState {
    OrderedSet<Core::QuestObjectId> InteractedQuestObjects;
};

struct QuestObjectInteractedEvent : EventSource<QuestObjectsInteractionState> {
    Core::QuestObjectId QuestObjectId;

    void ApplyTo(QuestObjectsInteractionState& state) const { state.InteractedQuestObjects.Add(QuestObjectId); }
};

// Where and how a scenario places a quest object.
struct QuestObjectSpawnParameters {
    Core::QuestObjectId QuestObjectId;
    Core::InteractionId InteractionId;
    Vector3 Position{};
    float MarkerSize = 0;
    float MarkerYOffset = 0;
    Vector2 MarkerScale{1, 1};
};

// Asks the location to spawn a quest object, unless it stands there already or was used since the client started.
struct SpawnQuestObjectRequest : SingletonEvent<SpawnQuestObjectRequest> {
    static SpawnQuestObjectRequest WithParameters(const QuestObjectSpawnParameters& parameters) {
        return {.SpawnParameters = parameters};
    }

    QuestObjectSpawnParameters SpawnParameters;
};

struct SpawnRoundZoneRequestParameters {
    Core::QuestObjectId Id;
    Vector3 Position{};
    float Radius = 0;
};

// Asks the location for a round zone that reports the player stepping in.
struct SpawnRoundZoneRequestEvent : SingletonEvent<SpawnRoundZoneRequestEvent> {
    static SpawnRoundZoneRequestEvent WithParameters(const SpawnRoundZoneRequestParameters& parameters) {
        return {.SpawnParameters = parameters};
    }

    SpawnRoundZoneRequestParameters SpawnParameters;
};

struct DespawnZoneRequestEvent : SingletonEvent<DespawnZoneRequestEvent> {
    static DespawnZoneRequestEvent WithId(Core::QuestObjectId id) { return {.Id = id}; }

    Core::QuestObjectId Id;
};

// The player stepped into a spawned zone.
struct PlayerEnteredZoneEvent : SingletonEvent<PlayerEnteredZoneEvent> {
    static PlayerEnteredZoneEvent WithId(Core::QuestObjectId id) { return {.Id = id}; }

    Core::QuestObjectId Id;
};

} // namespace Orvane::Model
