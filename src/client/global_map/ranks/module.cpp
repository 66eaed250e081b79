/*
 * Adds the types behind node ranks to a module, so that the container knows them: the analytics
 * controller, the roots of the upgrade screen and of the rank change notifications, the rank
 * selector and the widgets that show rank bonuses. It runs no rank logic itself; the function only
 * passes type lists to Module::Add.
 */
#include "client/global_map/ranks/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/global_map/ranks/node_rank_analytics.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_selection.h"
#include "client/global_map/ranks/rank_upgrade_description.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/global_map/rank_change_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

// The types are template arguments, so each must be declared by a header included above. A new
// controller or widget of this folder needs both its include and its place in one of these lists.
void RegisterGlobalMapRankTypes(Module& module) {
    module.Add<GlobalMapNodeRankAnalyticsController, GlobalMapLocationRankUpgradeRootUIComponent,
               GlobalMapLocationRankDowngradeNotificationRootUIComponent,
               GlobalMapLocationRankUpgradeNotificationRootUIComponent>();
    // The selector is made of three types, which are added together: the selection itself, the
    // container and the single element.
    module.Add<GlobalMapRankSelectionUIComponent, GlobalMapRanksSelectorContainerUIComponent,
               GlobalMapRankSelectorElementUIComponent>();
    // Single bonuses and their containers are separate types, for plain values as well as for
    // deltas, so each is listed by itself.
    module.Add<GlobalMapNodeRankBonusUIComponent, GlobalMapNodeRankBonusesContainerUIComponent,
               GlobalMapNodeRankBonusDeltaUIComponent, GlobalMapNodeRankBonusDeltaContainerUIComponent,
               GlobalMapNodeRankBonusTooltipUIComponent, GlobalMapNodeRankBonusCustomPreviewUIComponent,
               GlobalMapNodeNextRankBonusTooltipsContainerUIComponent, GlobalMapNodeCurrentRankParametersUIComponent,
               GlobalMapLocationInfoRankUpgradeDescriptionUIComponent>();
}

} // namespace Orvane::Client::GlobalMap
