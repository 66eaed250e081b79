#pragma once

#include "platform/relay/records/network_object_id.h"

namespace Orvane::Relay {

// An object of the room and the template that says what it is. The id alone makes its identity.
struct NetworkObject {
    NetworkObjectId ObjectId;
    std::uint16_t Template = 0;

    constexpr bool operator==(const NetworkObject& other) const { return ObjectId == other.ObjectId; }
    std::string ToString() const { return fmt::format("ObjectId: {0}, Template: {1}", ObjectId, Template); }
};

} // namespace Orvane::Relay

template <>
struct std::hash<Orvane::Relay::NetworkObject> {
    std::size_t operator()(const Orvane::Relay::NetworkObject& object) const noexcept {
        return std::hash<Orvane::Relay::NetworkObjectId>()(object.ObjectId);
    }
};
