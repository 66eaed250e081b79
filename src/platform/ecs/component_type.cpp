#include "platform/ecs/component_type.h"

#include <unordered_map>

#include "platform/base/exception.h"

namespace Orvane::Ecs {

// Ids and object descriptions are the identity of a type, as its type_info is, so they last for the whole process.
std::uint32_t ComponentInfo::AssignId() const {
    static std::uint32_t lastId = 0;
    if (Id == 0) {
        Id = ++lastId;
    }
    return Id;
}

const ComponentInfo& Detail::ObjectInfo(const std::type_info& objectClass) {
    static std::unordered_map<const std::type_info*, ComponentInfo> known;
    const auto [entry, isNew] = known.try_emplace(&objectClass, infoOf<AttachedObject>);
    if (isNew) {
        entry->second.Class = &objectClass;
    }
    return entry->second;
}

ComponentType ComponentType::OfObject(const Object& object) {
    return ComponentType(Detail::ObjectInfo(typeid(object)));
}

std::string ComponentType::Name() const {
    return ReadableTypeName(*info->Class);
}

} // namespace Orvane::Ecs
