/*
 * Reads and writes an object id whose length depends on the owner flag. The buffer carries no
 * marks between the parts, so both methods must keep one order: number, flag, then member and
 * connection if the flag is false.
 */
#include "relay/codecs/standard_codecs.h"

namespace Orvane::Relay {

void NetworkObjectIdCodec::Decode(NetworkBuffer& buffer, NetworkObjectId& dest) const {
    const std::uint32_t id = VariableSizeUIntFormatter::Read(buffer);
    if (BoolFormatter::Read(buffer)) {
        dest = NetworkObjectId(id, true, dest.MemberId(), dest.ConnectionId());
        return;
    }
    const std::uint64_t memberId = VariableSizeULongFormatter::Read(buffer);
    // `Encode` writes the connection with the 64-bit formatter, so it is read with the same one
    // and then narrowed.
    const auto connectionId = static_cast<std::uint16_t>(VariableSizeULongFormatter::Read(buffer));
    dest = NetworkObjectId::CreateMemberObjectId(memberId, id, connectionId);
}

void NetworkObjectIdCodec::Encode(const NetworkObjectId& source, NetworkBuffer& buffer) const {
    VariableSizeUIntFormatter::Write(source.Id(), buffer);
    BoolFormatter::Write(source.IsRoomOwner(), buffer);
    if (!source.IsRoomOwner()) {
        VariableSizeULongFormatter::Write(source.MemberId(), buffer);
        VariableSizeULongFormatter::Write(source.ConnectionId(), buffer);
    }
}

} // namespace Orvane::Relay
