/*
 * Keeps the lines and answers that quests lend to characters, and gathers them when a character is
 * asked about. Both providers are keyed by quest, so a quest has at most one entry in each, while
 * a character may have several. The messages provider also keeps a set of characters with
 * something to say, which must be rebuilt whenever its entries change.
 */
#include "client/scenarios/scenario_dialogue_providers.h"

namespace Orvane::Client::Scenarios {

void ScenarioDialogueMessagesProvider::RegisterOption(Core::QuestId questId, Core::NpcId npcId,
                                                      const Rules::DialogueMessages& messages) {
    // If quest 1 is registered for character 5 and then for 6, character 5 keeps it. To move it,
    // unregister it first.
    if (questToDialogMessages.Contains(questId)) {
        return;
    }
    questToDialogMessages.Add(questId, {.NpcId = npcId, .Messages = messages});
    RebuildActiveNpcIds();
}

void ScenarioDialogueMessagesProvider::UnregisterOption(Core::QuestId questId) {
    // An unknown quest changes nothing, so the set is left as it is.
    if (questToDialogMessages.Remove(questId)) {
        RebuildActiveNpcIds();
    }
}

std::vector<Rules::DialogueMessages> ScenarioDialogueMessagesProvider::GetDialogueMessages(Core::NpcId npcId) const {
    std::vector<Rules::DialogueMessages> messages;
    for (const auto& [quest, entry] : questToDialogMessages) {
        if (entry.NpcId == npcId) {
            messages.push_back(entry.Messages);
        }
    }
    return messages;
}

void ScenarioDialogueMessagesProvider::Clear() {
    questToDialogMessages.Clear();
    activeNpcIds.Clear();
}

// Built anew because quests can share a character: when quests 1 and 2 both use character 5,
// removing quest 1 must leave 5 in the set.
void ScenarioDialogueMessagesProvider::RebuildActiveNpcIds() {
    activeNpcIds.Clear();
    for (const auto& [quest, entry] : questToDialogMessages) {
        activeNpcIds.Add(entry.NpcId);
    }
}

void ScenarioDialogueOptionsProvider::RegisterOption(Core::QuestId questId, Core::NpcId npcId,
                                                     Ref<const Model::DialogueOption> dialogueOption) {
    // Replaces the character as well as the answer, so the quest's earlier character loses it.
    questToDialogOption.Set(questId, {.NpcId = npcId, .DialogueOption = std::move(dialogueOption)});
}

std::vector<Ref<const Model::DialogueOption>>
ScenarioDialogueOptionsProvider::GetDialogueOptions(Core::NpcId npcId) const {
    std::vector<Ref<const Model::DialogueOption>> options;
    for (const auto& [quest, entry] : questToDialogOption) {
        if (entry.NpcId == npcId) {
            options.push_back(entry.DialogueOption);
        }
    }
    return options;
}

} // namespace Orvane::Client::Scenarios
