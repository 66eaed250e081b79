#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/interaction/systems/declarations.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {

namespace {

using InteractableObjectSystemUtils::GroupOf;

enum class Outcome { Undecided, Failed, Succeeded };

// Another action may have begun in the very frame in which this one was broken off.
bool IsStillAtIt(const System& system, const InteractRequest& request) {
    const Entity actor = request.Actor;
    return system.IsEnabled<ActionData>(actor) && system.Get<ActionData>(actor).Action == PlayerActions::Interact &&
           system.Get<InteractActionParameters>(actor).ActionId == request.ActionId;
}

// Decides the open requests that match the filter, and tells the objects of those that succeed.
template <class Filter>
class InteractCompletionSystem : public System {
    virtual Outcome Judge(const InteractRequest& request) const = 0;

    void OnUpdate() final {
        for (auto request : requests) {
            const Outcome outcome = request->IsComplete ? Outcome::Undecided : Judge(*request);
            if (outcome == Outcome::Undecided) {
                continue;
            }
            request.Write().IsComplete = true;
            GroupComponent* group = GroupOf(*this, request->InteractableObject);
            if (group && outcome == Outcome::Succeeded) {
                group->Send(ObjectInteracted{});
            }
        }
    }

    Query<Writable<InteractRequest>, Filter> requests{*this, Required};
};

// An object of this client's own only takes time. Once that has run out the interaction is done, even when a long
// frame has also ended its action: breaking it off in time is caught as it happens, by the system below.
class InteractWithLocalObjectSystem final : public InteractCompletionSystem<Without<SharedObjectTag>> {
    Outcome Judge(const InteractRequest& request) const override {
        if (!Exists(request.Actor)) {
            return Outcome::Failed;
        }
        if (ElapsedTime() > request.InteractionEndTime) {
            return Outcome::Succeeded;
        }
        return IsStillAtIt(*this, request) ? Outcome::Undecided : Outcome::Failed;
    }
};

// Closes, without the object being told, a local interaction that is broken off before its time has run out. It runs
// in the fixed step just before the interrupt ends the action, so that the step's own time tells a break from an
// action that merely ended within the same frame as its interaction.
class BreakOffLocalInteractionSystem final : public System {
    void OnUpdate() override {
        for (auto request : requests) {
            const Entity actor = request->Actor;
            if (!request->IsComplete && Exists(actor) && IsEnabled<InterruptActionRequest>(actor) &&
                ElapsedTime() <= request->InteractionEndTime && IsStillAtIt(*this, *request)) {
                request.Write().IsComplete = true;
            }
        }
    }

    Query<Writable<InteractRequest>, Without<SharedObjectTag>> requests{*this, Required};
};

// A shared object is done when the member that computes the world says that somebody has used it up.
class InteractWithSharedObjectSystem final : public InteractCompletionSystem<With<SharedObjectTag>> {
    void OnCreate() override { Require<PlayerControlTarget, Rules::MineRegistry>(); }

    Outcome Judge(const InteractRequest& request) const override {
        const Entity object = request.InteractableObject;
        const auto* owner = Find<InteractableObjectOwner>(object);
        const auto* execution = owner ? Find<ExecuteParameters>(owner->Entity) : nullptr;
        if (!execution || (execution->ActionId == request.ActionId && execution->IsInterrupted)) {
            return Outcome::Failed;
        }
        if (execution->Owner.IsNull() || Get<InteractionObjectState>(owner->Entity).IsActive) {
            return Outcome::Undecided;
        }

        const Entity player = SingletonEntity<PlayerControlTarget>();
        const bool isExecutor = execution->Owner == player;
        if (!YieldsToPlayer(owner->Entity, isExecutor)) {
            return Outcome::Failed;
        }
        if (!GroupOf(*this, object)) {
            return Outcome::Undecided;
        }
        return isExecutor && Get<ActionTarget>(player).Target != object ? Outcome::Failed : Outcome::Succeeded;
    }

    // Terminals and boxes open for all who were at them; a mine only for the one who mined it.
    bool YieldsToPlayer(Entity owner, bool isExecutor) const {
        const auto* mineId = Find<Core::MineId>(owner);
        if (!mineId) {
            return true;
        }
        const Rules::MineEntry* mine = Singleton<Rules::MineRegistry>().TryGet(*mineId);
        return mine && (isExecutor || mine->ContainerType == Rules::LootContainers::ContainerType::Box);
    }
};

class InteractRequestDestroySystem final : public System {
    void OnUpdate() override {
        for (const auto [entity, request] : requests) {
            if (request.IsComplete) {
                Commands(Sync::EndOfSimulation).DestroyEntity(entity);
            }
        }
    }

    Query<Entity, InteractRequest> requests{*this, Required};
};

} // namespace

void AddInteractCompletionSystems(SystemRegistry& systems) {
    using Group = Systems::InteractionRequestGroup;
    systems.AddGroup<Group>();
    systems.Add<InteractWithLocalObjectSystem>().In<Group>();
    systems.Add<InteractWithSharedObjectSystem>().In<Group>();
    systems.Add<InteractRequestDestroySystem>().In<Group>().Last();
    systems.Add<BreakOffLocalInteractionSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::InterruptInteractActionByDamageSystem>()
        .Before<Systems::InterruptActionSystem>();
}

} // namespace Orvane::Battle
