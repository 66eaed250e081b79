/*
 * Bundles the registries and services behind the class rank widgets into one injected object, so
 * that a widget can take a single dependency instead of naming each. It holds no logic: the
 * members are public and are read directly. Most types are only declared here, which keeps their
 * headers out of the files that include this one.
 */
#pragma once

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Battle {
struct SkillVisualRegistry;
}

namespace Orvane::Rules {
struct ClassUpgradeExperienceModifiersPresetRegistry;
struct ClassUpgradeExperienceRegistry;
struct ExperienceModifierRegistry;
struct ExperienceModifierVisualRegistry;
class IClassRankExperienceService;
class IItemComparer;
struct ItemModifierStatRegistry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct StatRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::UnitParameters {
class UnitParametersProvider;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
}

namespace Orvane::Client::ClassRank {

// What the widgets of a class's rank read, gathered once and handed down as one: the class and its looks, the stats
// that its parameters count, what items are worth to it and how they are shown, and the texts.
class ClassRankScreenRegistries final : public Data {
public:
    Need<Rules::ClassConfigRegistry> Classes;
    Need<Battle::ClassVisualRegistry> ClassVisuals;
    Need<Battle::LeaderboardVisualRegistry> LeaderboardVisuals;
    Need<Rules::RankVisualRegistry> RankVisuals;
    Need<Battle::SkillVisualRegistry> SkillVisuals;
    Need<Battle::FractionVisualRegistry> FractionVisuals;
    Need<Rules::StatRegistry> Stats;
    Need<Rules::ItemStatsRegistry> ItemStats;
    Need<Rules::ItemStatEnchantRegistry> ItemStatEnchants;
    Need<Rules::ItemModifierStatRegistry> ItemModifierStats;
    // The member has the same name as the namespace in its type. That is allowed because the
    // lookup of a name before :: considers only namespaces, types and templates, so the member
    // does not hide the namespace.
    Need<UnitParameters::UnitParametersProvider> UnitParameters;
    // The same interface that UseClassTokenController asks for the experience one item gives at
    // the class's current rank.
    Need<Rules::IClassRankExperienceService> Experience;
    Need<Configuration::ILocalizationProvider> Texts;
    Need<Configuration::ItemRegistry> Items;
    Need<Rules::ItemVisualRegistry> ItemVisuals;
    Need<Rules::IItemComparer> ItemComparer;
    // Named for its use here rather than after its type, as are the two modifier registries below
    // it.
    Need<Rules::ClassUpgradeExperienceRegistry> Donations;
    Need<Rules::ClassUpgradeExperienceModifiersPresetRegistry> ModifierPresets;
    Need<Rules::ExperienceModifierRegistry> Modifiers;
    Need<Rules::ExperienceModifierVisualRegistry> ModifierVisuals;
    Need<ItemWidgets::ItemPreviewRegistries> Previews;

    // Repeats the members by name, so a Need that is added, renamed or removed above has to be
    // changed here too.
    ORVANE_FIELDS(Classes, ClassVisuals, LeaderboardVisuals, RankVisuals, SkillVisuals, FractionVisuals, Stats,
                  ItemStats, ItemStatEnchants, ItemModifierStats, UnitParameters, Experience, Texts, Items, ItemVisuals,
                  ItemComparer, Donations, ModifierPresets, Modifiers, ModifierVisuals, Previews)
};

} // namespace Orvane::Client::ClassRank

// Needs exactly one matching ORVANE_DESCRIBE_HERE, which stands in
// class_rank_screen_registries.cpp.
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassRank::ClassRankScreenRegistries)
