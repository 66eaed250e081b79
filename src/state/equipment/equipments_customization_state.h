#pragma once

#include <string>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// The name and the icon that the player gave a storage station. An empty name shows the station's own.
struct EquipmentCustomizationState {
    Core::EquipmentCustomizationId IconId;
    std::string Name;

    ORVANE_FIELDS(IconId, Name)

    bool operator==(const EquipmentCustomizationState&) const = default;
};

// By the container id of the station. An entry comes with the first change the player saves and stays.
struct EquipmentsCustomizationState final : IStoredState {
    OrderedMap<int, EquipmentCustomizationState> EquipmentsCustomization;

    ORVANE_FIELDS(EquipmentsCustomization)
};

using EquipmentCustomizationEvent = StoredEventSource<EquipmentsCustomizationState>;

struct EquipmentCustomizationIconChangedEvent : EquipmentCustomizationEvent {
    int EquipmentId = 0;
    Core::EquipmentCustomizationId IconId;

    ORVANE_FIELDS(EquipmentId, IconId)

    void ApplyTo(EquipmentsCustomizationState& state) const;
};

struct EquipmentCustomizationNameChangedEvent : EquipmentCustomizationEvent {
    int EquipmentId = 0;
    std::string Name;

    ORVANE_FIELDS(EquipmentId, Name)

    void ApplyTo(EquipmentsCustomizationState& state) const;
};

} // namespace Orvane::State
