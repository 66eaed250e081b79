/*
 * Gives spawned units their client-side scene objects. CreateUnitLogicSystem sorts the units of
 * the current spawn requests by kind, starts one asynchronous instantiation per kind, and queues
 * an entry for each unit with ActivateUnitLogicSystem. That system checks the queue on each update
 * and hangs finished copies under the roots of their units, or destroys them if the root is gone.
 * Apart from this, traps without a DistanceToPlayer are given one.
 */
#include <vector>

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/units/systems/registration.h"
#include "battle/client/units/unit_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/list.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/world.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// One instantiation of several copies.
using VisualObjectLoadRequest = Task<std::vector<Handle<SceneObject>>>;

// Destroys just the one copy at this index, because the other copies of the same load belong to
// other units. The task is taken by value so that the coroutine keeps it alive after the caller's
// request is gone.
Task<> DiscardAsync(VisualObjectLoadRequest load, int index) {
    const std::vector<Handle<SceneObject>> copies = co_await load;
    if (const Handle<SceneObject>& copy = At(copies, index)) {
        copy->Destroy();
    }
}

// Hangs each copy under its unit's root once it has been made.
class ActivateUnitLogicSystem final : public System {
public:
    // Several requests can share one Load. Index tells which of its copies belongs to Unit.
    struct Request {
        Entity Unit;
        int Index = 0;
        VisualObjectLoadRequest Load;
    };

    std::vector<Request> Requests;

private:
    void OnUpdate() override {
        // Going backwards lets erase shift only the entries that have already been checked, so
        // none is skipped.
        for (int index = CountOf(Requests) - 1; index >= 0; --index) {
            if (Requests[index].Load.IsCompleted()) {
                // A copy, not a reference, since the erase on the next line would leave a
                // reference pointing at another entry or past the end.
                const Request request = Requests[index];
                Requests.erase(Requests.begin() + index);
                Activate(request);
            }
        }
    }

    void Activate(const Request& request) const {
        const auto* root = Find<RootEntityReference>(request.Unit);
        const Transform* parent = root ? Find<Transform>(root->Value) : nullptr;
        // The unit may have lost its root while the copy was loading. The copy has no place then
        // and must be destroyed, or it would stay in the scene.
        if (!parent) {
            DiscardAsync(request.Load, request.Index);
            return;
        }
        const Handle<SceneObject> logic = At(request.Load.Result(), request.Index);
        // The parent is set before activation, so the copy does not become active outside its
        // unit's hierarchy.
        logic->SetParent(parent, true);
        logic->SetActive(true);
    }

    // A copy that is still on its way would be left in whatever scene comes next.
    void OnDestroy() override {
        for (const Request& request : Requests) {
            DiscardAsync(request.Load, request.Index);
        }
    }
};

// The units that spawn together share one instantiation for each kind.
class CreateUnitLogicSystem final : public System {
    using Blueprint = Handle<SceneObject> UnitClientLogicBlueprints::*;

    void OnCreate() override { Require<UnitClientLogicBlueprints>(); }

    void OnUpdate() override {
        // The requests are gone through once per kind, so a frame that spawns five units and one
        // player starts two instantiations.
        for (const Blueprint kind : {&UnitClientLogicBlueprints::Unit, &UnitClientLogicBlueprints::Player,
                                     &UnitClientLogicBlueprints::SelfPlayer}) {
            std::vector<Entity> units;
            for (const SpawnRequest& request : query) {
                if (GetUnitType(request.Entity) == kind) {
                    units.push_back(request.Entity);
                }
            }
            // Without this a kind that nobody spawned would ask for zero copies.
            if (!units.empty()) {
                Load(*(Singleton<UnitClientLogicBlueprints>().*kind), units);
            }
        }
    }

    // An ally is another player, even where this client simulates it.
    Blueprint GetUnitType(Entity unit) const {
        if (!Has<Player>(unit)) {
            return &UnitClientLogicBlueprints::Unit;
        }
        return Has<Self>(unit) && !Has<Core::AllyId>(unit) ? &UnitClientLogicBlueprints::SelfPlayer
                                                           : &UnitClientLogicBlueprints::Player;
    }

    void Load(const SceneObject& blueprint, const std::vector<Entity>& units) const {
        int count = CountOf(units);
        const VisualObjectLoadRequest load = InstantiateAsync(blueprint, {}, count);
        for (const Entity unit : units) {
            // The full count has already gone to InstantiateAsync, so it can now run down as the
            // index: three units get copies 2, 1 and 0, each used once.
            GetWorld().GetSystem<ActivateUnitLogicSystem>().Requests.push_back({unit, --count, load});
        }
    }

    Query<SpawnRequest> query{*this};
};

// For traps that were not made from a blueprint.
class TrapDistanceToTargetSystem final : public System {
    void OnUpdate() override {
        // Once the buffer has played, the trap has the component and no longer matches the query,
        // so a later measurement is not overwritten with Far.
        for (const Entity trap : unmeasured) {
            Commands(Sync::EndOfInitialization).Add(trap, DistanceToPlayer{DistanceToPlayer::Far});
        }
    }

    Query<With<Core::TrapId, TeamParameters>, Absent<DistanceToPlayer>> unmeasured{*this, Required};
};

} // namespace

void AddUnitLogicSystems(SystemRegistry& systems) {
    systems.Add<CreateUnitLogicSystem>().In<Systems::SpawnSystemGroup>();
    // Running after the spawn group lets this system see the loads queued in the same frame.
    systems.Add<ActivateUnitLogicSystem>().In<InitializationGroup>().After<Systems::SpawnSystemGroup>();
    systems.Add<TrapDistanceToTargetSystem>().In<InitializationGroup>();
}

} // namespace Orvane::Battle
