/*
 * Looks up the fields of a received object by number and, if one is missing, returns an empty
 * optional or throws the exception for its kind. The type of the field picks the map, so a long
 * and a double with the same number are separate fields.
 */
#include "relay/network_object_constructor.h"

namespace Orvane::Relay {
namespace {

template <typename Value>
std::optional<Value> FindField(const std::unordered_map<std::uint16_t, Value>& fields, std::uint16_t field) {
    const auto found = fields.find(field);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

// `NotFound` comes first because the caller must name it, while `Value` is deduced from the map.
// The result refers into the map and lives no longer than the entry.
template <typename NotFound, typename Value>
const Value& RequireField(const std::unordered_map<std::uint16_t, Value>& fields, std::uint16_t field,
                          const NetworkObject& owner) {
    const auto found = fields.find(field);
    if (found == fields.end()) {
        throw NotFound(owner.ObjectId, field);
    }
    return found->second;
}

} // namespace

FieldNotFoundException::FieldNotFoundException(const char* kind, const NetworkObjectId& objectId, std::uint16_t field)
    : Exception("{0} field {1} not found in object with id {2}", kind, field, objectId) {}

std::optional<std::int64_t> NetworkObjectConstructor::TryGet(FieldId::Long field) const {
    return FindField(longs, field.Id);
}

std::int64_t NetworkObjectConstructor::Get(FieldId::Long field) const {
    return RequireField<OstrelObjectLongFieldNotFoundException>(longs, field.Id, NetworkObject);
}

std::optional<double> NetworkObjectConstructor::TryGet(FieldId::Double field) const {
    return FindField(doubles, field.Id);
}

double NetworkObjectConstructor::Get(FieldId::Double field) const {
    return RequireField<OstrelObjectDoubleFieldNotFoundException>(doubles, field.Id, NetworkObject);
}

NetworkBuffer NetworkObjectConstructor::CopyOf(FieldId::Structure field) const {
    // Each call makes a new buffer, so a field can be decoded repeatedly, starting from its first
    // byte.
    return NetworkBuffer(RequireField<OstrelObjectStructFieldNotFoundException>(structures, field.Id, NetworkObject));
}

} // namespace Orvane::Relay
