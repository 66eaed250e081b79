#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/collections/ordered_set.h"
#include "platform/relay/records/commands.h"
#include "relay/network_object_constructor.h"

namespace Orvane::Relay {

// One received change, event or item.
template <typename T>
struct NetworkCommand {
    NetworkObjectId ObjectId;
    T Data{};

    bool operator==(const NetworkCommand&) const = default;
};

// The receive side of a client. Every answer is about the batch of the last update, in arrival order, and may be asked
// for any number of times until the next.
//
// An object is under construction up to the end of the batch that completes it. Until then its field changes go into
// its constructor and are not listed as modifications.
class Reader {
public:
    explicit Reader(Ref<CodecRegistry> codecRegistry) : codecRegistry(std::move(codecRegistry)) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The commands are read in place, so they must stay as they are until the next update.
    void Update(std::span<S2CCommand> commands);

    // Notes the template of an object that this member created, so that its deletion can be matched.
    void RegisterSelfObject(const NetworkObjectId& objectId, std::uint16_t objectTemplate);

    bool HasCreateObjectsInCurrentUpdate() const { return !createdObjectsInUpdate.empty(); }
    const OrderedSet<NetworkObjectId>& GetCreatedObjectsInCurrentUpdate() const { return createdObjectsInUpdate; }
    void CollectCreatedObjectsInCurrentUpdate(std::uint16_t objectTemplate,
                                              std::vector<Ref<NetworkObjectConstructor>>& result) const;

    std::vector<NetworkCommand<std::int64_t>> GetModifiedLongs(FieldId::Long field) const;
    std::vector<NetworkCommand<double>> GetModifiedDoubles(FieldId::Double field) const;

    template <typename T>
    std::vector<NetworkCommand<T>> GetModifiedStructures(FieldId::Structure field) const {
        std::vector<NetworkCommand<T>> changes;
        Decode(field, changes);
        return changes;
    }

    template <typename T>
    std::vector<NetworkCommand<T>> GetEvents(FieldId::Event field) const {
        std::vector<NetworkCommand<T>> events;
        Decode(field, events);
        return events;
    }

    // Both append.
    template <typename T>
    void CollectEvents(FieldId::Event field, std::vector<NetworkCommand<T>>& events) const {
        Decode(field, events);
    }

    template <typename T>
    void CollectAddedItems(FieldId::Items field, std::vector<NetworkCommand<T>>& items) const {
        Decode(field, items);
    }

    // An object that this reader never knew counts as having template 0.
    OrderedSet<NetworkObjectId> GetDeletedObjects(std::uint16_t objectTemplate) const;
    OrderedSet<NetworkObjectId> GetDeletedObjects() const;

    OrderedSet<std::uint64_t> GetAttachedMemberInUpdate() const { return MembersIn(CommandType::MemberAttached); }
    OrderedSet<std::uint64_t> GetDetachedMemberInUpdate() const { return MembersIn(CommandType::MemberDetached); }

    // The buffers that the batch holds for a structure, event or items field, for whoever decodes them one by one.
    std::vector<NetworkCommand<NetworkBuffer*>> Select(FieldId field) const;

private:
    // A value that cannot be decoded is logged and left out: one member's malformed value must not cost the others
    // theirs in the same batch. A missing codec is a fault of the program, and throws.
    template <typename T>
    void Decode(FieldId field, std::vector<NetworkCommand<T>>& result) const {
        const Codec<T>& codec = codecRegistry->GetCodec<T>();
        for (const auto& [objectId, buffer] : Select(field)) {
            NetworkCommand<T> command{objectId};
            buffer->Rewind();
            try {
                codec.Decode(*buffer, command.Data);
            } catch (const Exception&) {
                ReportUndecodable(field, objectId);
                continue;
            }
            result.push_back(std::move(command));
        }
    }
    static void ReportUndecodable(FieldId field, const NetworkObjectId& objectId);

    // A field command changes a live object only when its object was under construction neither when it came nor
    // now: an object that comes and goes within one batch leaves its creation's fields in the batch.
    template <typename Payload>
    bool IsModification(std::size_t index, const Payload& payload, std::uint16_t field) const {
        return payload.FieldId == field && !isConstructionField[index] && !creatingObjects.contains(payload.ObjectId);
    }

    // Whether the command went into a constructor.
    bool Process(const S2CCommand& command);
    void BeginObject(const S2CCommands::CreateObject& creation);
    void ForgetObject(const NetworkObjectId& objectId);
    NetworkObjectConstructor* FindConstructor(const NetworkObjectId& objectId) const;
    OrderedSet<std::uint64_t> MembersIn(CommandType type) const;

    Ref<CodecRegistry> codecRegistry;
    std::span<S2CCommand> batch;
    std::vector<bool> isConstructionField;
    std::unordered_map<NetworkObjectId, std::uint16_t> templateByObject;
    std::unordered_map<NetworkObjectId, std::uint16_t> templateByDeletedObject;
    std::unordered_map<NetworkObjectId, Ref<NetworkObjectConstructor>> creatingObjects;
    OrderedSet<NetworkObjectId> createdObjectsInUpdate;
};

} // namespace Orvane::Relay
