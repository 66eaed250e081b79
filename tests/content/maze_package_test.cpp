#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/location_state/location_modifiers.h"
#include "client/maze/maze_abilities_roll_service.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "model/maze/maze_utils.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "rules/locations/location_modifier_parameters.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/maze/maze_visual_registries.h"
#include "support/built_content/built_content.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Maze {
namespace {

struct MazePackage : Testing::ContainerTest {
    MazePackage() { Testing::DefineBuiltContent(*group); }

    template <class T>
    const T& Registry() const {
        return *group->Cast<T>();
    }
};

// Every rarity that a roll can give has enough abilities to offer three, of two types or more, once the exclusive
// ones are gone; and no floor rolls more often than the set has places.
TEST_F(MazePackage, EveryRollCanOfferThreeAbilitiesAndAFloorRollsAtMostFiveTimes) {
    const auto& table = Registry<Rules::MazeAbilitiesRegistry>().GetSingleton();
    const auto& looks = Registry<Rules::MazeAbilityVisualRegistry>();
    const auto& abilities = Registry<Rules::MazeAbilityRegistry>();
    const auto& modifiers = Registry<Rules::MazeAbilityModifierVisualRegistry>();
    std::set<Core::RarityType> rollable;
    for (const auto& row : table.ArenaDependantRarityRolls) {
        for (const auto& rarity : row.AbilityRolls) {
            rollable.insert(rarity.Value);
        }
    }
    ASSERT_FALSE(rollable.empty());
    for (const auto& row : table.RarityToAbilities) {
        std::set<Rules::MazeAbilityType> types;
        int open = 0;
        for (const auto& ability : row.Abilities) {
            const Rules::MazeAbilityVisualEntry& look = looks.Get(ability.Value);
            EXPECT_EQ(look.Rarity, row.Rarity) << ability.Value.Value;
            for (const Core::MazeAbilityModifierId modifier : abilities.Get(ability.Value).Modifiers) {
                EXPECT_TRUE(modifiers.ContainsKey(modifier)) << modifier.Value;
            }
            if (!look.Exclusive) {
                ++open;
                types.insert(look.AbilityType);
            }
        }
        rollable.erase(row.Rarity);
        EXPECT_GE(open, Model::MazeUtils::AbilitiesRollCount);
        EXPECT_GE(types.size(), 2u);
    }
    EXPECT_TRUE(rollable.empty()) << "a rarity that is rolled has no abilities";
    // The arenas of a stage roll after each one, keyed by the index of the next; the floor's last arena does not.
    EXPECT_LE(CountOf(table.ArenaDependantRarityRolls) * 3 - 1, Model::MazeUtils::MaxAbilitiesCount);
    for (const Rules::MazeAbilityType type :
         {Rules::MazeAbilityType::Attack, Rules::MazeAbilityType::Defence, Rules::MazeAbilityType::Utility}) {
        EXPECT_NO_THROW(table.GetAbilityTypeIcon(type));
    }
}

// A card says what an ability adds in the units that the player's parameters are shown in: a flat armour of 15 is
// shown as 150 among the parameters, so the card says +150 and not +15 before the armour rises by 150.
TEST_F(MazePackage, EveryFlatBonusIsToldInTheUnitsItsParameterIsShownIn) {
    const UnitParameters::UnitParametersProvider parameters(Registry<Rules::UnitParameterRegistry>(),
                                                            Registry<Rules::UnitParameterVisualRegistry>());
    const auto& looks = Registry<Rules::MazeAbilityModifierVisualRegistry>();
    int told = 0;
    for (const auto& [id, entry] : Registry<Rules::MazeAbilityParameterRegistry>()) {
        ASSERT_FALSE(entry.Parameters.empty()) << id.Value;
        // The card's line tells the first row only.
        const Rules::MazeParameterModifier& row = entry.Parameters.front();
        const Rules::UnitParameterVisualEntry* shown = parameters.TryGetVisualByType(row.UnitParameterType);
        if (row.ParameterChangeType != Rules::UnitParameterChangeType::FLAT || !shown) {
            continue;
        }
        ++told;
        EXPECT_EQ(UnitParameters::UnitParametersInfoUtils::GetMaskedValue(row.Value, looks.Get(id).ValueFormat),
                  UnitParameters::UnitParametersInfoUtils::GetMaskedValue(row.Value, shown->NextValueFormat))
            << id.Value;
    }
    EXPECT_GE(told, 2);
}

// A card and the HUD tell one ability from another by its icon: no two abilities that can be rolled show the same.
TEST_F(MazePackage, EveryAbilityShowsAnIconOfItsOwn) {
    const auto& looks = Registry<Rules::MazeAbilityVisualRegistry>();
    std::map<std::string, Core::MazeAbilityId> cards;
    std::map<std::string, Core::MazeAbilityId> hud;
    for (const auto& row : Registry<Rules::MazeAbilitiesRegistry>().GetSingleton().RarityToAbilities) {
        for (const auto& ability : row.Abilities) {
            const Rules::MazeAbilityVisualEntry& look = looks.Get(ability.Value);
            const auto [card, isNewOnCards] = cards.emplace(look.IconReference.ToString(), ability.Value);
            EXPECT_TRUE(isNewOnCards) << ability.Value.Value << " shows the icon of " << card->second.Value;
            const auto [shown, isNewOnTheHud] = hud.emplace(look.HUDIconReference.ToString(), ability.Value);
            EXPECT_TRUE(isNewOnTheHud) << ability.Value.Value << " shows the HUD icon of " << shown->second.Value;
        }
    }
    EXPECT_GE(cards.size(), 8u);
}

// A modifier of the maze that acts in the battle stands on the battle's screen as an icon, and a tap on it tells what
// it does there: its name and what it does on the floor, here the third.
TEST_F(MazePackage, EveryModifierThatActsOnAFloorTellsWhatItDoesWhenItsIconIsTapped) {
    const auto& modifiers = Registry<Rules::LocationModifierRegistry>();
    const Ref<Configuration::LocalizationProvider> texts = Testing::BuiltEnglishTexts();
    int acting = 0;
    for (const Core::LocationModifierId id : Registry<Rules::MazeRegistry>().GetSingleton().LocationModifierIds) {
        if (!modifiers.Get(id).Parameters.As<Rules::ILocationModifierEffectParameters>()) {
            continue;
        }
        ++acting;
        const LocationState::LocationModifierInfo info = LocationState::LocationModifierUtils::GetLocationModifierInfo(
            id, 2, modifiers, Registry<Battle::LocationModifierVisualRegistry>(), *texts);
        EXPECT_TRUE(info.Icon.IsSet()) << id.Value;
        EXPECT_FALSE(info.LabelText.empty()) << id.Value;
        EXPECT_THAT(info.DescriptionText, testing::HasSubstr("-15%")) << id.Value;
    }
    EXPECT_GT(acting, 0);
}

TEST_F(MazePackage, RollsFromItAtEveryFloorAndPricesEveryFloor) {
    const auto service = MakeRef<MazeAbilitiesRollService>(group->Cast<Rules::MazeAbilitiesRegistry>(),
                                                           group->Cast<Rules::MazeAbilityVisualRegistry>());
    const auto& maze = Registry<Rules::MazeRegistry>().GetSingleton();
    std::vector<Core::MazeAbilityId> held;
    for (int floor = 0; floor < 12; ++floor) {
        service->Seed(0x9E3779B9U * static_cast<std::uint32_t>(floor + 1));
        Core::RarityType rarity{};
        ASSERT_TRUE(service->TryGetRarityByFloorIndex(1, floor, rarity));
        const Model::MazeAbilitiesRoll roll = service->GetAbilitiesByRarity(rarity, held);
        EXPECT_EQ((std::set{roll.First, roll.Second, roll.Third}).size(), 3u);
        held = {roll.First};
        EXPECT_GT(Model::MazeUtils::GetMazeFloorCost(maze, static_cast<std::uint16_t>(floor)).Count, 0u);
        EXPECT_GT(Registry<Rules::MazeFloorRewardsRegistry>().GetSingleton().GetByRank(floor).Experience, 0);
    }
}

} // namespace
} // namespace Orvane::Client::Maze
