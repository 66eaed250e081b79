#pragma once

#include <string>

#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/relay/records/network_object_id.h"
#include "rules/classes/active_class.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::Party {

struct CustomPartyMemberLocationState {
    Core::LocationId LocationId;
    // The member is on the global map; LocationId still names the last location.
    bool OnGlobalMap = false;

    bool operator==(const CustomPartyMemberLocationState&) const = default;
};

// What the screens show of one other member of the player's party.
struct CustomPartyMemberState {
    std::string Name;
    CustomPartyMemberLocationState LocationState;
    Rules::ActiveClass Class;
    // Of the member's unit in the current battle; the empty id until that unit has been seen.
    Relay::NetworkObjectId ObjectId;
    Battle::UnitHealthState HealthState;

    bool operator==(const CustomPartyMemberState&) const = default;
};

// The other members of the player's party, by user, in the order they came.
struct CustomPartyMembersState final : IMutableState {
    OrderedMap<Core::UserId, CustomPartyMemberState> MemberStates;
};

// Adds the member, or replaces the whole entry of one that is there.
struct CustomPartyMemberStateAddedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;
    CustomPartyMemberState MemberState;

    void ApplyTo(CustomPartyMembersState& state) const { state.MemberStates.Set(UserId, MemberState); }
};

struct CustomPartyMemberStateRemovedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;

    void ApplyTo(CustomPartyMembersState& state) const { state.MemberStates.Remove(UserId); }
};

// The changes of one member below never create an entry for a user who has none.
template <class Change>
void ChangeMember(CustomPartyMembersState& state, const Core::UserId& userId, const Change& change) {
    if (CustomPartyMemberState* member = state.MemberStates.Find(userId)) {
        change(*member);
    }
}

struct CustomPartyMemberNameChangedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;
    std::string Name;

    void ApplyTo(CustomPartyMembersState& state) const {
        ChangeMember(state, UserId, [this](CustomPartyMemberState& member) { member.Name = Name; });
    }
};

struct CustomPartyMemberLocationChangedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;
    Core::LocationId LocationId;
    bool OnGlobalMap = false;

    void ApplyTo(CustomPartyMembersState& state) const {
        ChangeMember(state, UserId, [this](CustomPartyMemberState& member) {
            member.LocationState = {.LocationId = LocationId, .OnGlobalMap = OnGlobalMap};
        });
    }
};

struct CustomPartyMemberClassChangedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;
    Core::ClassId Id;
    int Rank = 0;
    int Level = 0;
    bool IsExperiencePremiumActive = false;

    void ApplyTo(CustomPartyMembersState& state) const {
        ChangeMember(state, UserId, [this](CustomPartyMemberState& member) {
            member.Class = {
                .Id = Id, .Rank = Rank, .Level = Level, .IsExperiencePremiumActive = IsExperiencePremiumActive};
        });
    }
};

// The battle keeps no health stages for other members' units, so both are 0.
struct CustomPartyMemberHealthChangedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;
    float Health = 0;
    float MaxHealth = 0;
    float EnergyShield = 0;

    void ApplyTo(CustomPartyMembersState& state) const {
        ChangeMember(state, UserId, [this](CustomPartyMemberState& member) {
            member.HealthState = {.CurrentHealth = Health, .MaxHealth = MaxHealth, .EnergyShield = EnergyShield};
        });
    }
};

struct CustomPartyMemberObjectIdChangedEvent : EventSource<CustomPartyMembersState> {
    Core::UserId UserId;
    Relay::NetworkObjectId ObjectId;

    void ApplyTo(CustomPartyMembersState& state) const {
        ChangeMember(state, UserId, [this](CustomPartyMemberState& member) { member.ObjectId = ObjectId; });
    }
};

namespace CustomPartyMembersUtils {

// Whether a member who is not on the global map is in a raid location; locationId is the first such, else 0.
bool AnyMemberInGroupLocation(const CustomPartyMembersState& state, const Rules::LocationRegistry& registry,
                              Core::LocationId& locationId);
// Whether the object is the unit of a member. The empty id is nobody's unit, not even of a member who has not been
// seen in a battle yet.
bool IsMemberInGroup(const CustomPartyMembersState& state, const Relay::NetworkObjectId& objectId);
// Whether the damage was done by the player's side: the player, its allies or, with a party, a member's unit.
bool IsGroupDamage(const CustomPartyMembersState* state, const Battle::DamagedEvent& damaged);

} // namespace CustomPartyMembersUtils

} // namespace Orvane::Client::Party
