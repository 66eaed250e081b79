/*
 * Holds the fields that arrive while an object is being created, so that its user can build it
 * from them in one go. `Reader` fills the three maps as a friend, and the typed overloads read
 * them. Numbers are returned as stored, while structures stay bytes until a `Get` decodes them
 * with the registry's codec for the requested type.
 */
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "relay/codecs/codec_registry.h"
#include "relay/field_id.h"
#include "relay/network_object.h"

namespace Orvane::Relay {

// Catching this type covers a missing field of the three kinds below; the protected constructor
// leaves the throwing to them.
class FieldNotFoundException : public Exception {
protected:
    FieldNotFoundException(const char* kind, const NetworkObjectId& objectId, std::uint16_t field);
};

class OstrelObjectLongFieldNotFoundException : public FieldNotFoundException {
public:
    OstrelObjectLongFieldNotFoundException(const NetworkObjectId& objectId, std::uint16_t field)
        : FieldNotFoundException("Long", objectId, field) {}
};

class OstrelObjectDoubleFieldNotFoundException : public FieldNotFoundException {
public:
    OstrelObjectDoubleFieldNotFoundException(const NetworkObjectId& objectId, std::uint16_t field)
        : FieldNotFoundException("Double", objectId, field) {}
};

class OstrelObjectStructFieldNotFoundException : public FieldNotFoundException {
public:
    OstrelObjectStructFieldNotFoundException(const NetworkObjectId& objectId, std::uint16_t field)
        : FieldNotFoundException("Struct", objectId, field) {}
};

// A received object with the fields that came with its creation. `Get` throws for a missing field.
class NetworkObjectConstructor final : public virtual Object {
public:
    NetworkObjectConstructor(const Relay::NetworkObject& object, Ref<CodecRegistry> codecRegistry)
        : NetworkObject(object), codecRegistry(std::move(codecRegistry)) {}

    std::optional<std::int64_t> TryGet(FieldId::Long field) const;
    std::int64_t Get(FieldId::Long field) const;
    // A flag is stored as a long: 0 is false, and 1 or 2 is true. A missing field throws and is
    // not taken for false.
    bool GetBool(FieldId::Long field) const { return Get(field) != 0; }

    std::optional<double> TryGet(FieldId::Double field) const;
    double Get(FieldId::Double field) const;

    template <typename T>
    std::optional<T> TryGet(FieldId::Structure field) const {
        // Empty means only that the field is missing; an exception from the codec still passes
        // through.
        return structures.contains(field.Id) ? std::optional<T>(Get<T>(field)) : std::nullopt;
    }

    template <typename T>
    T Get(FieldId::Structure field) const {
        NetworkBuffer buffer = CopyOf(field);
        // Codecs fill an existing value, so `T` must be default constructible. One that reads
        // nothing, such as `EmptyCodec`, leaves this initial value as the result.
        T value{};
        codecRegistry->GetCodec<T>().Decode(buffer, value);
        return value;
    }

    const Relay::NetworkObject NetworkObject;

private:
    friend class Reader;

    NetworkBuffer CopyOf(FieldId::Structure field) const;

    Ref<CodecRegistry> codecRegistry;
    std::unordered_map<std::uint16_t, std::int64_t> longs;
    std::unordered_map<std::uint16_t, double> doubles;
    // Own copies of the bytes, because a creation can outlast the batch whose buffers brought
    // them.
    std::unordered_map<std::uint16_t, std::vector<std::uint8_t>> structures;
};

} // namespace Orvane::Relay
