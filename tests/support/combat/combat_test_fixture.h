#pragma once

#include <vector>

#include "battle/core/damage/damage_utils.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "rules/battle/attack_series.h"
#include "rules/battle/weapon_preset.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Testing {

// Worlds in which units are spawned from a small configuration and fight: parameters, equipment, actions, life,
// movement, weapons, attacks, skills, damage and healing. The numbers are at the top of the source file.
class CombatTest : public ActingUnitTest {
protected:
    // Both have 1000 health and parameters that change no hit.
    static constexpr Core::ClassId PlainClass{1};
    static constexpr Core::UnitId Dummy{1};
    // Hits for 100 in a series of two; the first attack leads into the second, which hits twice as hard.
    static constexpr Core::WeaponId Sword{1};
    static constexpr Core::DamageTypeId Slashing{1};

    explicit CombatTest(std::initializer_list<RegisterFunction> moreFolders = {});

    Ecs::World& Solo() { return InLocation(ActingUnitTest::Solo()); }
    Ecs::World& Member() { return InLocation(ActingUnitTest::Member()); }

    // Both step until the unit has its parameters. It faces +z.
    static Ecs::Entity SpawnPlayer(Ecs::World& world, const Vector3& position = {}, Core::ClassId classId = PlainClass);
    static Ecs::Entity SpawnUnit(Ecs::World& world, const Vector3& position = {0, 0, 2}, Core::UnitId unitId = Dummy);

    template <class Parameter>
    static void SetParameter(Ecs::World& world, Ecs::Entity unit, float value) {
        Parameter& parameter = world.Write<Parameter>(unit);
        parameter.Value = parameter.BaseValue = parameter.FullValue = value;
    }

    static float HealthOf(const Ecs::World& world, Ecs::Entity unit) {
        return world.Get<Battle::HealthParameter>(unit).Value;
    }

    static void Equip(Ecs::World& world, Ecs::Entity player, const Rules::WeaponPreset& preset);

    // Requests one attack of the unit's series, as its control or its AI would.
    static void Attack(Ecs::World& world, Ecs::Entity attacker, Ecs::Entity target,
                       Rules::SeriesAttackType type = Rules::SeriesAttackType::Type1);

    // Creates the hit at once; the next step computes it.
    static Ecs::Entity CreateHit(Ecs::World& world, const Battle::Hit& hit,
                                 const Ecs::Archetype& archetype = Battle::DamageUtils::DamageComponents());

    // The chains that have been started; those of one step are in the order of their creation.
    static std::vector<Ecs::Entity> ChainsIn(Ecs::World& world);
    static std::vector<int> ChainIdsIn(Ecs::World& world);

private:
    static Ecs::World& InLocation(Ecs::World& world);
    void ConfigureRules();
    void ConfigureCast();
};

} // namespace Orvane::Testing
