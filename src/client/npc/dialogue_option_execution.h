#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/store/store.h"
#include "model/npcs/dialogue_options.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/quests/quest_registry.h"

namespace Orvane::Client::Npc {

class DialogueOrchestratorService;

// Carries out the answers of one kind.
class IDialogueOptionExecuteComponent : public virtual Object {
public:
    virtual bool IsSuitable(Model::DialogueOptionType dialogueOptionType) const = 0;
    virtual void Execute(const Model::DialogueOption& dialogueOption) = 0;
};

// Back to the next waiting dialogue, or out.
class ShowDefaultNpcDialogueOptionExecuteComponent final : public Data, public IDialogueOptionExecuteComponent {
public:
    explicit ShowDefaultNpcDialogueOptionExecuteComponent(Ref<DialogueOrchestratorService> orchestrator);

    bool IsSuitable(Model::DialogueOptionType type) const override {
        return type == Model::DialogueOptionType::Default;
    }
    void Execute(const Model::DialogueOption& dialogueOption) override;

private:
    Ref<DialogueOrchestratorService> orchestrator;
};

// Closes the dialogue and opens the shop's screen.
class ShowNpcShopDialogueOptionExecuteComponent final : public Data, public IDialogueOptionExecuteComponent {
public:
    ShowNpcShopDialogueOptionExecuteComponent(Ref<IStore> store,
                                              Ref<Rules::NpcShopVisualRegistry> npcShopVisualRegistry);

    bool IsSuitable(Model::DialogueOptionType type) const override {
        return type == Model::DialogueOptionType::NpcShop;
    }
    void Execute(const Model::DialogueOption& dialogueOption) override;

private:
    Ref<IStore> store;
    Ref<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
};

// Goes on to the dialogue that the answer names.
class ShowDialogueDialogueOptionExecuteComponent final : public Data, public IDialogueOptionExecuteComponent {
public:
    explicit ShowDialogueDialogueOptionExecuteComponent(Ref<IStore> store);

    bool IsSuitable(Model::DialogueOptionType type) const override {
        return type == Model::DialogueOptionType::Dialogue;
    }
    void Execute(const Model::DialogueOption& dialogueOption) override;

private:
    Ref<IStore> store;
};

// Hands over what a quest asks for, when the player has it, and answers with the dialogue of success or of failure.
class SpendItemQuestDialogueOptionExecuteComponent final : public Data, public IDialogueOptionExecuteComponent {
public:
    SpendItemQuestDialogueOptionExecuteComponent(Ref<IStore> store, Ref<Rules::IPlayerItems> playerItems,
                                                 Ref<Rules::QuestRegistry> questRegistry);

    bool IsSuitable(Model::DialogueOptionType type) const override {
        return type == Model::DialogueOptionType::ItemSpendQuest;
    }
    void Execute(const Model::DialogueOption& dialogueOption) override;

private:
    Ref<IStore> store;
    Ref<Rules::IPlayerItems> playerItems;
    Ref<Rules::QuestRegistry> questRegistry;
};

// Closes the dialogue, follows the diary when it may, and opens it.
class ShowDiaryDialogueOptionExecuteComponent final : public Data, public IDialogueOptionExecuteComponent {
public:
    ShowDiaryDialogueOptionExecuteComponent(Ref<IStore> store,
                                            Ref<Rules::IDiariesTrackingService> diariesTrackingService);

    bool IsSuitable(Model::DialogueOptionType type) const override { return type == Model::DialogueOptionType::Diary; }
    void Execute(const Model::DialogueOption& dialogueOption) override;

private:
    Ref<IStore> store;
    Ref<Rules::IDiariesTrackingService> diariesTrackingService;
};

// Carries out a chosen answer by the first component that takes its kind; the components stand in a fixed order.
class DialogueOptionExecuteService final : public Data {
public:
    explicit DialogueOptionExecuteService(std::vector<Ref<IDialogueOptionExecuteComponent>> components);

    void Execute(const Model::DialogueOption& dialogueOption);

private:
    std::vector<Ref<IDialogueOptionExecuteComponent>> components;
};

} // namespace Orvane::Client::Npc
