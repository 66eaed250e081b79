#include "client/tooltips/module.h"

#include "client/tooltips/general_info_tooltip.h"
#include "client/tooltips/info_tooltip_frame.h"
#include "client/tooltips/information.h"
#include "client/tooltips/item_analytics.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_info_tooltip.h"
#include "client/tooltips/tooltip_kinds.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Tooltips {

void RegisterTooltipTypes(Module& module) {
    module.Add<InfoTooltipNotificationRootUIComponent, GeneralInfoTooltipNotificationRootUIComponent,
               GeneralInfoTooltipTargetUIComponent, InformationRootUIComponent, InformationLineContainerUIComponent,
               InformationLineUIComponent, ItemsAnalyticsController, ItemInfoTooltipNotificationRootUIComponent,
               ItemDetailedInfoUIComponent, ItemInfoTooltipAttributesUIComponent, ItemInfoTooltipAttributeUIComponent,
               ItemInfoTooltipParametersContainerUIComponent, ItemInfoTooltipParameterUIComponent,
               ItemModifiersInfoContainerUIComponent, ItemModifierInfoUIComponent,
               ItemUniqueModifiersInfoContainerUIComponent, ItemUniqueModifierInfoUIComponent, DamageTypeUIComponent,
               ItemInfoCleanEffectUIComponent, ItemInfoCleansEffectContainerUIComponent,
               ItemInfoElementalParametersUIComponent, ExperienceInfoTooltipNotificationRootUIComponent,
               BattlePassExperienceInfoTooltipNotificationRootUIComponent,
               ClassExperiencePremiumTooltipNotificationRootUIComponent,
               OpenDiaryInfoTooltipNotificationRootUIComponent, LocationRankBonusInfoTooltipNotificationRootUIComponent,
               LocationFinalContainerInfoTooltipNotificationRootUIComponent,
               HiddenRewardInfoTooltipNotificationRootUIComponent>();
}

} // namespace Orvane::Client::Tooltips
