#pragma once

#include "battle/core/world/battle_group.h"
#include "core/container/data.h"
#include "platform/base/async/task.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

class ILocationLoader : public virtual Object {
public:
    virtual Task<Handle<BattleGroup>> LoadLocationAsync(Core::LocationId locationId, Rules::LocationEntry location) = 0;
};

// The blueprint of the game group, which holds the logic of a location.
class GameGroupReference final : public Data {
public:
    explicit GameGroupReference(AssetReference value) : Value(std::move(value)) {}

    const AssetReference Value;
};

// The blueprint of the battle group, which stands inside that logic.
class BattleGroupReference final : public Data {
public:
    explicit BattleGroupReference(AssetReference value) : Value(std::move(value)) {}

    Task<Handle<BattleGroup>> InstantiateAsync(Handle<SceneObject> parent);

    const AssetReference Value;
    // Added to each new battle group.
    std::vector<Type> AdditionalComponents;
};

} // namespace Orvane::Battle
