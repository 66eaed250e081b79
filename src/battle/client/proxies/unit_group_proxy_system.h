#pragma once

#include "battle/client/proxies/di_proxy_system.h"
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_root.h"

namespace Orvane::Battle {

// The group of the unit that an entity belongs to: the UnitGroup of its root, or null once that is destroyed.
inline GroupComponent* FindUnitGroup(const Ecs::EntityManager& entities, Entity entity) {
    const auto* root = entities.Find<RootEntityReference>(entity);
    return root ? entities.Find<UnitGroup>(root->Value) : nullptr;
}

// Tells a unit's own group whenever its T is written.
template <class T, class... Filters>
class BaseUnitGroupDIProxySystem : public BaseDIProxySystem<T, Changed<T>, With<RootEntityReference>, Filters...> {
protected:
    GroupComponent* GetGroupComponent(Entity entity) override { return FindUnitGroup(*this, entity); }
};

// Tells the store whenever a unit's T is written.
template <class T, class TEvent>
class BaseUnitGroupStoreProxySystem : public BaseStoreProxySystem<T, TEvent, Changed<T>, With<RootEntityReference>> {
protected:
    Relay::NetworkObjectId GetId(Entity entity) const { return this->template Get<BattleObjectId>(entity).Value; }
};

// Tells the store whenever a unit's buffer of TBufferElement is written.
template <class TBufferElement, class TEvent>
class BaseUnitGroupBufferToStoreProxySystem
    : public BaseBufferToStoreProxySystem<TBufferElement, TEvent, Changed<TBufferElement>, With<RootEntityReference>> {
};

} // namespace Orvane::Battle
