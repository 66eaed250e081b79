#pragma once

#include <optional>

#include "battle/core/life/life_cycle.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/store/store.h"

namespace Orvane::Battle {

// A singleton: the store, for systems.
struct StoreReference {
    Ref<IStore> Store;
};

// Dispatches one store event for the component T of each entity that the filters choose, inside the world's update.
template <class T, class TEvent, class... Filters>
class BaseStoreProxySystem : public System {
protected:
    virtual std::optional<TEvent> TryConvertToEventSourcingEvent(Entity entity, const T& component) = 0;

    void OnCreate() override { Require<StoreReference>(); }

    void OnUpdate() override {
        for (const auto [entity, component] : query) {
            if (const std::optional<TEvent> event = TryConvertToEventSourcingEvent(entity, component)) {
                Singleton<StoreReference>().Store->Dispatch(*event);
            }
        }
    }

private:
    Query<Entity, T, Filters...> query{*this, Required};
};

// The same for a dynamic buffer: one store event for each entity's whole buffer.
template <class TBufferElement, class TEvent, class... Filters>
class BaseBufferToStoreProxySystem : public System {
protected:
    virtual std::optional<TEvent> TryConvertToEventSourcingEvent(Entity entity,
                                                                 const Buffer<TBufferElement>& buffer) = 0;

    void OnCreate() override { Require<StoreReference>(); }

    void OnUpdate() override {
        for (const auto [entity, buffer] : query) {
            if (const std::optional<TEvent> event = TryConvertToEventSourcingEvent(entity, buffer)) {
                Singleton<StoreReference>().Store->Dispatch(*event);
            }
        }
    }

private:
    Query<Entity, TBufferElement, Filters...> query{*this, Required};
};

// Tells the store whenever the local player's T changes, unless the player is dead.
template <class T, class TEvent>
class BaseStoredStateProxySystem
    : public BaseStoreProxySystem<T, TEvent, Changed<T>, With<PlayerControlTarget>, Without<DeadTag>> {};

} // namespace Orvane::Battle
