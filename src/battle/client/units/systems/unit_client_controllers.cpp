/*
 * Connects the scene and the store with the units of the ECS world. One component hands the
 * scene's blueprints to the world as a singleton, one clears outdated life states from a unit's
 * group, and one polls the unit packs late in each frame and reports the empty ones to the store.
 */
#include "battle/client/units/life_events.h"
#include "battle/client/units/systems/registration.h"
#include "battle/client/units/unit_components.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "model/locations/location_progress_state.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

namespace {

// CreateUnitLogicSystem requires this singleton, so no unit gets its logic object before Init has
// run.
class UnitClientLogicBlueprintAuthoring final : public ObjectComponent {
    void Init() override {
        Ecs::World& entities = world->Value();
        entities.SetName(entities.CreateEntityWith(UnitClientLogicBlueprints{unit, player, selfPlayer}),
                         "UnitClientLogicBlueprints");
    }

    Need<EcsWorld> world;
    Handle<SceneObject> unit;
    Handle<SceneObject> player;
    Handle<SceneObject> selfPlayer;

    ORVANE_FIELDS(world, unit, player, selfPlayer)
};

// Takes out of a unit's group what no longer holds, so that the proxies can define it anew.
class UnitLifeCycleUpdateController final : public ObjectComponent {
    // Death ends a knockdown but leaves Dead in place. Only a resurrection takes that out.
    void OnDead(const Dead&) { EndKnockdown(); }

    void OnResurrect(const Resurrect&) {
        EndKnockdown();
        if (dead) {
            Undefine(dead);
        }
    }

    void EndKnockdown() {
        if (knockdown) {
            Undefine(knockdown);
        }
    }

    Optional<Dead> dead;
    Optional<Knockdown> knockdown;

    ORVANE_FIELDS(dead, knockdown)
    ORVANE_HANDLERS(OnDead, OnResurrect)
};

// Tells the store of each pack whose last member has died.
class UnitPackDeadController final : public ObjectComponent {
    using ChangedPacks =
        Query<Core::UnitPackPersistentId, AliveUnitInPackBufferElement, Changed<AliveUnitInPackBufferElement>>;

    void Init() override { query = ChangedPacks(ecsWorld->Value()); }

    void OnLateFrame() override {
        if (!ecsWorld->IsCreated()) {
            return;
        }
        // The exchange hands the previous mark to the filter and keeps the new one: if the marks
        // are 12 and then 20, the second look asks for changes since 12 and stores 20.
        query.SetChangedSince(std::exchange(lastVersion, ecsWorld->Value().MarkVersion()));
        for (const auto [packId, alive] : query) {
            // An emptied pack and one created empty look the same here. The change filter works
            // per chunk, so a pack can be reported again when a neighbour changes, and whoever
            // handles the event has to bear a repeat.
            if (alive.IsEmpty()) {
                store->Dispatch(Model::LocationProgressUnitPackKilledEvent{.UnitPackId = packId.Value});
            }
        }
    }

    ChangedPacks query;
    Ecs::ChangeVersion lastVersion = 0;

    Need<EcsWorld> ecsWorld;
    Need<IStore> store;

    ORVANE_FIELDS(ecsWorld, store)
};

} // namespace

void AddUnitClientControllers(Module& module) {
    module.Add<UnitClientLogicBlueprintAuthoring, UnitLifeCycleUpdateController, UnitPackDeadController>();
}

} // namespace Orvane::Battle
