/*
 * Tests the battle records in two ways: by their exact bytes on the wire, and by the numbers that
 * the weapon, armour and ability helpers compute from them. The wire test registers codecs and
 * modules, builds the codec registry and then encodes and decodes each record. The other tests
 * need no such setup and work on values built in place or read from JSON.
 */
#include <gtest/gtest.h>

#include "core/network/core_codecs.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/battle/module.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/module.h"
#include "rules/stats/module.h"
#include "rules/stats/stat_levels.h"
#include "state/items/item_codecs.h"
#include "support/configuration/registries.h"
#include "support/relay/wire.h"

namespace Orvane::Rules {
namespace {

using Testing::ReadEntry;

// Pairs of hexadecimal zeros, each after a space.
std::string Zeros(int bytes) {
    // Zeros(2) gives " 00 00". Because of the leading space, a record that begins with zeros
    // writes its first "00" by hand and asks for one byte fewer.
    return fmt::format("{0}", fmt::join(std::vector<std::string>(static_cast<std::size_t>(bytes), " 00"), ""));
}

TEST(BattleRecords, TravelFieldByField) {
    Core::RegisterCoreCodecs();
    State::RegisterItemCodecs();
    TypeRegistry::AddModule("battle", &RegisterBattleRuleTypes);
    TypeRegistry::AddModule("classes", &RegisterClassRuleTypes);
    TypeRegistry::AddModule("stats", &RegisterStatRuleTypes);
    const auto codecs = Relay::CodecRegistryBuilder::Build();
    // Checks both directions, so a codec that writes a field in one place and reads it from
    // another fails.
    const auto expectWire = [&]<class T>(const T& value, const std::string& hex) {
        EXPECT_EQ(Testing::Encoded(*codecs, value), hex);
        EXPECT_TRUE(Testing::Decoded<T>(*codecs, hex) == value) << hex;
    };

    const State::Modifiers modifiers{{Core::ItemModifierId(9), 0.5f}};
    // A modifier takes eight bytes, a four-byte id and a float, with the high byte first: 0.5 is
    // 3F 00 00 00. The 40 zeros are five more empty places, so a modifier list is always 48 bytes.
    const std::string modifiersHex = " 00 00 00 09 3F 00 00 00" + Zeros(40);
    const ItemSlot item{Core::ItemId(7), 2, 300, modifiers};
    // Id in four bytes, then 2 and 300 in two bytes each; with the modifiers an item slot is 56
    // bytes.
    const std::string itemHex = "00 00 00 07 00 02 01 2C" + modifiersHex;

    expectWire(ActiveClass{Core::ClassId(-2), 3, 4, true}, "FF FF FF FE 00 00 00 03 00 00 00 04 01");
    expectWire(
        WeaponPreset{WeaponIdUtils::EmptyHandsWeaponSlot, {Core::WeaponId(7), 2, 300, Core::ElementalId(5), modifiers}},
        "CD DC 8F 52" + Zeros(56) + " 00 00 00 07 00 02 01 2C 00 00 00 05" + modifiersHex);
    expectWire(WeaponPresetIndex::Secondary, "01");
    // One empty slot of 56 bytes precedes the boots and two follow, so moving a field in the
    // preset changes the wire format.
    expectWire(ArmorPreset{.Boots = {Core::ArmorId(7), 2, 300, modifiers}},
               "00" + Zeros(55) + " " + itemHex + Zeros(112));
    expectWire(AccessoryPreset{.Belt = item}, itemHex + Zeros(168));
    expectWire(BackpackPreset{true, item}, "01 " + itemHex);
    expectWire(CustomizationPreset{.SuitId = Core::UnitCustomizationId(1)}, "00" + Zeros(6) + " 01" + Zeros(4));
    // Five ids of four bytes: 19 zero bytes and then the low byte of the last id.
    expectWire(MazeAbilitySet{.Ability4 = Core::MazeAbilityId(1)}, "00" + Zeros(18) + " 01");
    expectWire(StatsBufferElement{977093857, 12}, "3A 3D 44 E1 00 0C");
}

TEST(BattleRecords, AWeaponAveragesOverItsWholeSequence) {
    auto weapon = ReadEntry<WeaponEntry>(R"({
        "Damage": {"DefaultValue": {"BaseValue": 10}, "Rarities": [{"Rarity": "Rare", "Value": {"BaseValue": 26,
            "Progressions": [{"IncreaseFrequency": 1, "IncreaseCoefficient": 2}]}}]},
        "AttackExplosionEffectChainId": 5,
        "AttackSeriesParameters": {
            "AttackTypeConfigs": [
                {"Type": "Type1", "DamageMultiplier": 1, "Timings":
                    {"PrepareTime": 0.25, "CastTime": 0.25, "EndTime": 9, "CanTransitToNextAttack": true}},
                {"Type": "Type2", "DamageMultiplier": 3, "Timings":
                    {"PrepareTime": 0.25, "CastTime": 0.25, "EndTime": 0.25, "GapTime": 0.25}},
                {"Type": "Effect", "DamageMultiplier": 100, "Timings": {"CastTime": 100}}],
            "AttackSeriesSequence": ["Type1", "Effect", "Type2"]}})");

