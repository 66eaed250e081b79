/*
 * Adds the component types of the location panel to a module. The work is one call that hands the
 * whole set over as template arguments, so nothing is created here and no state is kept. The list
 * covers the root and header, a hub variant with NPC levels, a battle variant with its warnings,
 * and the reward and container widgets.
 */
#include "client/global_map/location_panel/module.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/objects/location_visuals.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/global_map/location_panel/battle_warnings.h"
#include "client/global_map/location_panel/hidden_rewards.h"
#include "client/global_map/location_panel/location_gear_score.h"
#include "client/global_map/location_panel/location_info_description.h"
#include "client/global_map/location_panel/location_info_header.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_selection.h"
#include "client/global_map/ranks/rank_upgrade_description.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/npc_shops/repair_energy_bar.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/location_info_visual_registry.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/locations/location_entrance_price_registry.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "rules/ranks/rank_visual_registry.h"

namespace Orvane::Client::GlobalMap {

// Writes to nothing but the module passed in, which stays owned by the caller. The function is
// separate from RegisterGlobalMapTypes, which does not call it, so the set-up code has to call
// both to get the map and its panel.
void RegisterLocationPanelTypes(Module& module) {
    // The types travel as a template pack, so a misspelt or undeclared component stops the build
    // here instead of surfacing when the panel opens. A component that is written but left out of
    // this list is not registered by this function. Containers and the elements they hold are
    // listed separately: adding a container does not add its element type.
    module.Add<GlobalMapLocationInfoRootUIComponent, GlobalMapEnterButtonUIComponent,
               GlobalMapLocationInfoHeaderUIComponent, GlobalMapHubLocationInfoUIComponent,
               GlobalMapHubNpcLevelsContainerUIComponent, GlobalMapHubNpcLevelUIComponent,
               GlobalMapBattleLocationInfoUIComponent, GlobalMapBattleWarningsUIComponent,
               GlobalMapLocationInfoDescriptionUIComponent, GlobalMapLocationInfoPaidContainersContainerUIComponent,
               GlobalMapLocationInfoPaidContainerUIComponent, GlobalMapLocationInfoDropRewardsUIComponent,
               FinalChestPreviewUIComponent, HiddenActivityKeysRewardsContainerUIComponent,
               HiddenActivityKeysRewardUIComponent>();
}

} // namespace Orvane::Client::GlobalMap
