/*
 * Links traps of the battle world to their objects in the scene. When a trap spawns, it gets a
 * root object with a UnitGroup, a localized name and a share in a load of its visual. From then on
 * two proxy systems turn changes of TrapState and of HealthChangeRequest into messages for that
 * group, where TrapVisualController reacts to them. The UnitGroup on the root entity is what ties
 * both halves together, so nothing can be told to a trap before CreateTrapRootSystem has run for
 * it.
 */
#include <fmt/format.h>

#include "battle/client/proxies/di_proxy_system.h"
#include "battle/client/units/life_events.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/traps/systems/declarations.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/objects/trap_objects.h"
#include "battle/render/objects/trap_visual_controller.h"
#include "battle/render/units/loading/visual_object_load_database.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/types/registry.h"
#include "platform/content/instantiate.h"

namespace Orvane::Battle {

namespace {

class TrapUIBlueprintAuthoring final : public VisualBlueprintAuthoring<TrapUIBlueprint> {};

// Gives each new trap's root an object in the scene, with the group that the trap's presentation lives in.
class CreateTrapRootSystem final : public System {
    void OnUpdate() override {
        const auto* parent = FindSingleton<TrapSpawnParent>();
        const auto* blueprint = FindSingleton<TrapRootBlueprint>();
        if (!parent || !blueprint || !blueprint->Value) {
            return;
        }
        for (const SpawnRequest& request : requests) {
            Create(request.Entity, *blueprint->Value, parent->Transform);
        }
    }

    void Create(Entity unit, const SceneObject& blueprint, const Handle<Orvane::Transform>& parent) {
        const Entity root = Get<RootEntityReference>(unit).Value;
        const Handle<SceneObject> object = Orvane::Instantiate(blueprint, parent);
        // A root entity with index 42 gives an object named "TrapRoot:42".
        object->SetName(fmt::format("TrapRoot:{0}", root.Index));
        Orvane::Transform& transform = object->GetTransform();
        Add(root, Ref<Orvane::Transform>(&transform));
        // The blueprint has to carry a UnitGroup component. Both proxy systems below find their
        // receiver through this reference on the root.
        Add(root, Ref<UnitGroup>(&*object->GetComponent<UnitGroup>()));
        Set(root, CleanUpTransformComponent{&transform});
    }

    Query<SpawnRequest, With<Core::TrapId>> requests{*this, Required};
};

// A new trap is called by its name in the player's language.
class InitTrapNameSystem final : public System {
    void OnUpdate() override {
        const auto* names = FindSingleton<TrapsVisualRegistry>();
        GameGroup* game = FindSingleton<GameGroup>();
        if (!names || !game) {
            return;
        }
        const Ref<Configuration::ILocalizationProvider> localization =
            game->Cast<Configuration::ILocalizationProvider>();
        for (const auto [request, trapId] : requests) {
            const TrapsVisualEntry& visual = names->Get(trapId);
            // With no localization provider in the game group, or no NameParameter on the trap,
            // the name is left as it is.
            if (localization && Has<NameParameter>(request.Entity)) {
                Write<NameParameter>(request.Entity).Value = localization->GetLocalizedString(visual.NameId);
            }
        }
    }

    Query<SpawnRequest, Core::TrapId> requests{*this};
};

// Starts one load for each trap id of the frame, with as many copies as there are traps of it.
class RequestTrapVisualLoadSystem final : public System {
    // TryGet allows for an id without an entry. Both loops of OnUpdate ask this same question, so
    // a trap is linked only if a request was added for its id.
    static bool HasLook(const TrapsVisualRegistry& visuals, Core::TrapId id) {
        const TrapsVisualEntry* visual = visuals.TryGet(id);
        return visual && visual->VisualReference.IsSet();
    }

    // The queue comes with the visuals of units; a battle without them shows no traps either.
    void OnCreate() override { Require<VisualObjectLoadDatabase>(); }

