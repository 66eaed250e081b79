#pragma once

#include "model/npcs/dialogue_service_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::Client::Scenarios {

struct ScenarioDialogueMessages {
    Core::NpcId NpcId;
    Rules::DialogueMessages Messages;
};

// What characters say by themselves for as long as a quest needs it, by quest. The first registration of a quest
// stays.
class ScenarioDialogueMessagesProvider final : public Model::IDialogueMessagesProvider {
public:
    void RegisterOption(Core::QuestId questId, Core::NpcId npcId, const Rules::DialogueMessages& messages);
    void UnregisterOption(Core::QuestId questId);

    bool HasDialogueMessages(Core::NpcId npcId) const override { return activeNpcIds.Contains(npcId); }
    std::vector<Rules::DialogueMessages> GetDialogueMessages(Core::NpcId npcId) const override;
    void Clear() override;

private:
    void RebuildActiveNpcIds();

    OrderedMap<Core::QuestId, ScenarioDialogueMessages> questToDialogMessages;
    OrderedSet<Core::NpcId> activeNpcIds;
};

struct ScenarioDialogueOption {
    Core::NpcId NpcId;
    Ref<const Model::DialogueOption> DialogueOption;
};

// Answers that quests add to characters' dialogues, by quest. A later registration of a quest replaces the earlier.
class ScenarioDialogueOptionsProvider final : public Model::IDialogueOptionsProvider {
public:
    void RegisterOption(Core::QuestId questId, Core::NpcId npcId, Ref<const Model::DialogueOption> dialogueOption);
    void UnregisterOption(Core::QuestId questId) { questToDialogOption.Remove(questId); }
    bool HasOption(Core::QuestId questId) const { return questToDialogOption.Contains(questId); }

    std::vector<Ref<const Model::DialogueOption>> GetDialogueOptions(Core::NpcId npcId) const override;
    void Clear() override { questToDialogOption.Clear(); }

private:
    OrderedMap<Core::QuestId, ScenarioDialogueOption> questToDialogOption;
};

} // namespace Orvane::Client::Scenarios
