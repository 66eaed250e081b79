#pragma once

#include <string>

#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {

// Gives a battle the entity of one lookup, and tells the store in each late frame in which the lookup moved. A battle
// starts from an empty value; the state keeps the last battle's values until then. One per lookup type in a battle.
template <Lookup TLookup, class TState>
class StateLookupAuthoring : public ObjectComponent {
protected:
    // Fills what the value takes from configuration, after the reset.
    virtual void OnInit() {}

    virtual void OnUpdate(const TLookup& lookup) {
        lastSeenRevision = lookup.Revision;
        store->Dispatch(updateEvent);
    }

    TState& State() const { return *state; }

private:
    void Init() override {
        Ecs::World& entities = ecsWorld->Value();
        lookupEntity = entities.CreateEntity();
        lastSeenRevision = state->LookupRef().Revision;
        state->LookupRef().Reset();
        OnInit();
        entities.Add(lookupEntity, state->LookupRef());
        entities.Add(lookupEntity, Ref<TState>(state));
        entities.SetName(lookupEntity, TypeId<TLookup>().Name());
    }

    void OnLateFrame() override {
        if (!ecsWorld->IsCreated()) {
            return;
        }
        const TLookup* lookup = ecsWorld->Value().template Find<TLookup>(lookupEntity);
        if (lookup && lookup->Revision != lastSeenRevision) {
            OnUpdate(*lookup);
        }
    }

    Need<TState> state;
    Need<EcsWorld> ecsWorld;
    Need<IStore> store;
    LookupUpdatedEvent<TState> updateEvent;
    Ecs::Entity lookupEntity;
    std::int64_t lastSeenRevision = 0;

    ORVANE_FIELDS(state, ecsWorld, store)
};

// Turns a changed lookup into an event of the game group instead of a store state.
template <Lookup TLookup, class TEvent>
class LookupGameGroupAuthoring : public ObjectComponent {
protected:
    // True when `event` is to be sent.
    virtual bool TryConvertToDIEvent(const Ecs::EntityManager& entities, const TLookup& lookup, TEvent& event) = 0;

private:
    void Init() override {
        TLookup value{};
        value.Reset();
        Ecs::World& entities = ecsWorld->Value();
        lookupEntity = entities.CreateEntityWith(value);
        entities.SetName(lookupEntity, TypeId<TLookup>().Name());
    }

    void OnLateFrame() override {
        if (!ecsWorld->IsCreated()) {
            return;
        }
        const TLookup* lookup = ecsWorld->Value().template Find<TLookup>(lookupEntity);
        if (!lookup || (lookup->Revision == lastSeenRevision && lastSeenRevision != 0)) {
            return;
        }
        lastSeenRevision = lookup->Revision;
        TEvent event{};
        if (TryConvertToDIEvent(ecsWorld->Value(), *lookup, event)) {
            gameGroup->Send(event);
        }
    }

    Need<EcsWorld> ecsWorld;
    Need<GameGroup> gameGroup;
    Ecs::Entity lookupEntity;
    std::int64_t lastSeenRevision = 0;

    ORVANE_FIELDS(ecsWorld, gameGroup)
};

} // namespace Orvane::Battle
