/*
 * Writes an entity as text, such as Entity(5:2) for index 5, version 2.
 */
#include "platform/ecs/entity.h"

#include <fmt/format.h>

namespace Orvane::Ecs {

std::string Entity::ToString() const {
    return IsNull() ? "Entity(none)" : fmt::format("Entity({0}:{1})", Index, Version);
}

} // namespace Orvane::Ecs
