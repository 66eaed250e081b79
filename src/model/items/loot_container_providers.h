#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/battle/mine_registry.h"
#include "rules/locations/location_modifier_parameters.h"

namespace Orvane::Model {

// What a loot container of a location is, told by a component in the container's group.

class IContainerTypeProvider : public virtual Object {
public:
    virtual Rules::LootContainers::ContainerType ContainerType() const = 0;
};

// 0 for a container that rolls nothing.
class IContainerGeneratorProvider : public virtual Object {
public:
    virtual Core::GeneratorId GeneratorId() const = 0;
};

class IContainerSlotsConfigProvider : public virtual Object {
public:
    virtual Core::ContainerSlotsConfigId SlotsConfigId() const = 0;
};

class IContainerConfigProvider : public IContainerTypeProvider,
                                 public IContainerGeneratorProvider,
                                 public IContainerSlotsConfigProvider {};

// Under which source the location's modifiers treat the container's loot.
class ILootContainerGenerationSourceProvider : public virtual Object {
public:
    virtual Rules::LocationGenerationSourceType Type() const = 0;
};

// The local player has opened a mine; sent into the static group.
struct MineContainerInteracted : Event {
    static MineContainerInteracted WithValues(int instanceId, Core::GeneratorId generatorId) {
        MineContainerInteracted interacted;
        interacted.InstanceId = instanceId;
        interacted.GeneratorId = generatorId;
        return interacted;
    }

    int InstanceId = 0;
    Core::GeneratorId GeneratorId;
};

} // namespace Orvane::Model
