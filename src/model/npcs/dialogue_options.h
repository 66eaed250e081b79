#pragma once

#include <optional>

#include "core/ids/ids.h"
#include "model/npcs/dialogue_option.h"

namespace Orvane::Model {

// Back to what the character says by default: the next waiting dialogue, or none.
class ShowDefaultNpcDialogueOption final : public DialogueOption {
public:
    DialogueOptionType Type() const override { return DialogueOptionType::Default; }

    Core::NpcId NpcId;
};

// Opens one of the character's shops.
class ShowNpcShopDialogueOption final : public DialogueOption {
public:
    DialogueOptionType Type() const override { return DialogueOptionType::NpcShop; }

    Core::NpcShopId NpcShopId;
};

// Goes on to another dialogue, with a way back when the return option is set.
class ShowDialogueDialogueOption final : public DialogueOption {
public:
    DialogueOptionType Type() const override { return DialogueOptionType::Dialogue; }

    Core::NpcId NpcId;
    Core::DialogueId DialogueId;
    std::optional<Rules::DialogueOptionDecorations> ReturnOption;
};

// Hands the character the items that a quest asks for; it answers with one dialogue or the other.
class SpendItemQuestDialogueOption final : public DialogueOption {
public:
    DialogueOptionType Type() const override { return DialogueOptionType::ItemSpendQuest; }

    Core::NpcId NpcId;
    Core::QuestId QuestId;
    Core::DialogueId SuccessDialogue;
    Core::DialogueId FailDialogue;
    std::optional<Rules::DialogueOptionDecorations> ReturnOption;
};

// Opens a diary and tracks it.
class ShowDiaryDialogueOption final : public DialogueOption {
public:
    DialogueOptionType Type() const override { return DialogueOptionType::Diary; }

    Core::DiaryId DiaryId;
};

} // namespace Orvane::Model
