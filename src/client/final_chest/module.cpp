/*
 * Registers the final chest's controllers and UI components with the module it is given. The many
 * includes serve the registration more than the function's few lines: the root component's header
 * only names most of the types it holds, and their full definitions come in here. An include that
 * looks unused may therefore still be needed by a field of a registered type.
 */
#include "client/final_chest/module.h"

#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/network/battle_network_request_service.h"
#include "battle/client/network/network_utils.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/common/utilities.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/final_chest/final_container_open_analytics.h"
#include "client/final_chest/final_container_open_controller.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/final_chest/final_container_open_screen.h"
#include "client/final_chest/final_container_plate.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_state.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/player_location_state_utils.h"
#include "model/locations/astral_tide_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/final_container_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/scalars.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/final_container_utils.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_location_state.h"
#include "state/rewards/ads_state.h"
#include "state/time/player_time_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::FinalChest {

// Adds to the caller's module and keeps nothing itself. A new component or controller of this
// screen has to be added here too, as declaring it in a header does not register it.
void RegisterFinalChestTypes(Module& module) {
    module.Add<FinalContainerOpenController, FinalContainerOpenAnalyticsController>();
    // The nested components are listed beside the roots that hold them, since naming a root does
    // not name its children: the preview, its bonus container and its astral tide description each
    // have their own entry. The view for a single bonus line belongs to the GlobalMap namespace
    // and is not added here.
    module.Add<FinalContainerOpenRootUIComponent, FinalContainerOpenPreviewUIComponent,
               FinalContainerRankBonusesTooltipsContainerUIComponent, FinalContainerAstralTideDescriptionUIComponent,
               FinalContainerInGameRootUIComponent>();
}

} // namespace Orvane::Client::FinalChest
