/*
 * Keeps what an object offers, and whether it can be used, in step with its stage, its lock or its
 * trap. The systems meet in two components: IsActive says whether the object can be used, and
 * IsInteracted that it has been. Stage and trap changes are written at the end of the simulation,
 * while terminals are handled directly: a use flips the lock, and another system copies the lock
 * to IsActive.
 */
#include <cstdint>

#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/traps/systems/declarations.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/locations/rooms/systems/declarations.h"
#include "core/ids/ids.h"

namespace Orvane::Battle {

namespace {

// The request stays on until the end of the simulation, so that whoever is using the object is interrupted.
class ChangeInteractableObjectStateSystem final : public System {
    void OnUpdate() override {
        for (const auto [object, request, variants] : changing) {
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            commands.Set(object, InteractableObjectStage{request.InteractionStage});
            // Switched off in the same buffer that applies the stage, so a request is carried out
            // once.
            commands.SetEnabled<ChangeInteractableObjectStateRequest>(object, false);
            switch (request.InteractionStage) {
            case InteractionStage::First:
                // If FirstTickCount is 3, the object gets FirstInteractionId with a tick count of
                // 3 and can be used again.
                Offer(commands, object, variants.FirstInteractionId, variants.FirstTickCount);
                break;
            case InteractionStage::Second:
                Offer(commands, object, variants.SecondInteractionId, variants.SecondTickCount);
                break;
            case InteractionStage::Disabled:
                // The interaction id and the tick count keep their last values, since an inactive
                // object does not offer them.
                commands.Set(object, IsActive{false});
                break;
            }
        }
    }

    // Makes one variant the current interaction. IsInteracted has to be cleared as well, or the
    // new stage would begin as already used.
    static void Offer(CommandBuffer& commands, Entity object, Core::InteractionId id, std::uint16_t tickCount) {
        commands.Set(object, id);
        commands.Set(object, InteractionTickCount{tickCount});
        commands.SetEnabled<IsInteracted>(object, false);
        commands.Set(object, IsActive{true});
    }

    Query<Entity, ChangeInteractableObjectStateRequest, InteractionVariants, With<InteractableObject>> changing{
        *this, Required};
};

// In a network battle the lock is switched by the member that computes the world, and arrives through the relay.
class TerminalInteractionSystem final : public System {
    void OnUpdate() override {
        for (const auto [object, owner] : used) {
            // Objects whose owner is not a terminal keep their IsInteracted, since this system has
            // no part in their use.
            if (!Has<Core::RoomTerminalId>(owner.Entity)) {
                continue;
            }
            // Cleared on all members, including those that do not compute the world. A mark left
            // on would flip the lock again in the next update.
            SetEnabled<IsInteracted>(object, false);
            if (HasSingleton<IsCalculatingAllowed>()) {
                IsLocked& lock = Write<IsLocked>(owner.Entity);
                // A toggle: one use opens a shut lock, the next shuts it again.
                lock.Value = !lock.Value;
            }
        }
    }

    Query<Entity, InteractableObjectOwner, With<IsInteracted>> used{*this, Required};
};

// What has a lock of its own can be used only while that is shut.
class ToggleTerminalActiveStateSystem final : public System {
    void OnUpdate() override {
        for (auto [lock, active] : lockable) {
            // Compared first, so that an object whose state already agrees with its lock is not
            // written to.
            if (active->Value != lock.Value) {
                active.Write().Value = lock.Value;
            }
        }
    }

    Query<IsLocked, Writable<IsActive>> lockable{*this, Required};
};

// A trap that has gone off cannot be disarmed any more.
class TrapDisableInteractableByStateSystem final : public System {
    void OnUpdate() override {
        for (const auto [trap, object] : traps) {
            // The query passes on traps whose state was written. One that is Ready is skipped, so
            // coming back to Ready does not make the object active again.
            if (trap.State != TrapStateType::Ready) {
                // The object is marked as used as well as inactive, though no player has finished
                // the interaction.
                Commands(Sync::EndOfSimulation).SetEnabled<IsInteracted>(object.Value, true);
                Commands(Sync::EndOfSimulation).Set(object.Value, IsActive{false});
            }
        }
    }

    Query<TrapState, InteractableObjectReference, Changed<TrapState>> traps{*this, RunsOnChanges};
};

} // namespace

void AddInteractionStageSystems(SystemRegistry& systems) {
    systems.Add<ChangeInteractableObjectStateSystem>();
    systems.Add<TerminalInteractionSystem>().In<Systems::RoomSystemGroup>();
    systems.Add<ToggleTerminalActiveStateSystem>();
    systems.Add<TrapDisableInteractableByStateSystem>().In<Systems::TrapSystemGroup>();
}

} // namespace Orvane::Battle
