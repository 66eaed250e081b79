#pragma once

#include <optional>

#include "client/tutorial/situational/situational_tutorial_controller.h"
#include "platform/scene/routine.h"
#include "rules/containers/target_item.h"

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Model {
class LoadCompleted;
struct NPCDialogueState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
class IItemComparer;
class IPlayerItems;
struct ItemDonationRegistry;
struct ItemLevelingRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct TutorialQuestChangedEvent;
}

namespace Orvane::Client::Tutorial {

// While a quest of the start tutorial has the player talk to the smith, shows how to raise a weapon's level: tapping
// its steps picks the weapon and a donor on the upgrade screen, which costs nothing while it runs. It runs again
// whenever that quest and that dialogue meet.
class ItemLevelUpgradeTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "item_level_upgrade"; }
    void StartTutorial() override;
    bool CanStartTutorial() const override;
    void OnTutorialCompleted() override;

    void OnTutorialQuestChanged(const State::TutorialQuestChangedEvent& event);
    void OnScreenChanged(const StateChanged<Model::ScreenState>&);
    void TryStart(Core::QuestId quest);
    Routine StartNextFrame();
    void SelectTargetItem();
    void SelectDonorItem();

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemComparer> itemComparer;
    Need<Model::ScreenState> screenState;
    Need<Model::NPCDialogueState> npcDialogueState;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Rules::ItemDonationRegistry> itemDonationRegistry;
    Need<Model::LoadCompleted> loadCompleted;
    Core::QuestId questId;
    Core::NpcId npcId;
    Core::TutorialStepId selectItemStep;
    Core::TutorialStepId selectIgniteStep;

    std::optional<Rules::TargetItem> targetItem;
    std::optional<Rules::TargetItem> donorItem;

    ORVANE_FIELDS(playerItems, itemComparer, screenState, npcDialogueState, itemRegistry, itemLevelingRegistry,
                  itemDonationRegistry, loadCompleted, questId, npcId, selectItemStep, selectIgniteStep)
    ORVANE_HANDLERS(OnTutorialQuestChanged, OnScreenChanged)
};

} // namespace Orvane::Client::Tutorial
