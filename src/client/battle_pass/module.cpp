/*
 * Hands the battle pass's controllers and UI components to a Module as template arguments. One
 * function makes all the calls: the controllers come first, then the components in groups for the
 * HUD, the frame with its tabs, the rewards, the quests, the preview and the premium offers. The
 * function keeps no state of its own; whatever the calls record goes into the module that the
 * caller passes.
 */
#include "client/battle_pass/module.h"

#include "client/battle_pass/battle_pass_analytics.h"
#include "client/battle_pass/battle_pass_controllers.h"
#include "client/battle_pass/battle_pass_frame.h"
#include "client/battle_pass/battle_pass_hud.h"
#include "client/battle_pass/battle_pass_notifiers.h"
#include "client/battle_pass/battle_pass_premium_screens.h"
#include "client/battle_pass/battle_pass_preview_screen.h"
#include "client/battle_pass/battle_pass_quests_screen.h"
#include "client/battle_pass/battle_pass_rewards_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::BattlePass {

void RegisterBattlePassTypes(Module& module) {
    // The one group that holds no UI components.
    module.Add<BattlePassUpdateController, BattlePassPreviewController, BattlePassNotifiersController,
               BattlePassAnalyticsController>();
    module.Add<BattlePassHudButtonRootUIComponent, BattlePassLevelChangePopupRootUIComponent>();
    module.Add<BattlePassGroupRootUIComponent, BattlePassGroupTabsUIComponent, BattlePassLevelProgressUIComponent>();
    module.Add<BattlePassRewardsRootUIComponent, BattlePassLevelRewardsDynamicScrollUIComponent,
               BattlePassLevelRewardsUIComponent, BattlePassRewardsContainerUIComponent, BattlePassRewardUIComponent>();
    module.Add<BattlePassQuestsRootUIComponent, BattlePassQuestsContainerUIComponent, BattlePassQuestUIComponent>();
    module.Add<BattlePassPreviewRootUIComponent, BattlePassPreviewRewardsContainerUIComponent>();
    // This group names three root components, where each other UI group has at most two.
    module.Add<BattlePassPremiumRewardsNotificationRootUIComponent, BattlePassPremiumRewardsPreviewContainerUIComponent,
               BattlePassPremiumOfferAllRewardsRootUIComponent, BattlePassPremiumOfferDecorationsRootUIComponent,
               BattlePassPremiumOfferIllustrationsUIComponent, BattlePassPremiumOfferCustomizationButtonUIComponent>();
}

} // namespace Orvane::Client::BattlePass
