#pragma once

#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle {

// Puts blueprints into a new world. It stands between the world and the components of every other folder.
class IBlueprintSource : public virtual Object {
public:
    virtual void CreateBlueprints(Ecs::EntityManager& entities, bool isConnectedToServer) const = 0;
};

} // namespace Orvane::Battle
