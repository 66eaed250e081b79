#include "client/global_map/ranks/module.h"

#include "client/common/fraction_reputation.h"
#include "client/global_map/ranks/node_rank_analytics.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_selection.h"
#include "client/global_map/ranks/rank_upgrade_description.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapRankTypes(Module& module) {
    module.Add<GlobalMapNodeRankAnalyticsController, GlobalMapLocationRankUpgradeRootUIComponent,
               GlobalMapLocationRankDowngradeNotificationRootUIComponent,
               GlobalMapLocationRankUpgradeNotificationRootUIComponent>();
    module.Add<GlobalMapRankSelectionUIComponent, GlobalMapRanksSelectorContainerUIComponent,
               GlobalMapRankSelectorElementUIComponent>();
    module.Add<GlobalMapNodeRankBonusUIComponent, GlobalMapNodeRankBonusesContainerUIComponent,
               GlobalMapNodeRankBonusDeltaUIComponent, GlobalMapNodeRankBonusDeltaContainerUIComponent,
               GlobalMapNodeRankBonusTooltipUIComponent, GlobalMapNodeRankBonusCustomPreviewUIComponent,
               GlobalMapNodeNextRankBonusTooltipsContainerUIComponent, GlobalMapNodeCurrentRankParametersUIComponent,
               GlobalMapLocationInfoRankUpgradeDescriptionUIComponent>();
}

} // namespace Orvane::Client::GlobalMap
