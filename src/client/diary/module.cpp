/*
 * Hands the diary types to a module that the caller owns: first the controllers, then the UI
 * components, grouped into several calls to keep the lists readable. RegisterDiaryTypes names
 * types as template arguments and passes no instances, so it holds no state and leaves nothing
 * behind but what it adds to the module. The last line, outside the function, describes one more
 * type.
 */
#include "client/diary/module.h"

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/diary/client_diary_rewards_service.h"
#include "client/diary/diaries_controller.h"
#include "client/diary/diary_analytics_controller.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_offer_portraits.h"
#include "client/diary/diary_reward_windows.h"
#include "client/diary/diary_screen.h"
#include "client/diary/diary_stage_description.h"
#include "client/diary/diary_stage_elements.h"
#include "client/diary/diary_tabs.h"
#include "client/diary/diary_unlock_controller.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/locations/location_registry.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

void RegisterDiaryTypes(Module& module) {
    // DiaryUnlockController gets no arguments here; what it works with it declares itself as Need
    // fields: the store, the unlock registry, the diaries and tutorial states and the diaries
    // provider.
    module.Add<DiaryUnlockController, DiariesController, DiaryAnalyticsController, DiaryUnlockNotificationController>();
    // A new component has to be named in one of these lists as well as defined, since this
    // function adds nothing but the types it names.
    module.Add<DiaryRewardUIComponent, DiaryRewardsContainerUIComponent, DiariesHudButtonRootUIComponent,
               DiaryFractionProgressUIComponent, DiaryPremiumUIComponent, DiaryPremiumPortraitPreviewUIComponent,
               DiaryPremiumPortraitPreviewsContainerUIComponent,
               ShopOfferDetailsDiaryPremiumPortraitsPreviewUIComponent>();
    module.Add<DiaryTabUIComponent, DiaryTabsUIComponent, DiaryStageButtonUIComponent, DiaryStageDescriptionUIComponent,
               DiaryQuestChainUIComponent, DiaryQuestUIComponent, DiaryStageElementUIComponent,
               DiaryStageElementsDynamicScrollUIComponent, DiaryRootUIComponent>();
    module.Add<DiaryUnlockPreviewUIComponent, DiaryUnlockNotificationRootUIComponent,
               DiaryStageCompletedNotificationRootUIComponent, DiaryQuestChainCompletedNotificationRootUIComponent,
               DiaryPremiumActivatedElementUIComponent, DiaryPremiumActivatedElementsContainerUIComponent,
               DiaryPremiumActivatedPopupRootUIComponent>();
    module.Add<DiaryRewardNotificationStageRewardsContainerUIComponent, DiaryRewardNotificationStageUIComponent,
               DiaryRewardNotificationStageContainerUIComponent, DiaryRewardNotificationRootUIComponent,
               DiaryReputationLevelUIComponent, DiaryReputationLevelsContainerUIComponent,
               DiaryReputationLevelsDetailsUIComponent, DiaryReputationLevelsNotificationRootUIComponent>();
}

} // namespace Orvane::Client::Diary

// Stands at global scope, after the namespace is closed, so the type is written with its full
// name.
ORVANE_DESCRIBE_HERE(Orvane::Client::Diary::DiaryContext)
