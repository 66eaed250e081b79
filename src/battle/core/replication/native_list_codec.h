#pragma once

#include "platform/base/collections/fixed_list.h"
#include "platform/ecs/buffer.h"
#include "relay/codecs/codec_registry.h"
#include "relay/codecs/formatters.h"

namespace Orvane::Battle {

// A fixed list travels as its length, then its elements. A length that the list cannot hold fails the decoding.
//     using StatsListCodec = NativeListCodec<FixedList64Bytes<StatsBufferElement>>;
template <class TList>
class NativeListCodec final : public Relay::Codec<TList> {
public:
    using Element = typename TList::value_type;

    explicit NativeListCodec(const Relay::CodecRegistry& registry) : codec(registry.GetCodec<Element>()) {}

    void Decode(Relay::NetworkBuffer& buffer, TList& dest) const override {
        dest.clear();
        dest.resize(static_cast<std::uint32_t>(Relay::IntFormatter::Read(buffer)));
        for (Element& element : dest) {
            codec.Decode(buffer, element);
        }
    }

    void Encode(const TList& source, Relay::NetworkBuffer& buffer) const override {
        Relay::IntFormatter::Write(static_cast<std::int32_t>(source.size()), buffer);
        for (const Element& element : source) {
            codec.Encode(element, buffer);
        }
    }

private:
    const Relay::Codec<Element>& codec;
};

// Between the buffer of an entity and the list that travels.
namespace NativeListCodecUtils {

template <class TList, class T>
TList ToFixedList(const Ecs::Buffer<T>& buffer) {
    TList list;
    for (const T& element : buffer) {
        list.push_back(element);
    }
    return list;
}

template <class T>
FixedList64Bytes<T> ToFixedList64Bytes(const Ecs::Buffer<T>& buffer) {
    return ToFixedList<FixedList64Bytes<T>>(buffer);
}

template <class T>
FixedList128Bytes<T> ToFixedList128Bytes(const Ecs::Buffer<T>& buffer) {
    return ToFixedList<FixedList128Bytes<T>>(buffer);
}

template <class T, std::size_t Capacity>
void OverwriteBuffer(Ecs::Buffer<T>& buffer, const FixedList<T, Capacity>& list) {
    buffer.Clear();
    buffer.AddRange({list.data(), list.size()});
}

} // namespace NativeListCodecUtils

} // namespace Orvane::Battle
