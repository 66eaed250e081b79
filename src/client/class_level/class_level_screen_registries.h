/*
 * Bundles the injected registries and providers that the class level screen reads into one Data
 * object, so that a widget takes a single reference instead of twenty-one. The parameter preview
 * receives it in its state as a Ref and reads single members from it when it counts a class's
 * parameters. Nothing is computed here: the class holds the members and names them to the field
 * macro.
 */
#pragma once

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
// Forward declarations are enough while these types appear only as arguments of Need; a source
// file that calls into a registry includes its full header.
struct ClassLevelExperienceRegistry;
struct ClassTalentConfigRegistry;
struct ItemCategoryVisualRegistry;
struct ItemModifierParameterMultipleRegistry;
struct ItemModifierParameterRegistry;
struct ItemModifierStatRegistry;
struct ItemParametersRegistry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct StatLevelUpRegistry;
struct StatRegistry;
struct StatVisualRegistry;
struct UnitParameterRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::UnitParameters {
class UnitParametersProvider;
}

namespace Orvane::Client::ClassLevel {

// What the class level screen and its widgets read, gathered once and handed down as one.
class ClassLevelScreenRegistries final : public Data {
public:
    Need<Rules::ClassConfigRegistry> Classes;
    Need<Battle::ClassVisualRegistry> ClassVisuals;
    Need<Rules::ClassLevelExperienceRegistry> LevelExperience;
    Need<Rules::ClassTalentConfigRegistry> Talents;
    Need<Rules::StatRegistry> Stats;
    Need<Rules::StatVisualRegistry> StatVisuals;
    Need<Rules::StatLevelUpRegistry> StatLevelUps;
    Need<Configuration::ItemRegistry> Items;
    Need<Rules::ItemVisualRegistry> ItemVisuals;
    Need<Rules::ItemCategoryVisualRegistry> ItemCategoryVisuals;
    Need<Rules::WeaponRegistry> Weapons;
    // The parameter preview groups this one with the next two as ItemStatRegistries to count what
    // items add to a stat.
    Need<Rules::ItemStatsRegistry> ItemStats;
    Need<Rules::ItemStatEnchantRegistry> ItemStatEnchants;
    Need<Rules::ItemModifierStatRegistry> ItemModifierStats;
    Need<Rules::ItemParametersRegistry> ItemParameters;
    Need<Rules::ItemModifierParameterRegistry> ItemModifierParameters;
    Need<Rules::ItemModifierParameterMultipleRegistry> ItemModifierParametersMultiple;
    Need<Rules::ItemModifierElementalRegistry> ItemModifierElementals;
    Need<Rules::UnitParameterRegistry> UnitParameterRegistry;
    Need<UnitParameters::UnitParametersProvider> UnitParameters;
    Need<Configuration::ILocalizationProvider> Texts;

    // Repeats every member above, so a new member belongs in both places.
    ORVANE_FIELDS(Classes, ClassVisuals, LevelExperience, Talents, Stats, StatVisuals, StatLevelUps, Items, ItemVisuals,
                  ItemCategoryVisuals, Weapons, ItemStats, ItemStatEnchants, ItemModifierStats, ItemParameters,
                  ItemModifierParameters, ItemModifierParametersMultiple, ItemModifierElementals, UnitParameterRegistry,
                  UnitParameters, Texts)
};

} // namespace Orvane::Client::ClassLevel

// Stands outside the namespace, so the class is named in full.
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassLevel::ClassLevelScreenRegistries)
