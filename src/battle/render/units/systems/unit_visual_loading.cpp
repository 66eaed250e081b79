/*
 * Brings visual objects onto newly spawned units, allies and players. Units and allies go through
 * VisualObjectLoadDatabase: a request system counts the copies needed per id, asks for one load
 * and links each entity to one copy, and a later system attaches whatever has arrived. Players
 * skip the database and get an instance of a male or female blueprint directly. Both routes end in
 * UnitVisualUtils::CompleteSpawnVisual, which ties the object to its unit. Two further systems
 * watch for a new ally visual or a changed player sex and trigger the gear systems again.
 */
#include "battle/core/allies/ally_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/systems/declarations.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/loading/unit_visual_utils.h"
#include "battle/render/units/loading/visual_object_load_database.h"
#include "battle/render/units/systems/declarations.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/types/registry.h"
#include "platform/content/instantiate.h"

namespace Orvane::Battle {

namespace {

// Each sex has a component type of its own, which lets PlayerBlueprint find the two blueprints as
// separate singletons.
class UnitMaleVisualDefaultBlueprintAuthoring final : public VisualBlueprintAuthoring<UnitMaleVisualDefaultBlueprint> {
};
class UnitFemaleVisualDefaultBlueprintAuthoring final
    : public VisualBlueprintAuthoring<UnitFemaleVisualDefaultBlueprint> {};

// Gives null until both blueprints are there, even if the one asked for is present. The outcome is
// therefore the same for every player in a frame and doesn't depend on sex.
const SceneObject* PlayerBlueprint(const Ecs::EntityManager& entities, State::Sex sex) {
    const auto* male = entities.FindSingleton<UnitMaleVisualDefaultBlueprint>();
    const auto* female = entities.FindSingleton<UnitFemaleVisualDefaultBlueprint>();
    if (!male || !female || !male->Value || !female->Value) {
        return nullptr;
    }
    return sex == State::Sex::Male ? &*male->Value : &*female->Value;
}

// Starts one load for each unit id of the frame, with as many copies as there are units of it.
class RequestUnitVisualLoadSystem final : public System {
    // Creates the one database entity that the ally and completion systems wait for with Require,
    // so this system has to be registered for them to run at all.
    void OnCreate() override {
        SetName(CreateEntityWith(MakeRef<VisualObjectLoadDatabase>()), "VisualObjectLoadDatabase");
    }

    // Works in two passes, because the database wants the total for an id before any entity can be
    // linked to a copy. The pair of id and LastVersion() names the load, so AddRequest and
    // LinkRequestToEntity must be given the same pair.
    void OnUpdate() override {
        VisualObjectLoadDatabase& database = *FindSingleton<VisualObjectLoadDatabase>();
        const UnitVisualRegistry& visuals = Singleton<UnitVisualRegistry>();
        OrderedMap<Core::UnitId, std::int16_t> counts;
        for (const auto [entity, request, unitId] : requests) {
            ++counts[unitId];
        }
        for (const auto& [unitId, count] : counts) {
            // An id without a visual entry starts no load. The second pass skips the same ids, or
            // it would link entities to a load that was never requested.
            if (const UnitVisualEntry* visual = visuals.TryGet(unitId)) {
                database.AddRequest(unitId.Value, LastVersion(), visual->Visual, count);
            }
        }
        for (const auto [entity, request, unitId] : requests) {
            if (!visuals.ContainsKey(unitId)) {
                continue;
            }
            // The counter from the first pass now hands out the copies from the top down: three
            // units with one id get the indices 2, 1 and 0. Each index is used once and stays
            // below the count that was requested.
            const std::int16_t index = --counts.At(unitId);
            database.LinkRequestToEntity(unitId.Value, LastVersion(), request.Entity, index);
        }
    }

    // An ally takes its look from its own registry, below.
    Query<Entity, SpawnRequest, Core::UnitId, Without<Core::AllyId>> requests{*this, Required};
};

// Allies load like units, by their ally id.
class RequestAllyVisualLoadSystem final : public System {
    // OnUpdate dereferences the singleton without a test and relies on this requirement.
    void OnCreate() override { Require<VisualObjectLoadDatabase>(); }

    void OnUpdate() override {
        VisualObjectLoadDatabase& database = *FindSingleton<VisualObjectLoadDatabase>();
        const AllyVisualRegistry& visuals = Singleton<AllyVisualRegistry>();
        OrderedMap<Core::AllyId, std::int16_t> counts;
        for (const auto [entity, request, allyId] : requests) {
            ++counts[allyId];
        }
        for (const auto& [allyId, count] : counts) {
            // Get is used here where units use TryGet: every ally id is expected to have an entry,
            // and so the linking pass below has no ids to skip.
            database.AddRequest(allyId.Value, LastVersion(), visuals.Get(allyId).Visual, count);
        }
        for (const auto [entity, request, allyId] : requests) {
            // Counts down as for units, so two allies with one id take the copies 1 and 0.
            database.LinkRequestToEntity(allyId.Value, LastVersion(), request.Entity, --counts.At(allyId));
        }
    }

    Query<Entity, SpawnRequest, Core::AllyId> requests{*this, Required};
};

// A new visual of an ally is dressed in its gear.
class UpdateAllyVisualOnLoadSystem final : public System {
    void OnUpdate() override {
        for (const Entity ally : allies) {
            UnitVisualUtils::TriggerUpdateVisualSystems(*this, ally);
        }
    }

