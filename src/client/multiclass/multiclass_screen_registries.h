/*
 * Bundles the rule, visual and quest registries and the text provider that the multiclass windows
 * look things up in. A window keeps the bundle as a Need and passes a Ref to it in a widget's
 * state, so a new lookup needs a member here and no change to each state struct.
 */
#pragma once

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Battle {
// Forward declarations keep this header light; a source that reads through one of these members
// has to include that registry's own header.
struct ClassTalentVisualRegistry;
struct SkillVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
struct ClassTalentConfigRegistry;
struct ItemCategoryVisualRegistry;
struct MulticlassRegistry;
struct MulticlassVisualRegistry;
struct QuestVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Multiclass {

// What the multiclass screens and their widgets read, gathered once and handed down as one.
class MulticlassScreenRegistries final : public Data {
public:
    Need<Rules::ClassConfigRegistry> Classes;
    Need<Battle::ClassVisualRegistry> ClassVisuals;
    Need<Rules::ClassMulticlassPairRegistry> Pairs;
    Need<Rules::MulticlassRegistry> Multiclasses;
    Need<Rules::MulticlassVisualRegistry> MulticlassVisuals;
    Need<Battle::FractionVisualRegistry> FractionVisuals;
    Need<Battle::RoleVisualRegistry> RoleVisuals;
    Need<Battle::SkillVisualRegistry> SkillVisuals;
    Need<Battle::ClassTalentVisualRegistry> TalentVisuals;
    Need<Rules::ClassTalentConfigRegistry> TalentConfigs;
    Need<Rules::ItemCategoryVisualRegistry> ItemCategoryVisuals;
    Need<Battle::LeaderboardVisualRegistry> LeaderboardVisuals;
    Need<Rules::RankVisualRegistry> RankVisuals;
    Need<Rules::QuestRegistry> Quests;
    Need<Rules::QuestVisualRegistry> QuestVisuals;
    Need<Configuration::ItemRegistry> Items;
    Need<Rules::ItemVisualRegistry> ItemVisuals;
    Need<Configuration::ILocalizationProvider> Texts;

    // Names all the Need members above in their order; a member that is added, renamed or removed
    // has to be changed here as well.
    ORVANE_FIELDS(Classes, ClassVisuals, Pairs, Multiclasses, MulticlassVisuals, FractionVisuals, RoleVisuals,
                  SkillVisuals, TalentVisuals, TalentConfigs, ItemCategoryVisuals, LeaderboardVisuals, RankVisuals,
                  Quests, QuestVisuals, Items, ItemVisuals, Texts)
};

} // namespace Orvane::Client::Multiclass

// Pairs with ORVANE_DESCRIBE_HERE in the source file, so the two have to name the same type.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Multiclass::MulticlassScreenRegistries)
