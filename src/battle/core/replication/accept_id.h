#pragma once

#include "platform/base/log.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle {

// Whether an id that another member has sent is configured here. Warns when it is not.
template <class Registry>
bool AcceptId(const Ecs::EntityManager& entities, typename Registry::Id id) {
    if (entities.Singleton<Registry>().ContainsKey(id)) {
        return true;
    }
    Log::Warning("Ignored a received value with the unknown {0}", id);
    return false;
}

} // namespace Orvane::Battle
