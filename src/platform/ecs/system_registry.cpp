#include "platform/ecs/system_registry.h"

#include "platform/ecs/system_group.h"

namespace Orvane::Ecs {

SystemEntry& SystemRegistry::Add(SystemEntry entry) {
    return entries.emplace_back(std::move(entry));
}

SystemEntry& SystemRegistry::AddGroup(std::string_view name) {
    return Add<SystemGroup>().Named(name);
}

} // namespace Orvane::Ecs
