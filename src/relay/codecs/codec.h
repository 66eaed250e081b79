#pragma once

#include "platform/relay/records/network_buffer.h"

namespace Orvane::Relay {

// What the registry needs in order to own codecs of many types.
class AnyCodec {
public:
    virtual ~AnyCodec() = default;
};

// Reads and writes one type in the relay encoding. That has no tags and no lengths of records, so sender and receiver
// must use the same codec for a field.
template <typename T>
class Codec : public AnyCodec {
public:
    using Value = T;

    // Reads from the buffer's position. Members of `dest` that do not travel are left alone.
    virtual void Decode(NetworkBuffer& buffer, T& dest) const = 0;

    // Appends to the buffer.
    virtual void Encode(const T& source, NetworkBuffer& buffer) const = 0;
};

} // namespace Orvane::Relay
