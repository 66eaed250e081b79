/*
 * Prints the four parts of an id, with the flag as True or False instead of fmt's lower-case
 * words.
 */
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Relay {

std::string NetworkObjectId::ToString() const {
    return fmt::format("id: {0}, IsRoomOwner: {1}, memberId: {2}, connectionId: {3}", id,
                       isRoomOwner ? "True" : "False", memberId, connectionId);
}

} // namespace Orvane::Relay
