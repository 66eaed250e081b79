// The registries of the battle screens take longer to make than the rest of their fixture, which compiles beside them.
#include "client/battle_hud/battle_screens_fixture.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/maze/maze_registry.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Client::HUD {

template <class... Registries>
void BattleScreens::DefineEmpty() {
    (group->Define(MakeRegistry<Registries>()), ...);
}

void BattleScreens::DefineRegistries() {
    group->Define(MakeRegistry<Configuration::ItemRegistry>(
        R"({"gold": {"Type": "Currency"}, "gems": {"Type": "Currency"}, "iron_sword": {"Type": "Weapon", "Tier": 1, "IsDurable": true,
            "MaxDurability": 100}, "hunting_bow": {"Type": "Weapon", "Tier": 1, "IsDurable": true, "MaxDurability": 100}, "belt": {"Type": "Belt"},
            "health_potion": {"Type": "Consumable", "StackSize": 5}})"));
    group->Define(MakeRegistry<Rules::ItemVisualRegistry>(R"({
        "gold": {"VisualParameters": {"Icon": "icons/items/gold"}},
        "gems": {"VisualParameters": {"Icon": "icons/items/gems"}},
        "iron_sword": {"VisualParameters": {"Icon": "icons/items/iron_sword"}},
        "hunting_bow": {"VisualParameters": {"Icon": "icons/items/hunting_bow"}},
        "belt": {"VisualParameters": {"Icon": "icons/items/belt"}},
        "health_potion": {"VisualParameters": {"Icon": "icons/items/health_potion"}}})"));
    group->Define(MakeRegistry<Rules::LocationRegistry>(
        R"({"1161706185": {"LocationType": "Tutorial", "LocationKind": "dungeon"},
            "1351835204": {"LocationType": "Home"}})"));
    group->Define(MakeSingletonRegistry<Rules::BattleConfigRegistry>(
        R"({"LowHPThreashold": 0.3, "DisplayIndicatorHPThreshold": 0.5})"));
    group->Define(MakeRegistry<Rules::ClassConfigRegistry>(WardenClass));
    group->Define(MakeRegistry<Rules::BeltRegistry>(R"({"belt": {"Capacity": 2}})"));
    group->Define(MakeRegistry<Rules::ArmorRegistry>());
    group->Define(MakeRegistry<Rules::BackpackRegistry>());
    group->Define(MakeRegistry<Battle::UnitVisualRegistry>(R"({"skeleton": {"ElementalWeakness": "fire"}})"));
    group->Define(MakeRegistry<Battle::ElementalVisualRegistry>(
        R"({"fire": {"IconReference": "icons/effects/burning", "IconColor": "#f0b84a"},
            "-2116887451": {"IconColor": "#aaa6b8"}})"));
    group->Define(MakeRegistry<Rules::ElementalRegistry>(R"({"-2116887451": {"ElementalType": "None"}})"));
    group->Define(MakeSingletonRegistry<Battle::TierVisualRegistry>(
        R"({"Colors": ["#aaa6b8", "#6cc24a", "#4aa8e8", "#a66cf0", "#f0b84a"]})"));
    group->Define(MakeSingletonRegistry<Minimap::MinimapRegistry>());
    group->Define(MakeRegistry<Rules::LocationMinimapRegistry>(R"({"1161706185": {
        "Minimap": "locations/sunken_keep_minimap", "LocationCenter": {"x": 0, "y": 0, "z": 0},
        "LocationSize": {"x": 60, "y": 0, "z": 60}}})"));
    icons = MakeRegistry<Minimap::MinimapIconsRegistry>(R"({
        "player": {"Icon": "icons/markers/player", "IconColor": "#f0b84a", "ShowAboveOthers": true},
        "enemy": {"Icon": "icons/markers/enemy", "IconColor": "#e2483e", "Scale": 0.7},
        "chest": {"Icon": "icons/markers/chest", "Scale": 0.8}})");
    group->Define(icons);
    group->Define(MakeRegistry<Minimap::MinimapOffMapIconsRegistry>());
    const auto nodes = MakeRegistry<Rules::GlobalMapNodeRegistry>(
        R"({"sunken_keep": {"LocationByRank": {"DefaultValue": 1161706185}, "StartTier": 2},
            "lantern_camp": {"LocationByRank": {"DefaultValue": 1351835204}}})");
    group->Define(MakeRegistry<Rules::GlobalMapNodeVisualRegistry>());
    group->Define(nodes);
    group->Define(MakeRef<Rules::GlobalMapProvider>(nodes, MakeSingletonRegistry<Rules::MazeRegistry>(),
                                                    MakeRegistry<Rules::MazeBiomLocationsRegistry>()));
    group->Define(MakeRegistry<Rules::LocationVisualRegistry>(R"({"1161706185": {"NameId": "location.keep"}})"));
    group->Define(MakeRegistry<Battle::LocationKindVisualRegistry>(R"({"dungeon": {"NameId": "kind.dungeon"}})"));
    group->Define(MakeRegistry<Rules::DiaryRegistry>());
    group->Define(MakeRegistry<Rules::QuestRegistry>());
    group->Define(MakeRef<Testing::OpenReputation>(2));
    group->Define(
        MakeRegistry<Rules::SkillRegistry>(R"({"whirlwind": {}, "charge": {"IsAimable": true}, "bulwark": {}})"));
    group->Define(MakeRegistry<Battle::SkillVisualRegistry>(R"({
        "whirlwind": {"IconPath": "icons/skills/whirlwind"}, "charge": {"IconPath": "icons/skills/charge"},
        "bulwark": {"IconPath": "icons/skills/bulwark"}})"));
    group->Define(MakeRegistry<Battle::FractionVisualRegistry>(
        R"({"wardens": {"Color": "#e2483e", "SkillBorderColor": "#f0b84a"}})"));
    DefineEmpty<Rules::ItemStatEnchantRegistry, Rules::ItemStatsRegistry, Rules::StatVisualRegistry,
                Rules::ItemModifierStatRegistry, Rules::ItemModifierElementalRegistry,
                Rules::ItemModifierParameterRegistry, Battle::ItemModifierVisualRegistry, Rules::WeaponRegistry,
                Battle::UIGeneralRegistry, Rules::MulticlassVisualRegistry, Battle::LeaderboardVisualRegistry,
                Rules::ItemCategoryVisualRegistry, Battle::InteractionVisualConfigRegistry,
                Configuration::RarityRegistry, Rules::RarityVisualRegistry, Rules::LocationKindRegistry,
                Rules::LocationQuestVisualRegistry, Battle::LocationModifierVisualRegistry>();
    group->Define(MakeRegistry<Battle::EffectVisualConfigRegistry>(
        R"({"burning": {"Icon": "icons/effects/burning", "Color": "#f0654e", "ShowOnUI": true},
            "shielded": {"Icon": "icons/effects/shielded", "Color": "#6aa8f0", "ShowOnUI": true}})"));
    group->Define(MakeRegistry<Battle::RoleVisualRegistry>(R"({"defender": {}})"));
    group->Define(MakeRegistry<Rules::RankVisualRegistry>(R"({"1": {"Class": ["icons/glyphs/star"]}})"));
    group->Define(MakeSingletonRegistry<Rules::StatLevelUpRegistry>(
        R"({"CostIncreaseParameters": {"DefaultValue": {"IncreaseFrequency": 10, "IncreaseDelta": 1,
            "DefaultDelta": 1}}, "StatPointsFromClassLevel": [0, 3, 3, 3]})"));
    group->Define(
        MakeRegistry<Battle::ClassVisualRegistry>(R"({"warden": {"IconReference": "icons/classes/warden"}})"));
    DefineEmpty<Rules::ClassUpgradeExperienceRegistry, Rules::StatRegistry, Rules::ExperienceModifierRegistry,
                Rules::NotifierSectionsRegistry>();
    group->Define(MakeSingletonRegistry<Rules::ClassUpgradeExperienceModifiersPresetRegistry>());
    group->Define(MakeRegistry<Rules::ClassLevelExperienceRegistry>(R"({"warden": {"LevelExperience": [100, 200]}})"));
    Build<Rules::RarityProvider>();
}

} // namespace Orvane::Client::HUD
