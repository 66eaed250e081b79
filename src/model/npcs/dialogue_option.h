#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/object.h"
#include "rules/dialogues/dialogue_records.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Model {

enum class DialogueOptionType : std::int32_t {
    Default = -1,
    NpcShop = 0,
    Dialogue = 1,
    ItemSpendQuest = 2,
    Diary = 3,
};

// One answer that a dialogue offers below its text. The kinds come from the characters themselves (their shops,
// their diary) and from scenarios (another dialogue, handing in items for a quest).
class DialogueOption : public virtual Object {
public:
    virtual DialogueOptionType Type() const = 0;

    Rules::DialogueOptionDecorations Decorations;
    // How the dialogue gates the option: it stays visible but cannot be chosen below this level.
    std::optional<Rules::ReputationRestriction> ReputationRestriction;
    // Offered only once the start tutorial is complete or its current quest index is above this; 0 for always.
    int TutorialQuestChainIndexRestriction = 0;
};

} // namespace Orvane::Model
