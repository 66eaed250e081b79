#pragma once

#include "battle/core/world/visual_blueprint_authoring.h"
#include "core/ids/ids.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// A singleton: the scene object that every unit gets a copy of, for the presentation to hang its visuals on.
struct UnitRootBlueprint : IVisualObjectReference {};

// A singleton: where those copies go.
struct UnitSpawnParent {
    Handle<Orvane::Transform> Transform;
};

// Destroys a scene object together with the entity.
struct CleanUpTransformComponent {
    Handle<Orvane::Transform> Transform;

    void Dispose() const {
        if (Transform) {
            Transform->Owner().Destroy();
        }
    }
};

// The scope of one unit, on its root object. It is a component of the root entity too, as is the object's transform.
class UnitGroup final : public GroupComponent {};

// These two are defined in the group of a unit that was spawned with such an id.
class UnitIdProvider final : public Data {
public:
    explicit UnitIdProvider(Core::UnitId id) : UnitId(id) {}

    const Core::UnitId UnitId;
};

class UnitPackPersistentIdProvider final : public Data {
public:
    explicit UnitPackPersistentIdProvider(Core::UnitPackPersistentId id) : UnitPackPersistentId(id) {}

    const Core::UnitPackPersistentId UnitPackPersistentId;
};

// Lets the presentation find the root of a unit by its relay id.
class UnitRoot final : public AutoDefineComponentInGroup<GameGroup> {
public:
    Relay::NetworkObjectId NetworkId() const { return *networkObjectId; }

private:
    Need<Relay::NetworkObjectId> networkObjectId;

    ORVANE_FIELDS(networkObjectId)
};

} // namespace Orvane::Battle
