/*
 * Registers the controllers of the situational tutorials with the module that the caller passes
 * in. It only lists types and keeps no state; when a tutorial starts is decided inside its
 * controller. Many of the includes serve types that controller headers may only declare ahead, as
 * level_upgrade_tutorial_controller.h does with NPCDialogueState and IPlayerItems.
 */
#include "client/tutorial/situational/module.h"

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/tutorial/situational/level_upgrade_tutorial_controller.h"
#include "client/tutorial/situational/place_tutorial_controllers.h"
#include "client/tutorial/situational/screen_tutorial_controllers.h"
#include "client/tutorial/situational/situational_tutorial_controller.h"
#include "client/tutorial/situational/station_tutorial_controllers.h"
#include "client/tutorial/situational/waiting_tutorial_controllers.h"
#include "configuration/core/item_registry.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_selection/class_change_state.h"
#include "model/flow/flow_events.h"
#include "model/global_map/node_rank_change.h"
#include "model/global_map/selection_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/global_map/node_data.h"
#include "rules/global_map/node_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "services/quests/quest_service.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

void RegisterSituationalTutorialTypes(Module& module) {
    module.Add<AltarDesiresTutorialController, InventoryTutorialController, NpcRepairTutorialController,
               RarityExtractionTutorialController, RerollModificatorTutorialController, UpgradeRarityTutorialController,
               ClassesTutorialController, ClassUpgradeTutorialController, ClassSkillChangeTutorialController>();
    // These three start in different ways. The first waits until its location has loaded and
    // opponents are counted, then for a short delay. The second starts at once when a raid
    // location is selected on the location screen. The third decides in its Init and opens a
    // dialogue.
    module.Add<LocationGoalTutorialController, LocationGroupModeTutorialController,
               NewCraftMechanicsTutorialController>();
    module.Add<DiaryTutorialController, DiarySelectTutorialController, StorageTutorialController>();
    // ItemLevelUpgradeTutorialController can run repeatedly, because its CanStartTutorial does not
    // ask whether the tutorial was seen, whereas NewCraftMechanicsTutorialController above stops
    // once it has been viewed.
    module.Add<ItemLevelUpgradeTutorialController, RepairedHomeChestTutorialController,
               EquipmentCraftTutorialController>();
}

} // namespace Orvane::Client::Tutorial
