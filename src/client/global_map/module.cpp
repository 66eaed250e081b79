/*
 * Registers the types that make up the global map and sets up the shader of its node icons. The
 * calls are grouped by area: selection analytics, the root, node views, transitions, fog, camera,
 * unlocking and node analytics. The registered controllers don't call each other directly in the
 * code for the camera and analytics; they meet through shared data and events, so leaving one out
 * can silence others that wait for what it provides.
 */
#include "client/global_map/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/common/scene_helpers.h"
#include "client/content_delivery/download_button.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/location_selection_analytics.h"
#include "client/global_map/nodes/analytics.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/fog.h"
#include "client/global_map/nodes/node_icon_shader.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_clearance.h"
#include "client/global_map/nodes/nodes_root.h"
#include "client/global_map/nodes/transitions.h"
#include "client/global_map/nodes/unlock_controllers.h"
#include "client/goods_packs/location_preview_icon.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_button.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/content_delivery/download_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/render/line_renderer.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/locations/final_container_registries.h"
#include "services/global_map/node_data_provider.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/time/player_time_state.h"
#include "ui/images/rank_preview.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

// Fills the given module and keeps no reference to it. The location panel's types are not among
// these; they have their own registration function.
void RegisterGlobalMapTypes(Module& module) {
    module.Add<LocationSelectionAnalyticsController>();
    module.Add<GlobalMapRootUIComponent, GlobalMapSelectedLocationBackgroundController>();
    // The node view, its details, icon and button are separate types, so a new part of a node
    // needs its own entry here.
    module.Add<GlobalMapNodesRootUIComponent, GlobalMapNodeUIComponent, GlobalMapNodeDetailsUIComponent,
               GlobalMapNodeIconUIComponent, GlobalMapNodeButton, GlobalMapNodeAstralTideVFXAnimator,
               PreviewTypeToHeight>();
    module.Add<GlobalMapNodeTransitionsUIComponent, GlobalMapTransitionGenerationHelper>();
    module.Add<FogController>();
    module.Add<GlobalMapNodesClearance>();
    module.Add<NodeIconPlace>();
    // These three belong together. The first defines the GlobalMapCamera that the other two need.
    // The focus controller sends control events, the first writes them into the shared camera, and
    // the move controller reads the result to know whether dragging is allowed.
    module.Add<GlobalMapCameraController, GlobalMapMoveCameraController, GlobalMapFocusCameraController>();
    module.Add<UnlockLocationController, UnlockGlobalMapLocationController, GlobalMapIsActiveController,
               GlobalMapLocationVisitController>();
    // Unlike the selection analytics added at the top, this one reacts to exits from locations and
    // to solo unlocks.
    module.Add<GlobalMapAnalyticsController>();
    // Not a type registration: this call takes no module, yet it belongs to the same set-up.
    DefineNodeIconShader();
}

} // namespace Orvane::Client::GlobalMap
