#pragma once

#include "platform/ecs/component.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// A singleton: what is hung under the root of each kind of unit, with the components that serve it on this client.
struct UnitClientLogicBlueprints {
    Handle<SceneObject> Unit;
    Handle<SceneObject> Player;
    Handle<SceneObject> SelfPlayer;
};

// A pack is an entity with a UnitPackPersistentId and these. It stays when its last member has died.
struct AliveUnitInPackBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Ecs::Entity Entity;
};

} // namespace Orvane::Battle
