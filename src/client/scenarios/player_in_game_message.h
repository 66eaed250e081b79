#pragma once

#include <optional>

#include "battle/render/presentation/presentation_states.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/load_operations_state.h"
#include "model/scenarios/player_in_game_message_service.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/scene/routine.h"
#include "rules/client_core/tutorial_step_registry.h"

namespace Orvane::Client::Scenarios {

// Shows the line over the local player's unit when no screen is open and no notification but the diary's small ones
// is shown; until then the line waits. It waits too while the screens' queue has such a window to open or open, and
// until the location has loaded and queued the windows of the arrival (the day's reward, the season's preview), which
// open a moment after the scenarios of the arrival speak: said before them, the line would be covered as it shows. A
// tutorial tip that darkens the game and holds the player's taps covers it as a screen does, and the line waits for it
// too. The characters' lines of the scenarios wait alike, the last of each character, and are said as they are shown.
class PlayerInGameMessageController final : public ObjectComponent, public Model::IPlayerInGameMessageService {
public:
    void AddMessage(Core::UILocalizationId content) override;
    // A line of the character still waiting is dropped for this one.
    void AddNpcMessage(Core::NpcId npc, Core::UILocalizationId content);

private:
    void Init() override;
    void OnScreenStateChanged(const StateChanged<Model::ScreenState>&) { TryShow(); }
    void OnNotificationStateChanged(const StateChanged<Model::NotificationState>&) { TryShow(); }
    void OnQueueChanged(const StateChanged<Model::UIStateQueueState>&) { TryShow(); }
    void OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&) { TryShow(); }
    void OnAreasChanged(const StateChanged<Model::ActiveTutorialInteractionAreasState>&) { TryShow(); }
    void OnInteractionChanged(const StateChanged<Battle::InteractionTargetState>&) { TryShow(); }
    void OnAttackTargetChanged(const StateChanged<Battle::PlayerAttackTargetState>&) { TryShow(); }
    void OnLoadChanged(const StateChanged<Model::LoadOperationsState>&);
    // The windows of the arrival are queued as the load completes and in the frame after it.
    Routine SettleArrival();
    void TryShow();
    bool IsViewFree() const;
    bool IsTipCovering() const;

    Need<IStore> store;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Model::PlayerInGameState> playerInGameState;
    Optional<Model::UIStateQueueState> queueState;
    Optional<Model::LoadOperationsState> loadState;
    Optional<Model::ActiveTutorialStepsState> tutorialSteps;
    Optional<Model::ActiveTutorialInteractionAreasState> tutorialAreas;
    Optional<Rules::TutorialStepRegistry> tutorialStepRegistry;
    Optional<Battle::InteractionTargetState> interactionTarget;
    Optional<Battle::PlayerAttackTargetState> attackTarget;
    std::optional<Core::UILocalizationId> lastMessageId;
    OrderedMap<Core::NpcId, Core::UILocalizationId> npcMessageIds;
    bool hasArrived = false;
    Routine settling;

    ORVANE_FIELDS(store, screenState, notificationState, localizationProvider, timeProvider, playerInGameState,
                  queueState, loadState, tutorialSteps, tutorialAreas, tutorialStepRegistry, interactionTarget,
                  attackTarget)
    ORVANE_HANDLERS(OnScreenStateChanged, OnNotificationStateChanged, OnQueueChanged, OnLoadChanged, OnStepsChanged,
                    OnAreasChanged, OnInteractionChanged, OnAttackTargetChanged)
};

} // namespace Orvane::Client::Scenarios
