#pragma once

#include <vector>

#include "battle/core/replication/replica.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/lookup/lookup.h"

namespace Orvane::Battle {

// The per-object value of a hash-map lookup; none for a lookup of one value.
template <class T>
struct LookupValueOf {
    using Type = void;
};

template <class T>
    requires requires { typename T::Value; }
struct LookupValueOf<T> {
    using Type = typename T::Value;
};

// Copies battle components into the lookup value on the one entity that holds a TLookup. Each updater ties one
// component to one small function; it visits only the entities whose component changed since the system last ran (or
// that just entered), and raises the revision once per pass that visited anything. A frame without
// battle changes therefore copies nothing and leaves the revision alone.
//
// A concrete system names its starting filter and its updaters in its constructor:
//     UnitItemsLookupUpdateSystem() : LookupUpdateSystem(QueryFilter().With(Player),
//     {GetBattleObjectComponentUpdater(...)})
// Updaters that are not optional narrow the entities of all the others: an entity is copied only when it has every one
// of their components.
template <Lookup TLookup>
class LookupUpdateSystem : public System {
public:
    struct Updater {
        Ecs::ComponentType Type;
        bool IsOptional = false;
        void (*Visit)(const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) = nullptr;
        void (*Function)() = nullptr;
    };

protected:
    // `ignoreEnabledStates` visits entities whose components are disabled as well, and tells the enableable updaters.
    // Every entity must have `entering`, and one that gets it is copied whole: the BattleObjectId of a battle object,
    // or the PlayerControlTarget of the local player.
    LookupUpdateSystem(QueryFilter base, bool ignoreEnabledStates, std::vector<Updater> list,
                       Ecs::ComponentType entering = Ecs::ComponentType::Of<BattleObjectId>())
        : updaters(std::move(list)) {
        base.Add(ignoreEnabledStates ? Ecs::QueryRule::Present : Ecs::QueryRule::With, entering);
        QueryFilter narrowed = base;
        for (const Updater& updater : updaters) {
            if (!updater.IsOptional) {
                narrowed.Add(ignoreEnabledStates ? Ecs::QueryRule::Present : Ecs::QueryRule::With, updater.Type);
            }
        }
        queries.reserve(updaters.size());
        for (const Updater& updater : updaters) {
            QueryFilter own = narrowed;
            own.Add(ignoreEnabledStates ? Ecs::QueryRule::Present : Ecs::QueryRule::With, updater.Type);
            own.Changed(updater.Type).Changed(entering);
            queries.emplace_back(*this, own);
        }
    }

    // After the lookup entity was found, before the first pass.
    virtual void Init() {}
    // After every pass.
    virtual void AfterUpdate() {}

    Entity LookupEntity() const { return lookupEntity; }

    template <class TComponent>
    static Updater GetComponentUpdater(void (*update)(TLookup&, const TComponent&), bool isOptional = false) {
        return {Ecs::ComponentType::Of<TComponent>(), isOptional,
                [](const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) {
                    reinterpret_cast<void (*)(TLookup&, const TComponent&)>(function)(lookup,
                                                                                      entities.Get<TComponent>(entity));
                },
                reinterpret_cast<void (*)()>(update)};
    }

    template <class TComponent>
    static Updater GetOptionalComponentUpdater(void (*update)(TLookup&, const TComponent&)) {
        return GetComponentUpdater(update, true);
    }

    template <class TComponent>
    static Updater GetEnableableComponentUpdater(void (*update)(TLookup&, const TComponent&, bool)) {
        return {Ecs::ComponentType::Of<TComponent>(), false,
                [](const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) {
                    reinterpret_cast<void (*)(TLookup&, const TComponent&, bool)>(function)(
                        lookup, entities.Get<TComponent>(entity), entities.IsEnabled<TComponent>(entity));
                },
                reinterpret_cast<void (*)()>(update)};
    }

