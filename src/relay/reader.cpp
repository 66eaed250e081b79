/*
 * Answers questions about the latest batch of commands and puts together objects whose creation
 * may stretch over several batches. `Update` first drops what the previous batch had completed,
 * then sends the commands in order through `Process`. That collects the fields of objects under
 * construction and notes at each command's index whether it was such a field. The queries scan the
 * batch afterwards and pass that index to `IsModification`. The batch is only a view of the
 * caller's array, so it must stay unchanged between updates.
 */
#include "relay/reader.h"

#include "platform/base/log.h"

namespace Orvane::Relay {

// Call this from a catch handler only: outside one, `std::current_exception` is null and there is
// nothing to describe.
void Reader::ReportUndecodable(FieldId field, const NetworkObjectId& objectId) {
    Log::Error("Left out field {0} of object {1}, which cannot be decoded: {2}", field.Id, objectId,
               Describe(std::current_exception()));
}

void Reader::Update(std::span<S2CCommand> commands) {
    templateByDeletedObject.clear();
    // Only completed constructors go. An object begun in batch 1 and completed in batch 3 keeps
    // collecting fields in between. Because the removal waits until here, a field that follows
    // `CreatedObject` in the same batch still goes to the constructor.
    for (const NetworkObjectId& handedOver : createdObjectsInUpdate) {
        creatingObjects.erase(handedOver);
    }
    createdObjectsInUpdate.Clear();

    batch = commands;
    isConstructionField.assign(batch.size(), false);
    for (std::size_t index = 0; index < batch.size(); ++index) {
        // The order of arrival decides. For an unknown object, the batch SetLong, CreateObject,
        // SetLong gives false, false, true: only the last one found a constructor.
        isConstructionField[index] = Process(batch[index]);
    }
}

bool Reader::Process(const S2CCommand& command) {
    const S2CCommandUnion& payload = command.Payload;
    switch (command.Type) {
    case CommandType::CreateObject:
        BeginObject(payload.CreateObject);
        return false;
    case CommandType::CreatedObject:
        createdObjectsInUpdate.Add(payload.CreatedObject.ObjectId);
        return false;
    case CommandType::SetLong:
        if (auto* constructor = FindConstructor(payload.SetLong.ObjectId)) {
            // A field set twice during the creation keeps the later value.
            constructor->longs[payload.SetLong.FieldId] = payload.SetLong.Value;
            return true;
        }
        return false;
    case CommandType::SetDouble:
        if (auto* constructor = FindConstructor(payload.SetDouble.ObjectId)) {
            constructor->doubles[payload.SetDouble.FieldId] = payload.SetDouble.Value;
            return true;
        }
        return false;
    case CommandType::SetStructure:
        if (auto* constructor = FindConstructor(payload.BinaryField.ObjectId)) {
            const auto bytes = payload.BinaryField.Value.Bytes();
            constructor->structures[payload.BinaryField.FieldId].assign(bytes.begin(), bytes.end());
            return true;
        }
        return false;
    case CommandType::DeleteObject:
        ForgetObject(payload.DeleteObject.ObjectId);
        return false;
    default:
        // Events, items and member commands need no bookkeeping; the queries find them in the
        // batch itself.
        return false;
    }
}

void Reader::BeginObject(const S2CCommands::CreateObject& creation) {
    const NetworkObject object{creation.ObjectId, creation.Template};
    templateByObject[object.ObjectId] = object.Template;
    creatingObjects[object.ObjectId] = MakeRef<NetworkObjectConstructor>(object, codecRegistry);
    // A replay may begin an object again that this batch has completed, and end in the next batch. Handing the new
    // constructor out now would give away half of the fields.
    createdObjectsInUpdate.Remove(object.ObjectId);
}

void Reader::ForgetObject(const NetworkObjectId& objectId) {
    // An object deleted before its creation was handed out loses its constructor, so it is not
    // collected even if `createdObjectsInUpdate` still lists it.
    creatingObjects.erase(objectId);
    if (const auto known = templateByObject.extract(objectId)) {
        templateByDeletedObject[objectId] = known.mapped();
    } else {
        // Each deletion leaves an entry, on which the `at` in `GetDeletedObjects` relies. An
        // existing one is not overwritten: if an object of template 7 is deleted twice in a batch,
        // the second deletion finds it unknown and leaves the 7. An object never heard of gets 0.
        templateByDeletedObject.try_emplace(objectId, 0);
    }
}

NetworkObjectConstructor* Reader::FindConstructor(const NetworkObjectId& objectId) const {
    const auto found = creatingObjects.find(objectId);
    return found == creatingObjects.end() ? nullptr : found->second.Get();
}

// Records the template only. No constructor is made, so this call does not make the object appear
// among the created ones.
void Reader::RegisterSelfObject(const NetworkObjectId& objectId, std::uint16_t objectTemplate) {
    templateByObject[objectId] = objectTemplate;
}

void Reader::CollectCreatedObjectsInCurrentUpdate(std::uint16_t objectTemplate,
                                                  std::vector<Ref<NetworkObjectConstructor>>& result) const {
    for (const NetworkObjectId& objectId : createdObjectsInUpdate) {
        NetworkObjectConstructor* constructor = FindConstructor(objectId);
        // The constructor can be null here, when the object was deleted later in the batch or its
        // creation was never begun.
        if (constructor && constructor->NetworkObject.Template == objectTemplate) {
            // Appends to what the caller already has. The reference keeps the constructor alive
            // after the next update has dropped it from the map.
            result.emplace_back(constructor);
        }
    }
}

// Changes come in order of arrival and are not merged: two changes of the field on one object give
// two entries.
std::vector<NetworkCommand<std::int64_t>> Reader::GetModifiedLongs(FieldId::Long field) const {
    std::vector<NetworkCommand<std::int64_t>> changes;
    for (std::size_t index = 0; index < batch.size(); ++index) {
        const auto& [type, payload] = batch[index];
        if (type == CommandType::SetLong && IsModification(index, payload.SetLong, field.Id)) {
            changes.push_back({payload.SetLong.ObjectId, payload.SetLong.Value});
        }
    }
    return changes;
}

std::vector<NetworkCommand<double>> Reader::GetModifiedDoubles(FieldId::Double field) const {
    std::vector<NetworkCommand<double>> changes;
    for (std::size_t index = 0; index < batch.size(); ++index) {
        const auto& [type, payload] = batch[index];
        if (type == CommandType::SetDouble && IsModification(index, payload.SetDouble, field.Id)) {
            changes.push_back({payload.SetDouble.ObjectId, payload.SetDouble.Value});
        }
    }
    return changes;
}

// The pointers lead into the buffers of the batch and must not be kept past the next update.
std::vector<NetworkCommand<NetworkBuffer*>> Reader::Select(FieldId field) const {
    std::vector<NetworkCommand<NetworkBuffer*>> selected;
    for (std::size_t index = 0; index < batch.size(); ++index) {
        auto& [type, payload] = batch[index];
        // Wrapping the number in its kind makes the comparison cover both, so event 4 does not
        // match items 4. Structures need their own check of the type, since `IsModification` is
        // given only the number.
        if (type == CommandType::SendEvent && FieldId::Event(payload.Event.FieldId) == field) {
            selected.push_back({payload.Event.ObjectId, &payload.Event.EventData});
        } else if ((type == CommandType::AddItem && FieldId::Items(payload.BinaryField.FieldId) == field) ||
                   (type == CommandType::SetStructure && field.Type == FieldType::Structure &&
                    IsModification(index, payload.BinaryField, field.Id))) {
            selected.push_back({payload.BinaryField.ObjectId, &payload.BinaryField.Value});
        }
    }
    return selected;
}

OrderedSet<NetworkObjectId> Reader::GetDeletedObjects(std::uint16_t objectTemplate) const {
    OrderedSet<NetworkObjectId> deleted = GetDeletedObjects();
    deleted.RemoveIf([&](const NetworkObjectId& objectId) {
        const auto live = templateByObject.find(objectId);
        // The live template goes first: an object of template 3 that is deleted and begun again
        // with template 5 in one batch is listed under 5.
        return (live != templateByObject.end() ? live->second : templateByDeletedObject.at(objectId)) != objectTemplate;
    });
    return deleted;
}

OrderedSet<NetworkObjectId> Reader::GetDeletedObjects() const {
    OrderedSet<NetworkObjectId> deleted;
    for (const auto& [type, payload] : batch) {
        if (type == CommandType::DeleteObject) {
            deleted.Add(payload.DeleteObject.ObjectId);
        }
    }
    return deleted;
}

// Use it only with types whose payload is `Member`, since it is read as such. A member named
// several times is listed once.
OrderedSet<std::uint64_t> Reader::MembersIn(CommandType type) const {
    OrderedSet<std::uint64_t> members;
    for (const S2CCommand& command : batch) {
        if (command.Type == type) {
            members.Add(command.Payload.Member.MemberId);
        }
    }
    return members;
}

} // namespace Orvane::Relay
