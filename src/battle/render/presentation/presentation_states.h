#pragma once

#include <cstdint>

#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/relay/records/network_object_id.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

// What the local player could use now, for the interaction button.
struct InteractionTargetState final : IMutableState {
    Handle<GroupComponent> TargetGroup;
    bool HasTarget = false;
    Core::InteractionId InteractionId;
    std::uint16_t TickCount = 0;
};

struct InteractionTargetStateChangedEvent : EventSource<InteractionTargetState> {
    Handle<GroupComponent> TargetGroup;
    bool HasTarget = false;
    Core::InteractionId InteractionId;
    std::uint16_t TickCount = 0;

    void ApplyTo(InteractionTargetState& state) const {
        state.TargetGroup = TargetGroup;
        state.HasTarget = HasTarget;
        state.InteractionId = InteractionId;
        state.TickCount = TickCount;
    }
};

// Whom the local player's attacks go to; the empty id for nobody.
struct PlayerAttackTargetState final : IMutableState {
    Relay::NetworkObjectId AttackTargetId;
};

struct PlayerAttackTargetIdChangedEvent : EventSource<PlayerAttackTargetState> {
    Relay::NetworkObjectId Id;

    void ApplyTo(PlayerAttackTargetState& state) const { state.AttackTargetId = Id; }
};

// Told to a unit's group.

// An interaction of the unit has been requested.
struct InteractionStart : Event {
    Core::InteractionId InteractionId;
};

// The unit's interaction has reached its cast, with this weapon in hand.
struct InteractionComplete : Event {
    Rules::WeaponSlot WeaponSlot;
};

// The unit has begun to raise another.
struct ResurrectInteractionStart : Event {};

} // namespace Orvane::Battle
