/*
 * Fills a module with the analytics controllers gathered from the headers below.
 * RegisterAnalyticsTypes is the single entry point: it adds the mine controller in one call and
 * the remaining types, AnalyticsActivator among them, in a second call that takes them as a pack.
 */
#include "client/analytics/module.h"

#include "client/analytics/analytics_activators.h"
#include "client/analytics/app_analytics_controllers.h"
#include "client/analytics/combat_analytics_controllers.h"
#include "client/analytics/economy_analytics_controllers.h"
#include "client/analytics/location_analytics_controllers.h"
#include "client/analytics/location_visit_analytics.h"
#include "client/analytics/mine_analytics_controller.h"
#include "client/analytics/performance_analytics.h"
#include "core/container/markers.h"
#include "core/store/store.h"
#include "model/user/user_storage.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Analytics {

// Registration depends wholly on these two lists. A new controller needs its header included
// above, since Add takes the type itself, and its name in a list.
void RegisterAnalyticsTypes(Module& module) {
    module.Add<MineAnalyticsController>();
    module.Add<PerformanceAnalyticsController, AnalyticsActivator, AdsAnalyticsController,
               ApplicationQuitAnalyticsController, EconomicTierAnalyticsController,
               LegendaryItemReceivedAnalyticsController, UIOpenedAnalyticsController, LocationLoadAnalyticsController,
               LocationProgressAnalyticsController, CatacombsAnalyticsController, PlayerPvpAnalyticsController,
               PvPAnalyticsController, UnitCombatAnalyticsController, LocationAnalyticsController,
               LocationTimeAnalyticsController>();
}

} // namespace Orvane::Client::Analytics
