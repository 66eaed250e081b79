/*
 * Carries the stick, the attack button, the PvP button and the weapon swap from the client into
 * the ECS world. The first three each own a singleton entity, made by their common base
 * InputAuthoring, and write to it; the stick is polled every frame, while the others wait for
 * events. The weapon swap has no singleton and changes the player's entity directly. Writes are
 * skipped once the world is disposed, because events and frames may still come after that.
 */
#include "battle/client/input/input_devices.h"
#include "battle/client/input/interrupt_force_authoring.h"
#include "battle/client/input/player_input.h"
#include "battle/client/input/systems/registration.h"
#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/teams/pvp_mode_input.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/registry.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

namespace {

// The owner of the singleton T, which it creates and then writes.
template <class T>
class InputAuthoring : public ObjectComponent {
protected:
    // Null once the world is disposed.
    T* WriteInput() { return world->IsCreated() ? &world->Value().Write<T>(inputEntity) : nullptr; }

private:
    // The entity starts with a default T, so readers find a neutral input before the first write.
    // It is named after T.
    void Init() override {
        inputEntity = world->Value().CreateEntityWith(T{});
        world->Value().SetName(inputEntity, TypeId<T>().Name());
    }

    Ecs::Entity inputEntity;

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
};

class PlayerInputAuthoring final : public InputAuthoring<PlayerInput> {
    // A stick at (0.3, 0.4) has a deflection of 0.5, which gives the direction (0.6, 0.8) and a
    // force of 0.5.
    void OnFrame() override {
        PlayerInput* input = WriteInput();
        if (!input) {
            return;
        }
        const Vector2 stick = inputActions->MoveIntent();
        const float deflection = Length(stick);
        // Written as a negation so that a NaN deflection also counts as released. It also keeps
        // the division below from dividing by zero.
        if (!(deflection > 0)) {
            *input = {};
            return;
        }
        // Only the force is capped. The direction is divided by the uncapped length, so it stays a
        // unit vector even when the stick reports more than 1.
        const float force = Min(deflection, 1.0f);
        // Turning the stick at a steady deflection keeps the old priority. A release resets Force
        // to 0, so the next push always counts as a change.
        const int priority = force != input->Force ? static_cast<int>(Clock::FrameCount()) : input->Priority;
        *input = {stick / deflection, force, priority};
    }

    Need<IPlayerInputActions> inputActions;

    ORVANE_FIELDS(inputActions)
};

class PlayerAttackAuthoring final : public InputAuthoring<PlayerAttackInput> {
    void OnAttackPressChanged(const Model::AttackPressChangedEvent& change) {
        ChangeAttackPressedState(change.IsPressed);
    }

    // Blocking releases the button, but unblocking doesn't press it again: a new press event is
    // needed for that.
    void OnInputBlocked(const Model::PlayerInputBlockedEvent& change) {
        if (change.IsBlocked) {
            ChangeAttackPressedState(false);
        }
    }

    void OnLifeStatusChanged(const PlayerRuntimeLifeStatusChanged&) { ChangeAttackPressedState(false); }

    // A repeated state is dropped, so a second press event while the button is held doesn't raise
    // IsPending again.
    void ChangeAttackPressedState(bool isPressed) {
        PlayerAttackInput* input = WriteInput();
        if (!input || input->IsPressed == isPressed) {
            return;
        }
        if (isPressed) {
            *input = {.IsPressed = true, .IsPending = true};
        } else {
            // IsPending is left as it is. A press and release between two fixed steps would
            // otherwise leave no trace of the tap.
            input->IsPressed = false;
        }
    }

    ORVANE_HANDLERS(OnAttackPressChanged, OnInputBlocked, OnLifeStatusChanged)
};

class PlayerPvPInputAuthoring final : public InputAuthoring<PvPModeInput> {
    void OnClicked(const Model::ChangePlayerPVPModeEvent&) {
        if (PvPModeInput* input = WriteInput()) {
            // This is a flag and not a counter: several clicks before it is cleared count as one.
            input->HasClicked = true;
        }
    }

    ORVANE_HANDLERS(OnClicked)
};

class PlayerWeaponSwapInputAuthoring final : public ObjectComponent {
    void OnSwap(const Model::WeaponSwapEvent&) {
        if (world->IsCreated()) {
            auto& index = world->Value().Write<Rules::WeaponPresetIndex>(playerEntity->Value);
            // The choice goes by parity: an even index becomes Secondary and an odd one Main.
            index = index.Value % 2 == 0 ? Rules::WeaponPresetIndex::Secondary : Rules::WeaponPresetIndex::Main;
        }
    }

    Need<EcsWorld> world;
    Need<PlayerEntity> playerEntity;

    ORVANE_FIELDS(world, playerEntity)
    ORVANE_HANDLERS(OnSwap)
};

} // namespace

void AddInputAuthorings(Module& module) {
    module.Add<PlayerInputAuthoring, PlayerAttackAuthoring, PlayerPvPInputAuthoring, PlayerWeaponSwapInputAuthoring,
               InterruptForceAuthoring>();
}

} // namespace Orvane::Battle
