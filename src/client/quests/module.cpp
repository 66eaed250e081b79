/*
 * Hands the quest classes to the module in a single function, in five Add calls grouped by role.
 * The classes find each other through their declared fields, not through code here. Several of
 * their headers only forward declare the types of those fields, as quest_map_focus.h does with
 * GlobalMapProvider, so the include list also brings in the headers that define such types, at the
 * point where Add is instantiated with the classes. An include that no line below seems to use may
 * be there for that.
 */
#include "client/quests/module.h"

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/loot_container_steps.h"
#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/location_state/location_progress.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/npc/npc_spawning.h"
#include "client/quests/auto_tracking_controller.h"
#include "client/quests/collected_quest_item_notification_controller.h"
#include "client/quests/quest_in_world_icons.h"
#include "client/quests/quest_map_focus.h"
#include "client/quests/quest_marker_provider.h"
#include "client/quests/quest_minimap_icons.h"
#include "client/quests/quest_package_activator.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_tracking_controller.h"
#include "client/quests/quest_tracking_preview.h"
#include "client/quests/quest_tracking_screens.h"
#include "client/quests/tutorial_quest_sequence_controller.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/flow/flow_events.h"
#include "model/global_map/global_map_markers.h"
#include "model/global_map/selection_state.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/quests/quest_objects.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/text.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/units/unit_config_registry.h"
#include "services/quests/quest_service.h"
#include "ui/images/content_image.h"
#include "ui/togglers/togglers.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Quests {

void RegisterQuestTypes(Module& module) {
    // QuestTargetValidationProvider is what the marker provider and both icon controllers, added
    // further down, ask for the tracked quest's data and its valid targets.
    module.Add<QuestPackageActivator, QuestTrackingController, AutoTrackingController, QuestTargetValidationProvider,
               TutorialQuestSequenceController, ShowCollectedQuestItemNotificationController>();
    // One class for each kind of target. The icon controllers and the marker provider handle
    // targets through Model::IQuestTarget and name none of these classes, so a further kind is
    // added to this list without a change to them.
    module.Add<KillUnitQuestTarget, InteractQuestObjectQuestTarget, KillUnitPackQuestTarget, MineQuestTarget,
               CollectItemQuestTarget, OpenContainerQuestTarget, InteractUnitContainerQuestTarget,
               InteractFinalLocationChestQuestTarget, ZoneQuestTarget, InteractNpcQuestTarget, ShowDialogQuestTarget,
               SpendItemsQuestTarget, TerminalQuestTarget, RepairEquipmentQuestTarget, UpgradeEquipmentQuestTarget,
               CraftFromEquipmentQuestTarget>();
    module.Add<QuestTargetController, QuestTargetCompass>();
    // The preview, its two decorations and the three tracking roots are separate component types,
    // so each is named by itself.
    module.Add<QuestTrackingPreviewUIComponent, ReadyCollectRewardsQuestTrackingPreviewDecorationUIComponent,
               SpendItemsQuestTrackingPreviewDecorationUIComponent, ManualQuestTrackingRootUIComponent,
               TutorialQuestTrackingRootUIComponent, DiaryQuestTrackingRootUIComponent>();
    // InWorldQuestIconProvider is listed beside the class derived from it because both are used as
    // they are: the base answers for its own group, the derived one for the group set in its
    // npcGroup field. QuestInWorldIconsController sees both through
    // Model::IInWorldQuestIconProvider and maps them by that group.
    module.Add<QuestMiniMapIconsController, InWorldQuestIconProvider, NpcInWorldQuestIconProvider,
               QuestInWorldIconsController, QuestMarkerProvider, QuestTrackingGlobalMapFocusCameraController>();
}

} // namespace Orvane::Client::Quests
