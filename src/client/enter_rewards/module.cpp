/*
 * Adds the controllers and UI components of the enter rewards to the module that the caller passes
 * in.
 */
#include "client/enter_rewards/module.h"

#include "client/enter_rewards/enter_rewards_analytics.h"
#include "client/enter_rewards/enter_rewards_controller.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"

namespace Orvane::Client::EnterRewards {

// The controllers go in with one call and the UI components with another. The full screen and the
// notification are both listed, since each is a type of its own over the shared template, which is
// not registered itself.
void RegisterEnterRewardsTypes(Module& module) {
    module.Add<EnterRewardsController, EnterRewardsAnalyticsController>();
    module.Add<EnterRewardsScreenRootUIComponent, EnterRewardsNotificationRootUIComponent,
               EnterRewardsContainerUIComponent, EnterRewardUIComponent, EnterRewardsFooterUIComponent>();
}

} // namespace Orvane::Client::EnterRewards
