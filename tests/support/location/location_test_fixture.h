#pragma once

#include <optional>

#include "battle/client/input/input_devices.h"
#include "battle/client/input/player_input.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/world/battle_group.h"
#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "rules/locations/location_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/preset_slot.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Testing {

struct TestStick final : Battle::IPlayerInputActions {
    Vector2 MoveIntent() const override { return Value; }

    Vector2 Value;
};

// A small location in local play, loaded by the real loader with the game's own blueprints, and played through the
// stick and the buttons. Every registry of the rules exists, empty unless the source file fills it.
class LocationTest : public CombatTest {
protected:
    static constexpr Core::LocationId Yard{1};
    // Walks 5 m a second, holds the Sword, and has selected Blast.
    static constexpr Core::ClassId Walker{2};
    // Prepares for 0.4 s, and lands 5 m along its aim.
    static constexpr Core::SkillId Blast{1};
    // Targeted within 4 m and used within 1.5 m; prepares for 0.3 s a tick.
    static constexpr Core::InteractionId Use{1};

    // What stands around the logic of a battle: the logic alone, played through the test's own stick, or also what the
    // client shows, played through the client's own stick on its HUD.
    enum class Presentation { None, Client };

    explicit LocationTest(std::initializer_list<RegisterFunction> moreFolders = {},
                          Presentation presentation = Presentation::None);

    // Loads the Yard as YardEntry describes it, and steps until the player stands at the origin, facing +z.
    void Enter();
    void Leave();

    Ecs::World& World() const;
    Ecs::Entity PlayerUnit() const;
    SceneObject& Logic() const;
    Vector3 PositionOf(Ecs::Entity entity) const;

    // Steps until the player has noticed it.
    Ecs::Entity SpawnEnemy(const Vector3& position, Core::UnitId unitId = Dummy) const;
    void Kill(Ecs::Entity unit) const;
    void Wear(State::PresetSlot slot, int itemId) const;

    void HoldAttack(bool isPressed) const;
    void TapAttack() const;
    void CastSkill(Core::SkillId skill, const std::optional<Vector2>& aim = {}) const;
    void PressInteract() const;

    // Writes an input that the screens own, creating it if they are not there.
    template <class Input>
    void Give(const Input& input) const {
        World().HasSingleton<Input>() ? void(World().WriteSingleton<Input>() = input)
                                      : void(World().CreateEntityWith(input));
    }

    // Defines an empty registry of every registered package that no activator of the fixture loads, where there is
    // none.
    void DefineEmptyRegistries(Presentation presentation);

    Rules::LocationEntry YardEntry;
    // Only without the presentation.
    Ref<TestStick> Stick;
    Handle<Battle::BattleGroup> CurrentBattle;

private:
    void DefineRegistries(Presentation presentation);
    void ConfigurePlayer();
    void DefineServices(Presentation presentation);
};

} // namespace Orvane::Testing