    // Rank 2 adds 2 per rank to the rarity's base of 26, which gives 30.
    EXPECT_EQ(weapon.GetByRankAndRarity(2, 100).BaseDamage, 30);
    EXPECT_EQ(weapon.GetByRankAndRarity(2, 0).AttackExplosionEffectChainId.Value, 0);
    // The first attack counts 0.25 + 0.25 and leaves out its end time of 9, because it can pass
    // straight to the next attack. The second counts its four parts, 1 in total. The effect step
    // adds no time but is still one of the three steps divided by.
    EXPECT_FLOAT_EQ(WeaponUtils::GetAverageAttackTime(weapon), (0.5f + 1) / 3);
    // The result is the mean of the rates of the steps, not total damage over total time: 30 / 0.5
    // = 60, 30 * 3 / 1 = 90 and 0 for the effect, divided by 3, is 50.
    EXPECT_FLOAT_EQ(WeaponUtils::CalculateDamagePerSecond(weapon, 2, 100), (60 + 90) / 3);

    // Type5 has no configuration, so it contributes 0 yet still counts as a step: 60 / 2.
    weapon.AttackSeriesParameters.AttackSeriesSequence = {SeriesAttackType::Type1, SeriesAttackType::Type5};
    EXPECT_FLOAT_EQ(WeaponUtils::CalculateDamagePerSecond(weapon, 2, 100), 60 / 2);
    // An empty sequence gives 0 instead of dividing by zero steps.
    weapon.AttackSeriesParameters.AttackSeriesSequence.clear();
    EXPECT_EQ(WeaponUtils::CalculateDamagePerSecond(weapon, 2, 100), 0);
}

TEST(BattleRecords, ArmourFollowsTierHealthAndCap) {
    const DamageParameters damage{.TierMultiplier = 10,
                                  .TierPower = 2,
                                  .DivisionConstant = 60,
                                  .FinalConstant = 0.125f,
                                  .LowHealthArmorMultiplierHealthThreshold = 0.25f,
                                  .LowHealthArmorMultiplier = 2};
    // The divisor is 10 * 3^2 + 60 + 50 = 200, from the tier, the constant and the armour itself.
    EXPECT_EQ(GetArmorDefencePerc(damage, 50, 3), 0.125f + 50.0f / 200);

    EXPECT_EQ(GetArmorMultiplierByHealth(damage, 26, 100, 1.5f, 0), 1.5f);
    // A health share equal to the threshold already counts as low, so 1.5 is doubled to 3. A cap
    // of 0 means no cap, and so does NaN in the next check.
    EXPECT_EQ(GetArmorMultiplierByHealth(damage, 25, 100, 1.5f, 0), 3);
    EXPECT_EQ(GetArmorMultiplierByHealth(damage, 25, 100, 1.5f, NAN), 3);
    EXPECT_EQ(GetArmorMultiplierByHealth(damage, 25, 100, 1.5f, 2.5f), 2.5f);
    // A NaN multiplier ends at the cap, so the order of the operands in that comparison matters.
    EXPECT_EQ(GetArmorMultiplierByHealth(damage, 25, 100, NAN, 2.5f), 2.5f);
}

TEST(BattleRecords, AnAbilitySetHasFivePlaces) {
    MazeAbilitySet set;
    // Index 3 and the field Ability3 are the same storage, and places left at their default do not
    // count as abilities.
    set[3] = Core::MazeAbilityId(8);
    EXPECT_EQ(set.Ability3.Value, 8);
    EXPECT_EQ(CountAbilities(set), 1);
    EXPECT_THROW(set[5], ArgumentOutOfRangeException);
    EXPECT_THROW(ElementAsReadonly(set, -1), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Rules
