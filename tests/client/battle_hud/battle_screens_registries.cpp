// Made apart from the rest of the fixture, which compiles beside them: describing the many registries takes as long
// as the screens' widgets take to read, and this file reads none of them.
#include "client/battle_hud/battle_screens_registries.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/objects/location_visuals.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/minimap/minimap_icon_config.h"
#include "configuration/core/core_registries.h"
#include "configuration/core/item_registry.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/notifier_sections_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "support/configuration/registries.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Client::HUD {
namespace {

using Testing::MakeRegistry;
using Testing::MakeSingletonRegistry;

// The warden of the sample game: two skills from the start and a third at rank 2; the second weapon's slot is open
// from the start.
constexpr const char* WardenClass = R"({"warden": {"LevelConfig": "warden",
    "UnitParameters": {"Role": "defender", "Fraction": "wardens"}, "StartSkills": ["whirlwind", "charge"],
    "StartPresetSlots": ["Head", "Boots", "Pants", "Body", "Weapon", "Weapon2", "Backpack", "Belt", "Pocket1",
                         "Pocket2"],
    "ClassRanksParameters": [{"Rank": 1}, {"Rank": 2, "UnlockSkill": ["bulwark"]}]}})";

// Makes each listed registry without any JSON and defines it in the group. The fold over the comma
// operator runs the definitions one after another in the order of the template arguments, so one
// call can stand for a long row of Define lines.
template <class... Registries>
void DefineEmpty(StaticGroup& group) {
    (group.Define(MakeRegistry<Registries>()), ...);
}

} // namespace

