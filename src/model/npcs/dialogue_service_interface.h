#pragma once

#include <vector>

#include "model/npcs/dialogue_parameters.h"

namespace Orvane::Model {

// Shows the dialogues of characters, one at a time.
class IDialogueService : public virtual Object {
public:
    // Waits behind the dialogue on screen, if there is one; otherwise shows at once.
    virtual void AddDialogue(DialogueParameters parameters) = 0;
    // Shows at once, in place of whatever is on screen.
    virtual void ForceDialogue(DialogueParameters parameters) = 0;
};

// Says what a character says by itself; asked each time a dialogue with the character is put together.
class IDialogueMessagesProvider : public virtual Object {
public:
    virtual bool HasDialogueMessages(Core::NpcId npcId) const = 0;
    virtual std::vector<Rules::DialogueMessages> GetDialogueMessages(Core::NpcId npcId) const = 0;
    // Forgets what it was given, when a match starts loading.
    virtual void Clear() = 0;
};

// Adds answers to the dialogues of a character.
class IDialogueOptionsProvider : public virtual Object {
public:
    virtual std::vector<Ref<const DialogueOption>> GetDialogueOptions(Core::NpcId npcId) const = 0;
    // Forgets what it offered, when a match starts loading.
    virtual void Clear() = 0;
};

} // namespace Orvane::Model
