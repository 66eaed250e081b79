/*
 * Sends field values, items, events and deletions for one client id. Longs and doubles go straight
 * to the ffi, while typed values are first encoded into a buffer that all sends share and then
 * passed on by the overload for their kind of field.
 */
#pragma once

#include "platform/relay/records/network_object_id.h"
#include "relay/codecs/codec_registry.h"
#include "relay/field_id.h"

namespace Orvane::Relay {

class IFFI;

// The send side of a client. Everything goes out on the channel that the client has selected.
class Writer {
public:
    // Both references are kept, so the ffi and the registry must outlive the writer.
    Writer(IFFI& ffi, const CodecRegistry& codecRegistry, std::uint16_t clientId)
        : ffi(ffi), codecRegistry(codecRegistry), clientId(clientId) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void SetLong(const NetworkObjectId& objectId, FieldId::Long field, std::int64_t value);
    // The bool widens to a long: true is sent as 1, false as 0.
    void SetBool(const NetworkObjectId& objectId, FieldId::Long field, bool value) { SetLong(objectId, field, value); }
    void SetDouble(const NetworkObjectId& objectId, FieldId::Double field, double value);

    template <typename T>
    void SetStructure(const NetworkObjectId& objectId, FieldId::Structure field, const T& value) {
        Encode(value);
        SendEncoded(objectId, field);
    }

    template <typename T>
    void AddItem(const NetworkObjectId& objectId, FieldId::Items field, const T& item) {
        Encode(item);
        SendEncoded(objectId, field);
    }

    template <typename T>
    void SendEvent(const NetworkObjectId& objectId, FieldId::Event field, const T& event) {
        Encode(event);
        SendEncoded(objectId, field);
    }

    void Delete(const NetworkObjectId& objectId);

private:
    template <typename T>
    void Encode(const T& value) {
        // The buffer still holds the previous value, which must not go out with this one.
        buffer.Clear();
        codecRegistry.GetCodec<T>().Encode(value, buffer);
    }

    // The field's type picks the overload.
    void SendEncoded(const NetworkObjectId& objectId, FieldId::Structure field);
    void SendEncoded(const NetworkObjectId& objectId, FieldId::Items field);
    void SendEncoded(const NetworkObjectId& objectId, FieldId::Event field);

    IFFI& ffi;
    const CodecRegistry& codecRegistry;
    std::uint16_t clientId;
    // Overwritten by each encoded send, so two such calls on one writer must not overlap.
    NetworkBuffer buffer;
};

} // namespace Orvane::Relay