// All registries go into the test's own group, and a test that needs other entries undefines a
// registry before it defines its own, as the tests of the tracked quest do ahead of ShowScreens.
// The ids in the JSON tie the registries together: an item, a skill or a location has to be
// spelled the same wherever it appears.
void DefineBattleScreensRegistries(Testing::ContainerTest& test) {
    const Handle<StaticGroup>& group = test.group;
    // The sword, the bow, the belt and the potion are what the warden carries; gold and gems are
    // currencies, and the test of the gems in a home adds 25 to the latter.
    group->Define(MakeRegistry<Configuration::ItemRegistry>(
        R"({"gold": {"Type": "Currency"}, "gems": {"Type": "Currency"}, "iron_sword": {"Type": "Weapon", "Tier": 1, "IsDurable": true,
            "MaxDurability": 100}, "hunting_bow": {"Type": "Weapon", "Tier": 1, "IsDurable": true, "MaxDurability": 100}, "belt": {"Type": "Belt"},
            "health_potion": {"Type": "Consumable", "StackSize": 5}})"));
    // Has one icon for each of the six items above, under the same ids, so an item added there
    // needs its line here too.
    group->Define(MakeRegistry<Rules::ItemVisualRegistry>(R"({
        "gold": {"VisualParameters": {"Icon": "icons/items/gold"}},
        "gems": {"VisualParameters": {"Icon": "icons/items/gems"}},
        "iron_sword": {"VisualParameters": {"Icon": "icons/items/iron_sword"}},
        "hunting_bow": {"VisualParameters": {"Icon": "icons/items/hunting_bow"}},
        "belt": {"VisualParameters": {"Icon": "icons/items/belt"}},
        "health_potion": {"VisualParameters": {"Icon": "icons/items/health_potion"}}})"));
    // These two numeric ids come back as the targets of the map nodes below, and the first also as
    // the key of the minimap and of the location's name. The kind "dungeon" leads to the kind's
    // visual entry.
    group->Define(MakeRegistry<Rules::LocationRegistry>(
        R"({"1161706185": {"LocationType": "Tutorial", "LocationKind": "dungeon"},
            "1351835204": {"LocationType": "Home"}})"));
    // A singleton registry is given its one object directly, where the others are given a map from
    // id to entry. The thresholds are shares of the maximum health: the low health test uses 200
    // of 1000, which is 0.2 and under both, then 900 of 1000, which is 0.9 and over both.
    group->Define(MakeSingletonRegistry<Rules::BattleConfigRegistry>(
        R"({"LowHPThreashold": 0.3, "DisplayIndicatorHPThreshold": 0.5})"));
    group->Define(MakeRegistry<Rules::ClassConfigRegistry>(WardenClass));
    // The capacity gives the belt the two slots that the warden's kit counts on.
    group->Define(MakeRegistry<Rules::BeltRegistry>(R"({"belt": {"Capacity": 2}})"));
    group->Define(MakeRegistry<Rules::ArmorRegistry>());
    group->Define(MakeRegistry<Rules::BackpackRegistry>());
    // The weakness "fire" is a key of the elemental visuals that follow. The golem of the elite
    // test has no entry here.
    group->Define(MakeRegistry<Battle::UnitVisualRegistry>(R"({"skeleton": {"ElementalWeakness": "fire"}})"));
    group->Define(MakeRegistry<Battle::ElementalVisualRegistry>(
        R"({"fire": {"IconReference": "icons/effects/burning", "IconColor": "#f0b84a"},
            "-2116887451": {"IconColor": "#aaa6b8"}})"));
    // Shares its id with the second elemental visual, which has a colour but no icon: the element
    // of type None.
    group->Define(MakeRegistry<Rules::ElementalRegistry>(R"({"-2116887451": {"ElementalType": "None"}})"));
    group->Define(MakeSingletonRegistry<Battle::TierVisualRegistry>(
        R"({"Colors": ["#aaa6b8", "#6cc24a", "#4aa8e8", "#a66cf0", "#f0b84a"]})"));
    group->Define(MakeSingletonRegistry<Minimap::MinimapRegistry>());
    // Centred on the origin with 60 units along x and z, the map spans -30 to 30 on both; the
    // chest that a test puts at (3, 0, -2) lies well inside.
    group->Define(MakeRegistry<Rules::LocationMinimapRegistry>(R"({"1161706185": {
        "Minimap": "locations/sunken_keep_minimap", "LocationCenter": {"x": 0, "y": 0, "z": 0},
        "LocationSize": {"x": 60, "y": 0, "z": 60}}})"));
    group->Define(MakeRegistry<Minimap::MinimapIconsRegistry>(R"({
        "player": {"Icon": "icons/markers/player", "IconColor": "#f0b84a", "ShowAboveOthers": true},
        "enemy": {"Icon": "icons/markers/enemy", "IconColor": "#e2483e", "Scale": 0.7},
        "chest": {"Icon": "icons/markers/chest", "Scale": 0.8}})"));
    group->Define(MakeRegistry<Minimap::MinimapOffMapIconsRegistry>());
    // Kept in a variable because the group and the map provider must share the same nodes.
    // StartTier 2 is the "II" that the preview test looks for in "Sunken Keep II".
    const auto nodes = MakeRegistry<Rules::GlobalMapNodeRegistry>(
        R"({"sunken_keep": {"LocationByRank": {"DefaultValue": 1161706185}, "StartTier": 2},
            "lantern_camp": {"LocationByRank": {"DefaultValue": 1351835204}}})");
    group->Define(MakeRegistry<Rules::GlobalMapNodeVisualRegistry>());
    group->Define(nodes);
    // The two maze registries are made for the provider alone and are not defined in the group
    // here.
    group->Define(MakeRef<Rules::GlobalMapProvider>(nodes, MakeSingletonRegistry<Rules::MazeRegistry>(),
                                                    MakeRegistry<Rules::MazeBiomLocationsRegistry>()));
    group->Define(MakeRegistry<Rules::LocationVisualRegistry>(R"({"1161706185": {"NameId": "location.keep"}})"));
    group->Define(MakeRegistry<Battle::LocationKindVisualRegistry>(R"({"dungeon": {"NameId": "kind.dungeon"}})"));
    group->Define(MakeRegistry<Rules::DiaryRegistry>());
    // Starts without quests; the tests of the leave hint and of the interact button's glow replace
    // it with their own.
    group->Define(MakeRegistry<Rules::QuestRegistry>());
    group->Define(MakeRef<Testing::OpenReputation>(2));
    // Covers the two starting skills and the one unlocked at rank 2. Only "charge" is aimable.
    group->Define(
        MakeRegistry<Rules::SkillRegistry>(R"({"whirlwind": {}, "charge": {"IsAimable": true}, "bulwark": {}})"));
    group->Define(MakeRegistry<Battle::SkillVisualRegistry>(R"({
        "whirlwind": {"IconPath": "icons/skills/whirlwind"}, "charge": {"IconPath": "icons/skills/charge"},
        "bulwark": {"IconPath": "icons/skills/bulwark"}})"));
    // Keyed by the class's Fraction, "wardens".
    group->Define(MakeRegistry<Battle::FractionVisualRegistry>(
        R"({"wardens": {"Color": "#e2483e", "SkillBorderColor": "#f0b84a"}})"));
    DefineEmpty<Rules::ItemStatEnchantRegistry, Rules::ItemStatsRegistry, Rules::StatVisualRegistry,
                Rules::ItemModifierStatRegistry, Rules::ItemModifierElementalRegistry,
                Rules::ItemModifierParameterRegistry, Battle::ItemModifierVisualRegistry, Rules::WeaponRegistry,
                Battle::UIGeneralRegistry, Rules::MulticlassVisualRegistry, Battle::LeaderboardVisualRegistry,
                Rules::ItemCategoryVisualRegistry, Battle::InteractionVisualConfigRegistry,
                Configuration::RarityRegistry, Rules::RarityVisualRegistry, Rules::LocationKindRegistry,
                Rules::LocationQuestVisualRegistry, Battle::LocationModifierVisualRegistry>(*group);
    // The tests put both effects on the player and alternate them over the target's seven places,
    // then count seven icons, so both need ShowOnUI.
    group->Define(MakeRegistry<Battle::EffectVisualConfigRegistry>(
        R"({"burning": {"Icon": "icons/effects/burning", "Color": "#f0654e", "ShowOnUI": true},
            "shielded": {"Icon": "icons/effects/shielded", "Color": "#6aa8f0", "ShowOnUI": true}})"));
    // An entry with no fields still makes the class's role "defender" a known id, which an empty
    // registry would not.
    group->Define(MakeRegistry<Battle::RoleVisualRegistry>(R"({"defender": {}})"));
    group->Define(MakeRegistry<Rules::RankVisualRegistry>(R"({"1": {"Class": ["icons/glyphs/star"]}})"));
    group->Define(MakeSingletonRegistry<Rules::StatLevelUpRegistry>(
        R"({"CostIncreaseParameters": {"DefaultValue": {"IncreaseFrequency": 10, "IncreaseDelta": 1,
            "DefaultDelta": 1}}, "StatPointsFromClassLevel": [0, 3, 3, 3]})"));
    group->Define(
        MakeRegistry<Battle::ClassVisualRegistry>(R"({"warden": {"IconReference": "icons/classes/warden"}})"));
    DefineEmpty<Rules::ClassUpgradeExperienceRegistry, Rules::StatRegistry, Rules::ExperienceModifierRegistry,
                Rules::NotifierSectionsRegistry>(*group);
    // Defined on its own because DefineEmpty makes plain registries, not singletons.
    group->Define(MakeSingletonRegistry<Rules::ClassUpgradeExperienceModifiersPresetRegistry>());
    group->Define(MakeRegistry<Rules::ClassLevelExperienceRegistry>(R"({"warden": {"LevelExperience": [100, 200]}})"));
    // Stands after the rarity registries are defined, so that they are in the group by the time
    // the provider is built.
    test.Build<Rules::RarityProvider>();
}

} // namespace Orvane::Client::HUD
