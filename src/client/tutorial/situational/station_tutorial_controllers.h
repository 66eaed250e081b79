#pragma once

#include "client/tutorial/situational/situational_tutorial_controller.h"
#include "model/declarations.h"
#include "platform/scene/routine.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Model {
class IDialogueService;
struct InteractableObjectSelectionState;
struct QuestTrackingRuntimeState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct EquipmentItemRegistry;
struct QuestRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class IQuestService;
}

namespace Orvane::State {
struct EquipmentRepairedEvent;
struct EquipmentsState;
struct QuestAddedEvent;
struct QuestsState;
} // namespace Orvane::State

namespace Orvane::Client::Tutorial {

// The chest of home: a quest to repair it is done at once when it stands repaired already; otherwise a character asks
// for the repair, and the repair opens the chest with the tutorial of it and the character's thanks.
class RepairedHomeChestTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "repaired_home_chest"; }
    void OnQuestAdded(const State::QuestAddedEvent& event);
    void OnEquipmentRepaired(const State::EquipmentRepairedEvent& event);

    bool IsStation(int stationId) const;
    bool IsChestBroken() const;
    Routine AskForTheChestAfterDelay();
    Routine CompleteQuestNextFrame();
    Routine OpenChestNextFrame(int stationId);

    Need<State::EquipmentsState> equipmentsState;
    Need<Services::IQuestService> questService;
    Need<State::QuestsState> questsState;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Model::IDialogueService> dialogueService;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Core::EquipmentId targetId;
    Core::QuestId questId;
    Core::NpcId npcId;
    Core::DialogueId startQuestDialogueId;
    Core::DialogueId completeQuestDialogueId;
    // Seconds of a free view before the trader asks: the quest comes as the one before it ends, whose line over the
    // player would otherwise wait behind the dialogue and be read after it.
    float startQuestDialogueDelay = 0;

    ORVANE_FIELDS(equipmentsState, questService, questsState, questRegistry, dialogueService, screenState,
                  notificationState, targetId, questId, npcId, startQuestDialogueId, completeQuestDialogueId,
                  startQuestDialogueDelay)
    ORVANE_HANDLERS(OnQuestAdded, OnEquipmentRepaired)
};

// The first timed craft at a station: the craft button, then the speed-up, which ends by itself once the craft would
// have finished anyway.
class EquipmentCraftTutorialController final : public SituationalTutorialController {
public:
    static constexpr State::TutorialStep CraftStartedTutorialStep = State::TutorialStep::EquipmentCraftStarted;

private:
    std::string TutorialId() const override { return "equipment_craft_tutorial"; }
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event);

    bool IsTheStation() const;
    void StartSkipTimer();
    Routine SkipSpeedUpAfter(float seconds);

    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<State::EquipmentsState> equipmentsState;
    Need<Model::InteractableObjectSelectionState> interactableObjectSelectionState;
    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Core::QuestId requiredQuestId;
    Core::EquipmentId equipmentId;
    Core::RecipeId targetRecipeId;
    Core::TutorialStepId craftButtonTutorialStepId;
    Core::TutorialStepId speedUpButtonTutorialStepId;

    Routine skipTimer;

    ORVANE_FIELDS(equipmentItemRegistry, equipmentsState, interactableObjectSelectionState, questTrackingRuntimeState,
                  requiredQuestId, equipmentId, targetRecipeId, craftButtonTutorialStepId, speedUpButtonTutorialStepId)
    ORVANE_HANDLERS(OnScreenChanged, OnStepDeactivated)
};

} // namespace Orvane::Client::Tutorial
