#include "client/global_map/module.h"

#include "client/common/scene_helpers.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/location_selection_analytics.h"
#include "client/global_map/nodes/analytics.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/fog.h"
#include "client/global_map/nodes/node_icon_shader.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_root.h"
#include "client/global_map/nodes/transitions.h"
#include "client/global_map/nodes/unlock_controllers.h"
#include "client/goods_packs/location_preview_icon.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/render/line_renderer.h"
#include "ui/images/rank_preview.h"

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapTypes(Module& module) {
    module.Add<LocationSelectionAnalyticsController>();
    module.Add<GlobalMapRootUIComponent, GlobalMapSelectedLocationBackgroundController>();
    module.Add<GlobalMapNodesRootUIComponent, GlobalMapNodeUIComponent, GlobalMapNodeDetailsUIComponent,
               GlobalMapNodeIconUIComponent, GlobalMapNodeButton, GlobalMapNodeAstralTideVFXAnimator,
               PreviewTypeToHeight>();
    module.Add<GlobalMapNodeTransitionsUIComponent, GlobalMapTransitionGenerationHelper>();
    module.Add<FogController>();
    module.Add<NodeIconPlace>();
    module.Add<GlobalMapCameraController, GlobalMapMoveCameraController, GlobalMapFocusCameraController>();
    module.Add<UnlockLocationController, UnlockGlobalMapLocationController, GlobalMapIsActiveController,
               GlobalMapLocationVisitController>();
    module.Add<GlobalMapAnalyticsController>();
    DefineNodeIconShader();
}

} // namespace Orvane::Client::GlobalMap
