/*
 * Makes the character code known to the game in two steps. RegisterNpcTypes lists the component
 * classes with a module, and InstallNpcDialogues fills the dependency tree with the states,
 * services, answer providers and controllers of the dialogues. Some classes stand in both, so a
 * change to one list may call for the same change in the other.
 */
#include "client/npc/module.h"

#include "battle/locations/scene/location_groups.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/npc/dialogue_creation.h"
#include "client/npc/dialogue_option_execution.h"
#include "client/npc/dialogue_option_providers.h"
#include "client/npc/dialogue_orchestration.h"
#include "client/npc/npc_dialogue_analytics.h"
#include "client/npc/npc_interaction.h"
#include "client/npc/npc_plates.h"
#include "client/npc/npc_spawning.h"
#include "client/npc/npc_visuals.h"
#include "client/npc/plate_clearance.h"
#include "client/npc/speaker_face.h"
#include "core/container/dependency_tree.h"
#include "core/store/store_init_state_activator.h"
#include "model/npcs/npc_messages_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Npc {

void RegisterNpcTypes(Module& module) {
    module.Add<NpcGroup, NpcSpawner, SpawnNpcController, NpcController, NpcVFXController>();
    module.Add<NPCAvailableProvider, NpcInteractionStageProvider, NpcInteractionController>();
    module.Add<NpcMessageRootUIComponent, NpcInGameRootUIComponent, NpcUIFacingCamera, NpcPlateClearance,
               NpcsMessageResetController, SpeakerFace>();
    // These three are also registered in the tree below, as is NpcsMessageResetController.
    module.Add<NpcInteractionDialogueCreateService, ShowNpcDialogueController, NpcDialogueAnalyticsController>();
}

void InstallNpcDialogues(DependencyTree& tree) {
    // Sets up the states first; the orchestrator and the dialogue controllers below work on
    // NPCDialogueState.
    tree.Register<Core::StoreInitStateActivator<Model::NPCDialogueState>>();
    tree.Register<Core::StoreInitStateActivator<Model::NpcsMessageState>>();
    tree.Register<Core::StoreInitStateActivator<Model::SpawnedNpcsState>>();
    // The component for the default answer takes this class itself and not IDialogueService,
    // because CompleteDialogue is not an override of that interface.
    tree.Register<DialogueOrchestratorService>();
    tree.Register<NpcDialoguePresetMessagesProvider>();
    // Shops come before diaries. The order of these two lines is the one the header promises for
    // the answers on screen.
    tree.Register<NpcShopPresetDialogueOptionsProvider>();
    tree.Register<NpcDiaryDialogueOptionsProvider>();
    // All five go under one interface, and the execute service takes them as one list. A new kind
    // of answer needs its component added here, or choosing it does nothing. Each of the five
    // takes a different type, so their order does not change which one runs.
    tree.RegisterMultiple<IDialogueOptionExecuteComponent, ShowDefaultNpcDialogueOptionExecuteComponent,
                          ShowNpcShopDialogueOptionExecuteComponent, ShowDialogueDialogueOptionExecuteComponent,
                          SpendItemQuestDialogueOptionExecuteComponent, ShowDiaryDialogueOptionExecuteComponent>();
    tree.Register<DialogueOptionExecuteService>();
    tree.Register<NpcInteractionDialogueCreateService>();
    tree.Register<ShowNpcDialogueController>();
    tree.Register<NpcDialogueAnalyticsController>();
    tree.Register<NpcsMessageResetController>();
}

} // namespace Orvane::Client::Npc
