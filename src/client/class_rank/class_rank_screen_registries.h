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
class IClassRankExperienceService;
struct ItemModifierStatRegistry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct StatRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::UnitParameters {
class UnitParametersProvider;
}

namespace Orvane::Client::ClassRank {

// What the widgets of a class's rank read, gathered once and handed down as one: the class and its looks, the stats
// that its parameters count, and the texts.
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
    Need<UnitParameters::UnitParametersProvider> UnitParameters;
    Need<Rules::IClassRankExperienceService> Experience;
    Need<Configuration::ILocalizationProvider> Texts;

    ORVANE_FIELDS(Classes, ClassVisuals, LeaderboardVisuals, RankVisuals, SkillVisuals, FractionVisuals, Stats,
                  ItemStats, ItemStatEnchants, ItemModifierStats, UnitParameters, Experience, Texts)
};

} // namespace Orvane::Client::ClassRank

ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassRank::ClassRankScreenRegistries)
