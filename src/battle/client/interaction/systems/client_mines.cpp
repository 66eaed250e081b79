/*
 * Breaks off the interaction of a unit that has lost a shared object to another, and switches off
 * a mine once the player's own network object stands in its miner list. The first system raises
 * InterruptActionRequest on the losing unit inside the action step; the second writes
 * InteractionObjectState straight to the mine. That state links the two, since it also decides
 * whether a box still belongs to one unit.
 */
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/ids/ids.h"
#include "platform/base/collections/list.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {

namespace {

// Whoever is at a shared object gives up when another unit gets it.
class ContainerInterruptInteractionByOwnerSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, interaction] : interacting) {
            const Entity owner = interaction.ObjectOwner;
            const auto* execution = Find<ExecuteParameters>(owner);
            if (execution && Exists(execution->Owner) && execution->Owner != unit && IsForOneUnit(owner)) {
                SetEnabled<InterruptActionRequest>(unit, true);
            }
        }
    }

    // A box that has been opened is there for all.
    bool IsForOneUnit(Entity owner) const {
        // An owner without a mine id counts as being for one unit. A mine id that the registry
        // does not know gives false, so nobody is interrupted over it.
        const auto* mineId = Find<Core::MineId>(owner);
        if (!mineId) {
            return true;
        }
        const Rules::MineEntry* mine = Singleton<Rules::MineRegistry>().TryGet(*mineId);
        return mine && (mine->ContainerType != Rules::LootContainers::ContainerType::Box ||
                        Get<InteractionObjectState>(owner).IsActive);
    }

    // Units whose interrupt is already up are left out, so raising the flag takes a unit out of
    // this query.
    Query<Entity, InteractActionParameters, AnyOf<ActionPrepareState, ActionCastState>,
          Disabled<InterruptActionRequest>>
        interacting{*this, Required};
};

// A mine that the player has had its share of is spent on this client, whatever the others see.
class MineCollectedBySelfSystem final : public System {
    void OnUpdate() override {
        const MinerBufferElement self{Get<Replica>(players.SingleEntity()).NetworkObject.ObjectId};
        for (auto [miners, state] : mines) {
            if (state->IsActive && Contains(miners, self)) {
                // This write counts as a change and may bring the mine round again, but IsActive
                // is then false and the test above prevents a second write.
                state.Write().IsActive = false;
            }
        }
    }

    Query<With<PlayerControlTarget, Replica>> players{*this, Required};
    Query<MinerBufferElement, Writable<InteractionObjectState>, Changed<MinerBufferElement, InteractionObjectState>>
        mines{*this, Required};
};

} // namespace

void AddClientMineSystems(SystemRegistry& systems) {
    systems.Add<ContainerInterruptInteractionByOwnerSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .Before<Systems::ResurrectInterruptSystem>();
    systems.Add<MineCollectedBySelfSystem>();
}

} // namespace Orvane::Battle
