/*
 * Turns scenario parameters into talk: an answer offered by a character, a dialogue to open, or a
 * line over a head. Each Execute hands its result to a needed object, which keeps or shows it; the
 * actions hold no state of their own between runs.
 */
#include "client/scenarios/dialogue_actions.h"

#include "core/random/random_utils.h"
#include "model/npcs/dialogue_options.h"
#include "model/npcs/dialogue_service_interface.h"
#include "platform/base/random/random.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/world_quest_parameters.h"

namespace Orvane::Client::Scenarios {

void RegisterDialogueOptionAction::Execute(Core::ScenarioId,
                                           const Rules::RegisterDialogueOptionParameters& parameters) {
    const Rules::QuestEntry& quest = questRegistry->Get(parameters.QuestId);
    // A quest entry may come without parameters, and then there is no kind to choose an answer by.
    if (!quest.Parameters) {
        return;
    }
    Ref<Model::DialogueOption> option;
    if (const auto* show = quest.Parameters.As<Rules::ShowDialogueQuestParameters>()) {
        auto dialogue = MakeRef<Model::ShowDialogueDialogueOption>();
        dialogue->NpcId = parameters.NpcId;
        dialogue->DialogueId = show->DialogueId;
        dialogue->ReturnOption = parameters.ReturnOptionDecorations;
        // Only the kind is tested here: the option carries the quest's id, not the items.
        option = dialogue;
    } else if (quest.Parameters.As<Rules::SpendItemsQuestParameters>()) {
        auto spend = MakeRef<Model::SpendItemQuestDialogueOption>();
        spend->NpcId = parameters.NpcId;
        spend->QuestId = parameters.QuestId;
        spend->SuccessDialogue = parameters.SuccessDialogueId;
        spend->FailDialogue = parameters.FailDialogueId;
        spend->ReturnOption = parameters.ReturnOptionDecorations;
        option = spend;
    } else {
        return;
    }
    // Reached only with an option made, since the other kinds have returned above; the decorations
    // are common to both kinds.
    option->Decorations = parameters.OptionDecorations;
    scenarioDialogueOptionsProvider->RegisterOption(parameters.QuestId, parameters.NpcId, option);
}

void ShowDialogueAction::Execute(Core::ScenarioId, const Rules::ShowDialogueParameters& parameters) {
    dialogueService->AddDialogue(Model::DialogueParameters(parameters.DialogueId, parameters.NpcId));
}

// An empty list of lines throws when the draw passes; configurations give at least one.
void ShowNpcMessageAction::Execute(Core::ScenarioId, const Rules::ShowNpcMessageActionParameters& parameters) {
    // With a Chance of 0.25, a draw of 0.6 says nothing and a draw of 0.2 goes on to pick a line.
    if (Random::Shared().NextFloat() > parameters.Chance) {
        return;
    }
    lines->AddNpcMessage(parameters.NpcId, Core::GetRandomElement(parameters.MessageIds));
}

} // namespace Orvane::Client::Scenarios
