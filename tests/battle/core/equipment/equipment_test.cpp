#include <gtest/gtest.h>

#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/equipment/systems/module.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/module.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/module.h"
#include "rules/items/armor_registry.h"
#include "state/items/item_codecs.h"
#include "support/battle/battle_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Battle {
namespace {

using namespace Rules;

// Only the two groups that the equipment systems join, so that a request stays to be seen.
void RegisterParameterGroups(Module&) {
    State::RegisterItemCodecs();
    BattleSystems().AddGroup("UpdateParametersByPresetItemsSystemGroup").In("InitializationGroup");
    BattleSystems().AddGroup("ObserveUnitParametersSystemGroup").Last();
}

struct Equipment : Testing::BattleTest {
    Equipment()
        : BattleTest(
              {&RegisterParameterGroups, &RegisterBattleRuleTypes, &RegisterClassRuleTypes, &RegisterEquipmentTypes}) {
        Configure<ClassConfigRegistry>(R"({"1": {}})");
        Configure<ArmorRegistry>(R"({"1": {"Armor": {"DefaultValue": {"BaseValue": 10,
            "Progressions": [{"IncreaseFrequency": 1, "IncreaseCoefficient": 2}]}}}})");
    }

    static Entity CreatePlayer(Ecs::World& world) {
        return world.CreateEntityWith(Player{}, ActiveClass{}, ArmorPreset{}, BackpackPreset{}, AccessoryPreset{},
                                      CustomizationPreset{}, ArmorParameter{}, ConsumableCooldown{});
    }
};

TEST_F(Equipment, ChangedArmourIsAddedInTheNextFrame) {
    Ecs::World& world = StartSolo();
    const Entity player = CreatePlayer(world);
    Step();
    world.Remove<UpdateUnitBaseParametersRequestTag>(player);
    Step();
    EXPECT_FALSE(world.Has<UpdateUnitBaseParametersRequestTag>(player));

    world.Set(player, ArmorPreset{.Helmet = {Core::ArmorId(1)}, .Boots = {Core::ArmorId(1), 3}});
    Step();
    EXPECT_EQ(world.Get<ArmorParameter>(player).BaseValue, 0);
    Step();
    EXPECT_EQ(world.Get<ArmorParameter>(player).BaseValue, 10 + 16);
}

TEST_F(Equipment, TheConsumableCooldownEndsOnTime) {
    Ecs::World& world = StartSolo();
    const Entity player = CreatePlayer(world);
    world.Set(player, ConsumableCooldown{.End = 2.5 * FixedStepSeconds});
    Step(2);
    EXPECT_TRUE(world.IsEnabled<ConsumableCooldown>(player));
    Step();
    EXPECT_FALSE(world.IsEnabled<ConsumableCooldown>(player));
}

TEST_F(Equipment, ThePartnerSeesWhatIsWornUnlessItIsUnknown) {
    Ecs::World& ann = Join();
    Ecs::World& bob = Join();
    const Entity player = CreatePlayer(ann);
    const Entity copy = CreatePlayer(bob);
    Mirror(ann, player, bob, copy);
    bob.Remove<UpdateUnitBaseParametersRequestTag>(copy);

    const auto expectSeen = [&]<class T>(const T& value) {
        ann.Set(player, value);
        Step(3);
        EXPECT_EQ(bob.Get<T>(copy), value);
    };
    expectSeen(CustomizationPreset{Core::UnitCustomizationId(4)});
    EXPECT_FALSE(bob.Has<UpdateUnitBaseParametersRequestTag>(copy));
    expectSeen(BackpackPreset{.IsHidden = true});
    EXPECT_TRUE(bob.Has<UpdateUnitBaseParametersRequestTag>(copy));
    expectSeen(AccessoryPreset{.Ring2 = {Core::ItemId(5)}});
    expectSeen(ActiveClass{Core::ClassId(1), 2, 3});
    expectSeen(ArmorPreset{.Body = {Core::ArmorId(1)}});

    const Testing::ExpectedLog refusals(LogLevel::Warning, "unknown");
    ann.Remove<ArmorParameter>(player);
    ann.Set(player, ActiveClass{Core::ClassId(66)});
    ann.Set(player, ArmorPreset{.Pants = {Core::ArmorId(66)}});
    Step(3);
    EXPECT_EQ(refusals.Count(), 2);
    EXPECT_EQ(bob.Get<ActiveClass>(copy).Id.Value, 1);
    EXPECT_EQ(bob.Get<ArmorPreset>(copy).Pants.Id.Value, 0);
}

} // namespace
} // namespace Orvane::Battle
