/*
 * Keeps pairs of interface and component type, adding each pair once, and finds an interface's
 * types by a scan from front to back.
 */
#include "platform/ecs/component_catalog.h"

#include <algorithm>

namespace Orvane::Ecs {

void ComponentCatalog::Add(const std::type_info& interface, ComponentType type) {
    const Implementation added{&interface, type};
    if (std::ranges::find(implementations, added) == implementations.end()) {
        implementations.push_back(added);
    }
}

Archetype ComponentCatalog::Implementing(const std::type_info& interface) const {
    Archetype types;
    for (const Implementation& implementation : implementations) {
        // Interfaces match by the address of their type_info.
        if (implementation.Interface == &interface) {
            types.push_back(implementation.Type);
        }
    }
    return types;
}

} // namespace Orvane::Ecs
