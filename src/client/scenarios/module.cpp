/*
 * Adds the scenario types to a module in four groups: triggers, the controllers and components
 * they work beside, actions, and conditions. The first three go in through Module::Add and the
 * conditions through AddConstructible. Some types need others of these lists, so the groups belong
 * together in one module.
 */
#include "client/scenarios/module.h"

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/objects/location_visuals.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/scenarios/activation_triggers.h"
#include "client/scenarios/dialogue_actions.h"
#include "client/scenarios/diary_triggers.h"
#include "client/scenarios/location_triggers.h"
#include "client/scenarios/player_in_game_message.h"
#include "client/scenarios/quest_item_notification.h"
#include "client/scenarios/quest_triggers.h"
#include "client/scenarios/scenario_actions.h"
#include "client/scenarios/scenario_conditions.h"
#include "client/scenarios/scenario_objects.h"
#include "client/scenarios/scenario_package_activator.h"
#include "client/scenarios/world_triggers.h"
#include "client/scenarios/zone_actions.h"
#include "core/container/constructor.h"
#include "model/npcs/dialogue_service_interface.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Scenarios {

// The kinds of triggers, conditions and actions are found here by the installers, by their contract and scope.
void RegisterScenarioTypes(Module& module) {
    // A new kind of trigger has to be named here as well as declared, or the installers do not
    // find it. NoneTrigger is listed too, although it has no scope.
    module.Add<NoneTrigger, LocationEnteredTrigger, GlobalMapEnteredTrigger, QuestAddedTrigger,
               QuestCompletedScenarioTrigger, QuestObjectInteractedTrigger, TrackingDiaryChangedTrigger,
               ZoneEnteredTrigger, TrackingDiaryStoppedTrigger, QuestActivatedTrigger, QuestDeactivatedTrigger>();
    // PlayerInGameMessageController is needed by ShowNpcMessageAction below, which passes its
    // lines to it.
    module.Add<ScenarioPackageActivator, ScenarioObjectGroup, ScenarioObjectController, ScenarioLightSwitchController,
               PlayerInGameMessageController, QuestItemCollectedNotificationRootUIComponent,
               QuestItemPreviewUIComponent>();
    module.Add<NoneScenarioAction, SpawnRoundZoneAction, DespawnZoneAction, ShowPlayerInGameMessageAction,
               ShowCollectedQuestItemAction, RegisterDialogueOptionAction, UnregisterDialogueOptionAction,
               RegisterDialogueMessagesAction, UnregisterDialogueMessagesAction, ShowDialogueAction, SpawnUnitAction,
               SpawnNpcAction, AddQuestAction, ScenarioChangeVisualAction, SpawnQuestObjectAction,
               ShowNpcMessageAction>();
    // Conditions take another path than the types above, so a new one belongs in this list and not
    // in an Add call.
    AddConstructible<NoneScenarioCondition, CurrentLocationCondition, TrackingDiaryCondition, HasActiveQuestCondition,
                     HasCompletedDiaryQuestCondition, GlobalMapOpenedCondition, HasDialogueOptionCondition>(module);
}

} // namespace Orvane::Client::Scenarios