    void OnUpdate() override {
        // Three new traps of one id raise its count to 3, so one request is added for 3 copies.
        // The last loop then counts down before each link and hands out the copies 2, 1 and 0, so
        // each trap gets its own.
        OrderedMap<Core::TrapId, std::int16_t> counts;
        for (const auto [request, trapId] : requests) {
            ++counts[trapId];
        }
        // No null check is needed, since OnCreate requires the singleton.
        VisualObjectLoadDatabase& database = *FindSingleton<VisualObjectLoadDatabase>();
        const TrapsVisualRegistry& visuals = Singleton<TrapsVisualRegistry>();
        for (const auto& [trapId, count] : counts) {
            if (HasLook(visuals, trapId)) {
                // The trap id and LastVersion together name the request. The links below use the
                // same pair, so they have to be made in the same update as the request.
                database.AddRequest(trapId.Value, LastVersion(), visuals.Get(trapId).VisualReference, count);
            }
        }
        for (const auto [request, trapId] : requests) {
            // A trap without a look waits for no load: one that was never started would stop all the others.
            if (!HasLook(visuals, trapId)) {
                continue;
            }
            database.LinkRequestToEntity(trapId.Value, LastVersion(), request.Entity, --counts.At(trapId));
        }
    }

    Query<SpawnRequest, Core::TrapId> requests{*this, Required};
};

// Tells the trap's group that it went off or is spent.
class TrapStateDIProxySystem final : public BaseDIProxySystem<TrapState, Changed<TrapState, UnitGroup>,
                                                              With<TrapRootTag, UnitGroup, UnitEntityReference>> {
    // An empty Value means that there is nothing to tell, as for a trap that is merely ready.
    // Activation is a passing event, while the end is a Dead object, which the controller can also
    // find as a field when it starts late.
    Value TryConvertToDIData(Entity root, const TrapState& state) override {
        switch (state.State) {
        case TrapStateType::Activated:
            return Value::Of(TrapActivatedEvent{});
        case TrapStateType::Completed:
            // A trap that was already dead when it spawned is told apart here, so that its model
            // can vanish without the usual delay.
            return MakeRef<Dead>(Has<SpawnedDeadTag>(Get<UnitEntityReference>(root).Value));
        case TrapStateType::Ready:
            break;
        }
        return {};
    }

    // TrapState sits on the root itself, so the group is found directly; a health change sits on
    // the unit, and the system below has to go through RootEntityReference.
    GroupComponent* GetGroupComponent(Entity root) override { return Find<UnitGroup>(root); }
};

// Tells the trap's group that it was hurt.
class TrapHealthChangedDIProxySystem final
    : public BaseDIProxySystem<HealthChangeRequest, Changed<HealthChangeRequest>, With<TrapTag, RootEntityReference>,
                               Without<DeadTag>> {
    Value TryConvertToDIData(Entity, const HealthChangeRequest& request) override {
        // Only the three kinds of damage make the trap flinch; other changes of health, whatever
        // they are, give an empty Value.
        switch (request.HealthChangeType) {
        case HealthChangeType::Damage:
        case HealthChangeType::CriticalDamage:
        case HealthChangeType::DamageOverTime:
            return Value::Of(TrapHealthChangedEvent::Instance());
        default:
            return {};
        }
    }

    GroupComponent* GetGroupComponent(Entity unit) override {
        return Find<UnitGroup>(Get<RootEntityReference>(unit).Value);
    }
};

} // namespace

void AddTrapSystems(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<TrapVisualController, ExplosionAnimationController, TrapUIBlueprintAuthoring>();
    // First in the group, so that the root has its transform and UnitGroup before the other spawn
    // systems run.
    systems.Add<CreateTrapRootSystem>().In<Systems::SpawnSystemGroup>().First();
    systems.Add<InitTrapNameSystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<RequestTrapVisualLoadSystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<TrapStateDIProxySystem>().In<Systems::TrapSystemGroup>().First();
    // The request is read between the update of the change buffer and the update of health, and
    // only for traps without a DeadTag.
    systems.Add<TrapHealthChangedDIProxySystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::HealthChangeBufferUpdateSystem>()
        .Before<Systems::HealthUpdateSystem>();
}

} // namespace Orvane::Battle
