/*
 * Names the types of the maze's client side to the module: controllers first, then the altar's
 * parts, then the components of the screens and notifications. Nothing is created or connected
 * here, as the function consists of calls to Module::Add with the types as template arguments. The
 * calls are split by the part of the maze they serve, which is also how the included headers are
 * divided.
 */
#include "client/maze/module.h"

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/vfx/vfx_effect.h"
#include "client/death/death_notification_types.h"
#include "client/match_flow/location_exit_service.h"
#include "client/maze/client_maze_reward_services.h"
#include "client/maze/maze_achievements.h"
#include "client/maze/maze_altar_controllers.h"
#include "client/maze/maze_analytics_controller.h"
#include "client/maze/maze_background_group.h"
#include "client/maze/maze_bonus_widgets.h"
#include "client/maze/maze_bonuses_screen.h"
#include "client/maze/maze_death_notification.h"
#include "client/maze/maze_entrance_controllers.h"
#include "client/maze/maze_entrance_screen.h"
#include "client/maze/maze_floor_controllers.h"
#include "client/maze/maze_floor_flow_controllers.h"
#include "client/maze/maze_floors_list.h"
#include "client/maze/maze_hud.h"
#include "client/maze/maze_leaderboard.h"
#include "client/maze/maze_result_notification.h"
#include "client/maze/maze_season_result.h"
#include "client/maze/maze_season_result_controller.h"
#include "client/maze/maze_select_ability_screen.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/respawn_events.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/global_map/global_map_markers.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_events.h"
#include "model/maze/maze_abilities_roll_service.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_result_notification_state.h"
#include "model/user/user_storage.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/render/renderer.h"
#include "relay/codecs/codec_registry.h"
#include "relay/network_client.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_floor_state.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/shop/config/offer_registries.h"
#include "services/ratings/rating_provider.h"
#include "services/rooms/room_services.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"

namespace Orvane::Client::Maze {

// A new controller or component of the maze's client goes into the list of its part, with its
// header among the includes above. Plain functions such as those of MazeUtils have no type to name
// and so do not appear.
void RegisterMazeClientTypes(Module& module) {
    // The online and the no-server controller are both added, without a condition; the choice
    // between them is not made here.
    module.Add<OnlineMazeEntranceController, NoServerMazeEntranceController>();
    // Here too the two battle network controllers, with and without a server, stand side by side.
    module.Add<MazeController, MazeFloorTransitionController, CleanMazeDataController, MazeBattleNetworkController,
               NoServerMazeBattleNetworkController, MazeBattleController>();
    // MazeSeasonResultController stands with the floor controllers because it acts when the floors
    // screen opens. It declares its store, states and services as Need fields, so nothing is
    // passed to it here.
    module.Add<NoServerMazeFloorController, MazeFloorCompletedController, SetMazeFloorsScreenActivator,
               MazeSeasonResultController, MazeAnalyticsController>();
    // One call may mix kinds of types: a group, an id provider and an interaction step are added
    // together with controllers.
    module.Add<MazeAltarGroup, MazeAltarIdProvider, MazeAltarInteractionStep, MazeInteractionCompassController,
               MazePartDoorGroup, MazePartDoorController, AltarSoundController, MazeAltarStagedVisualController,
               MazeAltarVfxStagedController>();
    // Roots and the smaller components they are built from are named one by one, down to the
    // single items of a list.
    module.Add<MazeBackgroundGroupRootUIComponent, MazeEntranceScreenRootUIComponent, MazeEnterButtonUIComponent,
               MazeFloorsUIComponent, MazeFloorItemUIComponent, MazeFloorItemDetailsUIComponent,
               MazeFloorItemRewardsContainerUIComponent, MazeLeaderboardUIComponent, MazeLeaderboardItemUIComponent,
               MazeLeaderboardVariantUIComponent, MazeLeaderboardWreathUIComponent>();
    module.Add<MazeBonusesProgressRootUIComponent, MazeBonusPreviewUIComponent, MazeBonusPreviewRarityChanceUIComponent,
               MazeProgressBonusBiomUnlockUIComponent, MazeBonusesContainerUIComponent,
               MazeBonusSelectedPreviewUIComponent, MazeProgressUIComponent>();
    module.Add<MazeRootUIComponent, MazeTimerUIComponent, MazeTimerGoalUIComponent, MazeSelectedAbilitiesUIComponent,
               MazeSelectedAbilitiesContainerUIComponent, MazeSelectedAbilityUIComponent>();
    // MazeSeasonResultController only makes the season result notification active; the components
    // that show it are added here, apart from the controller.
    module.Add<AchievementsContainerUIComponent, AchievementUIComponent, MazeSeasonResultNotificationRootUIComponent,
               MazeSeasonResultPlaceContainerUIComponent>();
    // The choice of an ability needs its root, container, cards and animator together. The card
    // type is named although the container already has it as a template argument. The developers'
    // preview is added with no condition around it, so it is registered wherever the rest of the
    // choice is.
    module.Add<MazeSelectAbilityRootUIComponent, MazeSelectAbilityContainerUIComponent, MazeSelectAbilityUIComponent,
               MazeSelectAbilityModifierContainerUIComponent, MazeAbilityModifierUIComponent,
               MazeAbilityModifierDeltasContainerUIComponent, MazeAbilityModifierDeltaUIComponent,
               MazeSelectAbilityAnimatorUIComponent, MazeAbilityAnimatorUIComponent,
               MazeAbilityAnimatorUIComponentPlayableTrack, MazeSelectAbilityAnimationPreviewRootUIComponent>();
    module.Add<MazeResultNotificationRootUIComponent, MazeResultDataAnimatorUIComponent, MazeResultTimerUIComponent,
               MazeResultExperienceUIComponent>();
    module.Add<DeadNotificationMazeRootUIComponent, DeadNotificationFirstStageMazeUIComponent>();
}

} // namespace Orvane::Client::Maze
