/*
 * Registers the types of the death and respawn feature with the module: analytics, the
 * resurrection config, the controllers for life status, respawn and input, and the notification
 * UI. It only lists types; their work starts in their own handlers and Init methods. A new
 * component of this feature has to be added to one of the lists below.
 */
#include "client/death/module.h"

#include "battle/client/network/battle_network_request_service.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/death/death_item_loss.h"
#include "client/death/death_notification_types.h"
#include "client/death/death_notifications.h"
#include "client/death/life_cycle_analytics.h"
#include "client/death/life_status_controllers.h"
#include "client/death/player_input_controllers.h"
#include "client/death/respawn.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/registry/registration.h"
#include "core/container/markers.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/inventory/currency_state.h"
#include "state/rewards/ads_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::LifeCycle {

void RegisterDeathTypes(Module& module) {
    Analytics::AddLifeCycleAnalyticsTypes(module);
    // The registry that PlayerRespawnController reads for the paid resurrection effect, and the
    // death analytics for the resurrection offer. Both take it through GetSingleton, so it is
    // meant to hold a single entry.
    Configuration::PackageRegistries(module, "client.core")
        .Add<PlayerResurrectionConfigRegistry>("resurrection", "PlayerResurrection");
    // RespawnService is not among these, as it takes its dependencies and its target group through
    // its constructor. The Input types live in the sibling namespace Client::Input.
    module.Add<PlayerLifeStatusController, UnitKilledController, UnitKnockDownLocationController,
               PlayerRespawnController, Input::PlayerInputController, Input::PlayerInteractInputAuthoring>();
    module.Add<DeadNotificationStateRootUIComponent, DeadNotificationTutorialRootUIComponent,
               DeadNotificationFirstStageDefaultUIComponent, DeathNotificationSecondStageDefaultUIComponent,
               DeadNotificationDefaultRootUIComponent, DeathItemLossPreviewUIComponent,
               DeathItemLossPreviewsContainerUIComponent>();
}

} // namespace Orvane::Client::LifeCycle

// Stands outside the namespaces, so the entry type is named in full.
ORVANE_DESCRIBE_HERE(Orvane::Client::LifeCycle::PlayerResurrectionConfigRegistry::Entry)
