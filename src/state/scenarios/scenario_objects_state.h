#pragma once

#include <cstdint>

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// Which of its alternative looks a scenario object of a location shows.
enum class ScenarioObjectVisualType : std::uint16_t {
    Default = 0,
    Visual1 = 1,
    Visual2 = 2,
    Visual3 = 3,
    Disable = 100
};
ORVANE_ENUM(ScenarioObjectVisualType, Default, Visual1, Visual2, Visual3, Disable)

struct ScenarioObjectState {
    ScenarioObjectVisualType VisualType = ScenarioObjectVisualType::Default;

    ORVANE_FIELDS(VisualType)

    bool operator==(const ScenarioObjectState&) const = default;
};

// The looks that scenarios gave the objects of locations, by object id. An object without an entry looks as by default.
struct ScenarioObjectsState final : IStoredState {
    OrderedMap<int, ScenarioObjectState> ObjectStates;

    ORVANE_FIELDS(ObjectStates)
};

struct ScenarioObjectVisualChangedEvent : StoredEventSource<ScenarioObjectsState> {
    int ObjectId = 0;
    ScenarioObjectVisualType VisualType = ScenarioObjectVisualType::Default;

    ORVANE_FIELDS(ObjectId, VisualType)

    void ApplyTo(ScenarioObjectsState& state) const {
        if (ScenarioObjectState* object = state.ObjectStates.Find(ObjectId)) {
            object->VisualType = VisualType;
        } else {
            state.ObjectStates.Add(ObjectId, {.VisualType = VisualType});
        }
    }
};

inline namespace ScenarioObjectStateExtensions {

inline ScenarioObjectVisualType GetObjectVisualTypeOrDefault(const ScenarioObjectsState& state, int objectId) {
    const ScenarioObjectState* object = state.ObjectStates.Find(objectId);
    return object ? object->VisualType : ScenarioObjectVisualType::Default;
}

} // namespace ScenarioObjectStateExtensions
} // namespace Orvane::State
