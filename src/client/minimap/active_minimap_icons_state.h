#pragma once

#include "client/minimap/minimap_icon_config.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/scene/transform.h"

namespace Orvane::Client::Minimap {

// What the minimap draws: each shown object by its transform, with its current look. The objects may die while they
// are in here; the icon widgets skip those, and the battle exit clears the map.
struct ActiveMinimapIconsState final : IMutableState {
    OrderedMap<Handle<Transform>, MinimapIconReferenceConfig> Icons;
};

struct MinimapIconUpdatedEvent : EventSource<ActiveMinimapIconsState> {
    Handle<Transform> Target;
    MinimapIconReferenceConfig Config;

    void ApplyTo(ActiveMinimapIconsState& state) const { state.Icons.Set(Target, Config); }
};

struct MinimapIconRemovedEvent : EventSource<ActiveMinimapIconsState> {
    Handle<Transform> Target;

    void ApplyTo(ActiveMinimapIconsState& state) const { state.Icons.Remove(Target); }
};

struct MinimapIconsClearedEvent : EventSource<ActiveMinimapIconsState> {
    void ApplyTo(ActiveMinimapIconsState& state) const { state.Icons.Clear(); }
};

} // namespace Orvane::Client::Minimap
