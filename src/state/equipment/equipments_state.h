#pragma once

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "state/containers/container_state.h"
#include "state/equipment/equipment_craft.h"

namespace Orvane::State {

// A station that stands in a location, such as a workbench or a chest.
struct EquipmentState {
    Core::ItemId EquipmentId;
    bool IsRepaired = false;
    std::uint8_t Tier = 0;
    ContainerState Container;
    DateTime EndCooldownTime;
    std::optional<EquipmentCraftState> EquipmentCraft;
    bool IsRestricted = false;
    int RestrictionKeyId = 0; // the reason for the lock, set by the location

    ORVANE_FIELDS(EquipmentId, IsRepaired, Tier, Container, EndCooldownTime, EquipmentCraft, IsRestricted,
                  RestrictionKeyId)

    bool operator==(const EquipmentState&) const = default;
    std::string ToString() const;
};

// The stations that the player has met, by the id of their interactable object.
struct EquipmentsState final : IStoredState {
    OrderedMap<int, EquipmentState> Equipments;

    ORVANE_FIELDS(Equipments)
};

// An event for a station that was never created, or for a craft that is not running, changes nothing.
using EquipmentsEvent = StoredEventSource<EquipmentsState>;

// A station that exists already keeps its container, its craft and its lock.
struct EquipmentCreatedEvent : EquipmentsEvent {
    int ContainerId = 0;
    Core::ItemId EquipmentId;
    bool IsRepaired = false;
    std::uint8_t Tier = 0;

    ORVANE_FIELDS(ContainerId, EquipmentId, IsRepaired, Tier)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentRepairedEvent : EquipmentsEvent {
    int ContainerId = 0;

    ORVANE_FIELDS(ContainerId)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentRestrictionChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    bool IsRestricted = false;
    int RestrictionKeyId = 0;

    ORVANE_FIELDS(ContainerId, IsRestricted, RestrictionKeyId)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentTierChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    std::uint8_t Tier = 0;

    ORVANE_FIELDS(ContainerId, Tier)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentCooldownChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    DateTime EndCooldownTime;

    ORVANE_FIELDS(ContainerId, EndCooldownTime)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentContainerStateChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    AnyContainerEvent ContainerEvent;

    ORVANE_FIELDS(ContainerId, ContainerEvent)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentCraftChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    std::optional<EquipmentCraftState> CraftState;

    ORVANE_FIELDS(ContainerId, CraftState)

    void ApplyTo(EquipmentsState& state) const;
};

struct EquipmentCraftEndTimeChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    DateTime EndTime;

    ORVANE_FIELDS(ContainerId, EndTime)

    void ApplyTo(EquipmentsState& state) const;
};

// Collecting the last craft of a batch clears it.
struct EquipmentCraftCollectedCountChangedEvent : EquipmentsEvent {
    int ContainerId = 0;
    int Delta = 0;

    ORVANE_FIELDS(ContainerId, Delta)

    void ApplyTo(EquipmentsState& state) const;
};

} // namespace Orvane::State
