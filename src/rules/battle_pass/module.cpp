#include "rules/battle_pass/module.h"

#include "configuration/registry/registration.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/battle_pass/unpacking_components.h"

namespace Orvane::Rules {

void RegisterBattlePassRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "battlepass";
    const char* const passes = BattlePassLevelsRegistry::CategoryName;
    const char* const packs = GoodsPackConfigRegistry::CategoryName;
    AddRegistry<BattlePassScheduleRegistry>(module, package, "battlePassSchedule", "BattlePassScheduleEntry");
    AddRegistry<BattlePassLevelsRegistry>(module, package, passes, "BattlePassLevelsEntry");
    AddRegistry<BattlePassQuestsRegistry>(module, package, passes, "BattlePassQuestsEntry");
    AddRegistry<UnpackingBattlePassExperienceConfigRegistry>(module, package, packs,
                                                             "UnpackingBattlePassExperienceConfig");
    AddRegistry<UnpackingBattlePassLevelConfigRegistry>(module, package, packs, "UnpackingBattlePassLevelConfig");
    AddRegistry<UnpackingBattlePassPremiumConfigRegistry>(module, package, packs, "UnpackingBattlePassPremiumConfig");
    AddBattlePassUnpackingComponents(module);
}

} // namespace Orvane::Rules
