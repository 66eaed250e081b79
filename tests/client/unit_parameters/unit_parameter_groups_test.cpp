/*
 * Checks how a unit's parameters are gathered into labelled groups, and that a missing battle
 * configuration is refused. The fixture builds small registries from JSON whose ids point at one
 * another: a class names a fraction and a role, and these name the localized texts that the rows
 * must show. Sources hands the registries to CollectParameters along with a unit, its battle state
 * and a weapon preset, and the tests read back labels, row order and values.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/parameters/unit_parameters.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/unit_parameters/unit_parameter_groups.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/types/scalars.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::UnitParameters {
namespace {

using Rules::UnitParameterType;
using Testing::MakeRegistry;
using Testing::MakeSingletonRegistry;

// Every parameter type with a look that shows its value as a whole number; the armour multiplier doubles under a
// third of the health.
struct UnitParameterGroups : testing::Test {
    // Builds a registry's JSON by writing one entry for each name, numbered from 1 in the order of
    // the list. The entry is itself a format string: {} takes the name and doubled braces come out
    // single, so {{"Type": "{}"}} gives "1": {"Type": "MAX_HEALTH"} first and "30": {"Type":
    // "ATTACK_EXPLOSION_CHANCE"} last. An entry without {} works too, as the formatter ignores an
    // argument that is not used.
    static std::string EveryType(const char* entry) {
        static constexpr const char* names[] = {"MAX_HEALTH",
                                                "ATTACK_SPEED",
                                                "CLASS_WEAPON_DAMAGE",
                                                "MOVE_SPEED",
                                                "ARMOR",
                                                "ATTACK_DAMAGE_MULTIPLIER",
                                                "DAMAGE_RESIST",
                                                "INCOMING_HEAL_MULTIPLIER",
                                                "FRONT_RESIST",
                                                "MELEE_DAMAGE_MULTIPLIER",
                                                "RANGE_DAMAGE_MULTIPLIER",
                                                "VISIBILITY_MULTIPLIER",
                                                "HEARING_MULTIPLIER",
                                                "OUTGOING_HEAL_MULTIPLIER",
                                                "CRITICAL_CHANCE",
                                                "CRITICAL_CHANCE_REDUCTION",
                                                "CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER",
                                                "COOLDOWN_MULTIPLIER",
                                                "BUFF_TIME_MULTIPLIER",
                                                "DEBUFF_RESIST",
                                                "SKILL_POWER_MULTIPLIER",
                                                "ROTATION_SPEED",
                                                "DAMAGE_FROM_MISSING_HEALTH_MULTIPLIER",
                                                "FIXED_LIFEGAIN",
                                                "ENERGY_DAMAGE_MULTIPLIER",
                                                "EVASION",
                                                "ARMOR_MULTIPLIER",
                                                "ENERGY_SHIELD_POWER",
                                                "ASTRAL_DEBUFF_RESIST",
                                                "ATTACK_EXPLOSION_CHANCE"};
        std::string json = "{";
        int id = 0;
        for (const char* name : names) {
            // The comma goes before every entry but the first, so none is left at the end. The
            // inner format needs fmt::runtime because its text is a parameter, not a constant.
            json += fmt::format(R"({}"{}": {})", id > 0 ? "," : "", id + 1, fmt::format(fmt::runtime(entry), name));
            ++id;
        }
        return json + "}";
    }

    // Members are built in the order they are declared, so both registries must stay above the
    // provider that is made from them. Both come from EveryType, which gives a type and its look
    // the same id.
    const Ref<Rules::UnitParameterRegistry> parameters =
        MakeRegistry<Rules::UnitParameterRegistry>(EveryType(R"({{"Type": "{}"}})"));
    const Ref<Rules::UnitParameterVisualRegistry> visuals = MakeRegistry<Rules::UnitParameterVisualRegistry>(
        EveryType(R"({{"CurrentValueFormat": "Float", "NextValueFormat": "FloatPlusMinus"}})"));
    const UnitParametersProvider provider{*parameters, *visuals};
    // The registries below refer to these ids: 1 to 3 label the groups, 4 names fraction 7 and 5
    // names role 8. A number changed here must be changed there as well.
    const Ref<Configuration::LocalizationProvider> texts = MakeRef<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId(1), "General"},
                                                   {Core::UILocalizationId(2), "Highlights"},
                                                   {Core::UILocalizationId(3), "In battle"},
                                                   {Core::UILocalizationId(4), "Wardens"},
                                                   {Core::UILocalizationId(5), "Defender"}});
    const Ref<Rules::ItemInfoVisualRegistry> itemInfo = MakeSingletonRegistry<Rules::ItemInfoVisualRegistry>(
        R"({"GeneralParametersId": 1, "ShowCaseParametersId": 2, "BattleParametersId": 3,
            "GearScoreIcon": "icons/stats/gear_score"})");
    const Ref<Battle::FractionVisualRegistry> fractions = MakeRegistry<Battle::FractionVisualRegistry>(
        R"({"7": {"NameKeyId": 4, "IconReference": "icons/fractions/x"}})");
    const Ref<Battle::RoleVisualRegistry> roles =
        MakeRegistry<Battle::RoleVisualRegistry>(R"({"8": {"NameKeyId": 5}})");
    // Class 9 links the unit to the first group: the unit's ClassData holds 9, the class gives
    // fraction 7 and role 8, and those lead to texts 4 and 5, Wardens and Defender.
    const Ref<Rules::ClassConfigRegistry> classes =
        MakeRegistry<Rules::ClassConfigRegistry>(R"({"9": {"UnitParameters": {"Fraction": 7, "Role": 8}}})");
    const Ref<Rules::WeaponRegistry> weapons = MakeRegistry<Rules::WeaponRegistry>(R"({"10": {}})");
    const Ref<Rules::BattleConfigRegistry> battle = MakeSingletonRegistry<Rules::BattleConfigRegistry>(
        R"({"DamageParameters": {"LowHealthArmorMultiplierHealthThreshold": 0.34, "LowHealthArmorMultiplier": 2}})");

    // The configuration is a pointer, unlike the other arguments, so that a test can leave it out.
    // The registries are members of the fixture and so outlive the call they are passed to.
    UnitParametersInfoUtils::ParameterGroupSources Sources(const Rules::BattleConfigRegistry* config) const {
        return {.ItemInfoVisuals = *itemInfo,
                .Provider = provider,
                .FractionVisuals = *fractions,
                .Classes = *classes,
                .RoleVisuals = *roles,
                .Weapons = *weapons,
                .BattleConfig = config,
                .Texts = *texts};
    }

    // Gives a parameter the same current and full value, so that a later difference between the
    // two comes from the collecting code. The default cap of 0 does not hold a value down: armour
    // of 10 without a cap still counts as 10.
    static void Set(Battle::ParameterReflection& parameter, float value, float cap = 0) {
        parameter.Value = value;
        parameter.FullValue = value;
        parameter.UpperBoundValue = cap;
    }

    Battle::UnitState unit{.HealthState = {.CurrentHealth = 30}, .ClassData = {.Id = Core::ClassId(9)}};
    Rules::WeaponPreset preset{.Weapon1 = {.Id = Core::WeaponId(10)}};
};

TEST_F(UnitParameterGroups, TheThreeGroupsComeInTheirOrderWithTheBattleOnesInAFixedOne) {
    Battle::UnitBattleParametersState state;
    state.MaxHealthParameter.Value = 100;
    Set(state.ArmorParameter, 10);
    Set(state.ArmorMultiplierParameter, 0.5f, 0.8f);
    Set(state.CriticalChanceParameter, 0.25f);
    const std::vector<UnitInfoParametersGroup> groups =
        UnitParametersInfoUtils::CollectParameters(unit, state, preset, Sources(battle.Get()));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].Label, "General");
    EXPECT_EQ(groups[1].Label, "Highlights");
    EXPECT_EQ(groups[2].Label, "In battle");

    ASSERT_EQ(groups[0].Parameters.Elements().size(), 2u);
    EXPECT_EQ(groups[0].Parameters.Elements()[0].ValueText, "Wardens");
    EXPECT_EQ(groups[0].Parameters.Elements()[1].ValueText, "Defender");

    // Gear score, damage per second, armour and speed; at 30 of 100 health the multiplier doubles, within its cap.
    ASSERT_EQ(groups[1].Parameters.Elements().size(), 4u);
    // Armour is shown with its multiplier already worked in. Health of 30 in 100 is 0.3, under the
    // threshold of 0.34, so 0.5 is doubled to 1.0. The current value takes that cut to the cap, 10
    // * 1.8 = 18, and the full value takes it uncut, 10 * 2 = 20.
    const UnitInfoParameter& armor = groups[1].Parameters.Elements()[2];
    EXPECT_EQ(armor.ParameterType, UnitParameterType::ARMOR);
    EXPECT_FLOAT_EQ(armor.Value, 10 * (1 + 0.8f));
    EXPECT_FLOAT_EQ(armor.FullValue, 10 * (1 + 2 * 0.5f));
    EXPECT_EQ(groups[1].Parameters.Elements()[3].ParameterType, UnitParameterType::MOVE_SPEED);

    // The row order is not that of the registry, where ATTACK_SPEED has id 2 and CRITICAL_CHANCE
    // id 15. Eight of the thirty types are left out, among them health, armour and movement speed.
    // Rows are kept for parameters the test did not set, and even for ASTRAL_DEBUFF_RESIST, for
    // which GetParameterByType finds no parameter.
    const std::vector<UnitParameterType> order{UnitParameterType::CRITICAL_CHANCE,
                                               UnitParameterType::CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER,
                                               UnitParameterType::CRITICAL_CHANCE_REDUCTION,
                                               UnitParameterType::ATTACK_EXPLOSION_CHANCE,
                                               UnitParameterType::MELEE_DAMAGE_MULTIPLIER,
                                               UnitParameterType::RANGE_DAMAGE_MULTIPLIER,
                                               UnitParameterType::ENERGY_DAMAGE_MULTIPLIER,
                                               UnitParameterType::SKILL_POWER_MULTIPLIER,
                                               UnitParameterType::ATTACK_SPEED,
                                               UnitParameterType::EVASION,
                                               UnitParameterType::ARMOR_MULTIPLIER,
                                               UnitParameterType::INCOMING_HEAL_MULTIPLIER,
                                               UnitParameterType::DAMAGE_RESIST,
                                               UnitParameterType::FRONT_RESIST,
                                               UnitParameterType::DEBUFF_RESIST,
                                               UnitParameterType::COOLDOWN_MULTIPLIER,
                                               UnitParameterType::BUFF_TIME_MULTIPLIER,
                                               UnitParameterType::DAMAGE_FROM_MISSING_HEALTH_MULTIPLIER,
                                               UnitParameterType::FIXED_LIFEGAIN,
                                               UnitParameterType::ENERGY_SHIELD_POWER,
                                               UnitParameterType::ASTRAL_DEBUFF_RESIST,
                                               UnitParameterType::ATTACK_DAMAGE_MULTIPLIER};
    std::vector<UnitParameterType> shown;
    for (const UnitInfoParameter& parameter : groups[2].Parameters.Elements()) {
        shown.push_back(parameter.ParameterType);
    }
    EXPECT_EQ(shown, order);
    EXPECT_EQ(groups[2].Parameters.Elements()[0].ValueText, "0.25");
    // Index 10 is ARMOR_MULTIPLIER in the order above. Its 0.5 is doubled by the low health and
    // then capped, so the row agrees with the armour worked out earlier.
    EXPECT_FLOAT_EQ(groups[2].Parameters.Elements()[10].Value, 0.8f) << "the armour multiplier as the health makes it";
}

TEST_F(UnitParameterGroups, FourTypesAreNotCarriedAndTheBattleConfigurationMustBeGiven) {
    const Battle::UnitBattleParametersState state;
    // A null result is how a type without a parameter in the state is told, so a caller must check
    // for it before reading a value.
    for (const UnitParameterType type :
         {UnitParameterType::VISIBILITY_MULTIPLIER, UnitParameterType::HEARING_MULTIPLIER,
          UnitParameterType::ROTATION_SPEED, UnitParameterType::ASTRAL_DEBUFF_RESIST}) {
        EXPECT_EQ(UnitParametersInfoUtils::GetParameterByType(type, state), nullptr) << EnumToString(type);
    }
    // The address is compared, not the value: the result points into the state that was passed in
    // and is valid only as long as that state.
    EXPECT_EQ(UnitParametersInfoUtils::GetParameterByType(UnitParameterType::FIXED_LIFEGAIN, state),
              &state.FixedLifegainOnHitParameter);
    // Every other source is given, so the exception can be put down to the null configuration.
    EXPECT_ANY_THROW(UnitParametersInfoUtils::CollectParameters(unit, state, preset, Sources(nullptr)));
}

} // namespace
} // namespace Orvane::Client::UnitParameters
