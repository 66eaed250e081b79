#pragma once

#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/container/group_component.h"
#include "core/container/static_group.h"

namespace Orvane::Battle {

// Carries the component T out of the battle into a group of the container. The filters choose the entities:
//     class DeadProxySystem final : public BaseDIProxySystem<DeadTag, Changed<DeadTag>> { ... };
// A value is defined only while the group has none of its class, and never taken back. An event is sent every time.
template <class T, class... Filters>
class BaseDIProxySystem : public System {
protected:
    // Called before the first entity of a pass.
    virtual void UpdateLookups() {}
    // A Ref, or Value::Of(event). Empty when there is nothing to tell.
    virtual Value TryConvertToDIData(Entity entity, const T& component) = 0;
    // Null skips the entity.
    virtual GroupComponent* GetGroupComponent(Entity entity) = 0;

    void OnUpdate() override {
        if (query.IsEmpty()) {
            return;
        }
        UpdateLookups();
        for (const auto [entity, component] : query) {
            const Value value = TryConvertToDIData(entity, component);
            GroupComponent* group = value ? GetGroupComponent(entity) : nullptr;
            if (group && !group->Cast(value.GetType())) {
                group->Define(value);
            }
        }
    }

private:
    Query<Entity, T, Filters...> query{*this, Required};
};

// A proxy whose values go to the game group.
template <class T, class... Filters>
class GameGroupDIProxySystem : public BaseDIProxySystem<T, Filters...> {
    GroupComponent* GetGroupComponent(Entity) final { return this->template FindSingleton<GameGroup>(); }
};

// Tells the game group whenever the local player's T changes.
template <class T>
class BaseGameGroupDIProxySystem
    : public GameGroupDIProxySystem<T, Changed<T>, With<RootEntityReference, PlayerControlTarget>> {};

} // namespace Orvane::Battle