    template <class TElement>
    static Updater GetBufferUpdater(void (*update)(TLookup&, const Buffer<TElement>&)) {
        return {Ecs::ComponentType::Of<TElement>(), false,
                [](const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) {
                    reinterpret_cast<void (*)(TLookup&, const Buffer<TElement>&)>(function)(
                        lookup, entities.Get<TElement>(entity));
                },
                reinterpret_cast<void (*)()>(update)};
    }

    template <class TComponent, class TValue = typename LookupValueOf<TLookup>::Type>
    static Updater GetBattleObjectComponentUpdater(void (*update)(TValue&, const TComponent&),
                                                   bool isOptional = false) {
        return {Ecs::ComponentType::Of<TComponent>(), isOptional,
                [](const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) {
                    reinterpret_cast<void (*)(TValue&, const TComponent&)>(function)(ValueOf(entities, entity, lookup),
                                                                                     entities.Get<TComponent>(entity));
                },
                reinterpret_cast<void (*)()>(update)};
    }

    template <class TComponent, class TValue = typename LookupValueOf<TLookup>::Type>
    static Updater GetBattleObjectOptionalComponentUpdater(void (*update)(TValue&, const TComponent&)) {
        return GetBattleObjectComponentUpdater(update, true);
    }

    template <class TComponent, class TValue = typename LookupValueOf<TLookup>::Type>
    static Updater GetBattleObjectEnableableComponentUpdater(void (*update)(TValue&, const TComponent&, bool)) {
        return {Ecs::ComponentType::Of<TComponent>(), false,
                [](const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) {
                    reinterpret_cast<void (*)(TValue&, const TComponent&, bool)>(function)(
                        ValueOf(entities, entity, lookup), entities.Get<TComponent>(entity),
                        entities.IsEnabled<TComponent>(entity));
                },
                reinterpret_cast<void (*)()>(update)};
    }

    template <class TElement, class TValue = typename LookupValueOf<TLookup>::Type>
    static Updater GetBattleObjectBufferUpdater(void (*update)(TValue&, const Buffer<TElement>&)) {
        return {Ecs::ComponentType::Of<TElement>(), false,
                [](const EntityManager& entities, Entity entity, TLookup& lookup, void (*function)()) {
                    reinterpret_cast<void (*)(TValue&, const Buffer<TElement>&)>(function)(
                        ValueOf(entities, entity, lookup), entities.Get<TElement>(entity));
                },
                reinterpret_cast<void (*)()>(update)};
    }

private:
    static auto& ValueOf(const EntityManager& entities, Entity entity, TLookup& lookup) {
        return lookup.GetOrCreateRef(entities.Get<BattleObjectId>(entity).Value);
    }

    void OnCreate() override { Require<TLookup>(); }

    void OnStartRunning() override {
        if (!lookupEntity.IsNull()) {
            return;
        }
        lookupEntity = SingletonEntity<TLookup>();
        Init();
    }

    void OnUpdate() override {
        for (std::size_t index = 0; index < updaters.size(); ++index) {
            const Query<Entity>& query = queries[index];
            if (query.IsEmpty()) {
                continue;
            }
            const Updater& updater = updaters[index];
            TLookup& lookup = Write<TLookup>(lookupEntity);
            for (const Entity entity : query) {
                updater.Visit(*this, entity, lookup, updater.Function);
            }
            lookup.Revision += 1;
        }
        AfterUpdate();
    }

    std::vector<Updater> updaters;
    std::vector<Query<Entity>> queries;
    Entity lookupEntity;
};

// A lookup update system whose value is also kept by a store state: the state's copy follows every pass that moved
// the revision.
template <Lookup TLookup, class TState>
class StateLookupUpdateSystem : public LookupUpdateSystem<TLookup> {
protected:
    using LookupUpdateSystem<TLookup>::LookupUpdateSystem;

private:
    void AfterUpdate() override {
        if (TState* state = this->template Find<TState>(this->LookupEntity())) {
            state->Update(this->template Get<TLookup>(this->LookupEntity()));
        }
    }
};

} // namespace Orvane::Battle