    // The Changed filter keeps this to allies whose reference has been written lately. Without it,
    // the gear of every ally would be put on again at each update.
    Query<Entity, With<Core::AllyId, UnitVisualReference>, Changed<UnitVisualReference>> allies{*this, Required};
};

// A player gets the visual of its sex at once.
class CreatePlayerVisualSystem final : public System {
    void OnUpdate() override {
        for (const auto [entity, request] : requests) {
            const Entity player = request.Entity;
            const State::Sex sex = Get<SexParameter>(player).Value;
            const SceneObject* blueprint = PlayerBlueprint(*this, sex);
            if (!blueprint) {
                // Leaves the whole loop and not just this player, since blueprints that are
                // missing for one are missing for all.
                return;
            }
            // The visual becomes a child of the unit's root, which must exist by now; the order
            // after CreateUnitRootSystem sees to that.
            Orvane::Transform& root = Get<Orvane::Transform>(Get<RootEntityReference>(player).Value);
            const Handle<SceneObject> visual = Orvane::Instantiate(*blueprint, root);
            UnitVisualUtils::CompleteSpawnVisual(*this, unitArchetype, *visual, root, player, sex);
        }
    }

    // Made once with the system and shared by all the visuals it completes.
    const Ecs::Archetype unitArchetype = UnitVisualUtils::CreateUnitVisualArchetype();

    Query<Entity, SpawnRequest, With<Player>, Without<Core::AllyId>> requests{*this, Required};
};

// Hangs each visual that has come on its unit. One that comes for a unit that is gone is destroyed: nobody else
// would.
class CompleteUnitVisualLoadOperationSystem final : public System {
    void OnCreate() override { Require<VisualObjectLoadDatabase>(); }

    void OnUpdate() override {
        VisualObjectLoadDatabase& database = *FindSingleton<VisualObjectLoadDatabase>();
        if (database.IsEmpty()) {
            return;
        }
        for (const VisualObjectLoadDatabase::LoadResult& result : database.GetLoadedVisuals()) {
            Complete(result);
        }
    }

    // Takes over one arrived object: it either ends up on its unit or is destroyed here. A result
    // without an object is passed over.
    void Complete(const VisualObjectLoadDatabase::LoadResult& result) {
        if (!result.Visual) {
            return;
        }
        const Entity unit = result.Entity;
        const auto* root = Find<RootEntityReference>(unit);
        // Loading takes time, so the unit, its root or the root's transform may have gone since
        // the request. All three are needed to attach the object.
        if (!Exists(unit) || !root || !Find<Orvane::Transform>(root->Value)) {
            result.Visual->Destroy();
            return;
        }
        const auto* sex = Find<SexParameter>(unit);
        const bool isTrap = Has<Core::TrapId>(unit);
        // Traps get an archetype of their own. Units without a SexParameter pass nullopt, so that
        // no sex is made up for them.
        UnitVisualUtils::CompleteSpawnVisual(*this, isTrap ? trapArchetype : unitArchetype, *result.Visual,
                                             Get<Orvane::Transform>(root->Value), unit,
                                             sex ? std::optional(sex->Value) : std::nullopt);
        const auto* life = Find<LifeCycleState>(unit);
        // The unit may have died while its visual was loading, so its state is read now and not at
        // the request. Traps are left out of this.
        if (!isTrap && life && life->Value == LifeCycleType::Dead) {
            Add(unit, DisableVisualTime{});
        }
    }

    const Ecs::Archetype unitArchetype = UnitVisualUtils::CreateUnitVisualArchetype();
    const Ecs::Archetype trapArchetype = UnitVisualUtils::CreateTrapVisualArchetype();
};

// A player whose sex changes gets the other visual; either way its gear is put on again.
class UpdatePlayerVisualSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, root, visual, sex] : players) {
            const SceneObject* blueprint = PlayerBlueprint(*this, sex.Value);
            if (!blueprint) {
                return;
            }
            // The visual is replaced before the gear is triggered; in the other order the gear
            // could go onto the object that is about to be replaced.
            UnitVisualUtils::UpdateVisual(*this, *blueprint, player, sex.Value, root.Value, visual.Value);
            UnitVisualUtils::TriggerUpdateVisualSystems(*this, player);
        }
    }

    Query<Entity, RootEntityReference, UnitVisualReference, SexParameter, With<Player>, Without<Core::AllyId>,
          Changed<SexParameter>>
        players{*this, Required};
};

} // namespace

void AddUnitVisualLoading(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<UnitMaleVisualDefaultBlueprintAuthoring, UnitFemaleVisualDefaultBlueprintAuthoring>();
    // Both systems follow the one that creates the roots, because CreatePlayerVisualSystem reads
    // the root of its unit in the same update.
    systems.Add<RequestUnitVisualLoadSystem>().In<Systems::SpawnSystemGroup>().After<Systems::CreateUnitRootSystem>();
    systems.Add<CreatePlayerVisualSystem>().In<Systems::SpawnSystemGroup>().After<Systems::CreateUnitRootSystem>();
    // Comes after the whole spawn group, so the requests of this frame are already entered and
    // linked when arrived visuals are handed out.
    systems.Add<CompleteUnitVisualLoadOperationSystem>().In<InitializationGroup>().After<Systems::SpawnSystemGroup>();
    systems.Add<RequestAllyVisualLoadSystem>().In<Systems::SpawnSystemGroup>().After<RequestUnitVisualLoadSystem>();
    systems.Add<UpdateAllyVisualOnLoadSystem>();
    // The armour and backpack systems run afterwards, so the trigger sent for a changed player
    // reaches them when the new visual is in place.
    systems.Add<UpdatePlayerVisualSystem>()
        .Before<Systems::SetArmorVisualSystem>()
        .Before<Systems::SetBackpackVisualSystem>();
}

} // namespace Orvane::Battle
