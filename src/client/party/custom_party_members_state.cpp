/*
 * Answers questions about the party by walking the member entries in order, keeping no state of
 * its own.
 */
#include "client/party/custom_party_members_state.h"

namespace Orvane::Client::Party::CustomPartyMembersUtils {

bool AnyMemberInGroupLocation(const CustomPartyMembersState& state, const Rules::LocationRegistry& registry,
                              Core::LocationId& locationId) {
    for (const auto& [user, member] : state.MemberStates) {
        if (member.LocationState.OnGlobalMap) {
            continue;
        }
        // A location id that the registry does not know gives null and does not count as a raid.
        const Rules::LocationEntry* location = registry.TryGet(member.LocationState.LocationId);
        if (location && Rules::IsRaidLocation(*location)) {
            locationId = member.LocationState.LocationId;
            return true;
        }
    }
    // Written on this path too, so a caller's earlier value does not outlast a false result.
    locationId = Core::LocationId();
    return false;
}

bool IsMemberInGroup(const CustomPartyMembersState& state, const Relay::NetworkObjectId& objectId) {
    if (objectId == Relay::NetworkObjectId::Empty) {
        return false;
    }
    for (const auto& [user, member] : state.MemberStates) {
        if (member.ObjectId == objectId) {
            return true;
        }
    }
    return false;
}

bool IsGroupDamage(const CustomPartyMembersState* state, const Battle::DamagedEvent& damaged) {
    // These flags are tested first, so damage by the player or an ally counts even when state is
    // null.
    if (damaged.IsDamageFromCurrentPlayer || damaged.IsDamageFromAlly) {
        return true;
    }
    return state && IsMemberInGroup(*state, damaged.SourceObjectId);
}

} // namespace Orvane::Client::Party::CustomPartyMembersUtils
