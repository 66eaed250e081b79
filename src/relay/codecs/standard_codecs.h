#pragma once

#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/relay/records/network_object_id.h"
#include "relay/codecs/formatters.h"

namespace Orvane::Relay {

// A value made of floats, with one check for all of them.
template <typename T, auto... Components>
class FloatsCodec final : public Codec<T> {
public:
    void Decode(NetworkBuffer& buffer, T& dest) const override {
        buffer.AssertEnoughData(Size);
        ((dest.*Components = FloatFormatter::UncheckedRead(buffer)), ...);
    }

    void Encode(const T& source, NetworkBuffer& buffer) const override {
        buffer.AssertFreeSpace(Size);
        (FloatFormatter::UncheckedWrite(source.*Components, buffer), ...);
    }

private:
    static constexpr std::size_t Size = sizeof...(Components) * sizeof(float);
};

using Vector2Codec = FloatsCodec<Vector2, &Vector2::x, &Vector2::y>;
using Vector3Codec = FloatsCodec<Vector3, &Vector3::x, &Vector3::y, &Vector3::z>;
using ColorCodec = FloatsCodec<Color, &Color::r, &Color::g, &Color::b, &Color::a>;

// The number and the owner flag; the member and its connection follow only for a member's object.
class NetworkObjectIdCodec final : public Codec<NetworkObjectId> {
public:
    void Decode(NetworkBuffer& buffer, NetworkObjectId& dest) const override;
    void Encode(const NetworkObjectId& source, NetworkBuffer& buffer) const override;
};

// For a type that says everything by arriving, such as an event without a payload.
template <typename T>
class EmptyCodec final : public Codec<T> {
public:
    void Decode(NetworkBuffer&, T&) const override {}
    void Encode(const T&, NetworkBuffer&) const override {}
};

} // namespace Orvane::Relay
