/*
 * Registers the battle pass configs in a module under two packages, one for the rules and one for
 * what the client shows. In the same call it adds the components that unpack goods packs, which
 * read three of the registries registered here.
 */
#include "rules/battle_pass/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/battle_pass/battle_pass_visual_registries.h"
#include "rules/battle_pass/unpacking_components.h"

namespace Orvane::Rules {

void RegisterBattlePassRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battlepass");
    const char* const passes = BattlePassLevelsRegistry::CategoryName;
    const char* const packs = GoodsPackConfigRegistry::CategoryName;
    registries.Add<BattlePassScheduleRegistry>("battlePassSchedule", "BattlePassScheduleEntry");
    // Levels and quests share one category, so the entry name is what tells them apart; the three
    // unpacking configs share the goods pack category in the same way.
    registries.Add<BattlePassLevelsRegistry>(passes, "BattlePassLevelsEntry");
    registries.Add<BattlePassQuestsRegistry>(passes, "BattlePassQuestsEntry");
    registries.Add<UnpackingBattlePassExperienceConfigRegistry>(packs, "UnpackingBattlePassExperienceConfig");
    registries.Add<UnpackingBattlePassLevelConfigRegistry>(packs, "UnpackingBattlePassLevelConfig");
    registries.Add<UnpackingBattlePassPremiumConfigRegistry>(packs, "UnpackingBattlePassPremiumConfig");
    AddBattlePassUnpackingComponents(module);

    const Configuration::PackageRegistries visuals(module, "battlepass.client");
    // The visuals belong to another package but keep the category of the levels.
    visuals.Add<BattlePassVisualRegistry>(passes, "BattlePassVisualEntry");
    visuals.Add<BattlePassPremiumOfferRegistry>(passes, "BattlePassPremiumOfferEntry");
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::BattlePassScheduleRegistry::Entry)
