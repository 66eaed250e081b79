/*
 * Carries out the answer that a player picks in a character's dialogue.
 * DialogueOptionExecuteService runs the first component that takes the answer's type, and that
 * component casts the answer to the class it needs, doing nothing if the cast fails. Results leave
 * mostly as store events that change the dialogue, the selected shop or diary, and the active
 * screen. The default answer goes through the orchestrator instead, because the dialogues that
 * wait their turn are queued there.
 */
#include "client/npc/dialogue_option_execution.h"

#include "client/npc/dialogue_orchestration.h"
#include "core/container/static_group.h"
#include "model/diaries/diary_ui_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/quests/quest_events.h"
#include "model/screens/screen_state.h"
#include "rules/quests/item_quest_parameters.h"

namespace Orvane::Client::Npc {
namespace {

// Builds the parameters of a single dialogue. When decorations for a way back are given, its
// options hold one answer, which leads back to the character's default dialogue; without them
// DialogueOptions stays as the constructor left it.
Model::DialogueParameters WithReturnOption(Core::NpcId npcId, Core::DialogueId dialogueId,
                                           const std::optional<Rules::DialogueOptionDecorations>& returnOption) {
    Model::DialogueParameters parameters(dialogueId, npcId);
    if (returnOption) {
        const auto back = MakeRef<Model::ShowDefaultNpcDialogueOption>();
        back->NpcId = npcId;
        back->Decorations = *returnOption;
        parameters.DialogueOptions.emplace({Ref<const Model::DialogueOption>(back)});
    }
    return parameters;
}

} // namespace

ShowDefaultNpcDialogueOptionExecuteComponent::ShowDefaultNpcDialogueOptionExecuteComponent(
    Ref<DialogueOrchestratorService> orchestrator)
    : orchestrator(std::move(orchestrator)) {}

void ShowDefaultNpcDialogueOptionExecuteComponent::Execute(const Model::DialogueOption& dialogueOption) {
    if (!dynamic_cast<const Model::ShowDefaultNpcDialogueOption*>(&dialogueOption)) {
        return;
    }
    // The cast above only checks the class, since nothing is read from the answer. The
    // orchestrator decides what follows: the head of its queue, or a closed dialogue when the
    // queue is empty.
    orchestrator->CompleteDialogue();
}

ShowNpcShopDialogueOptionExecuteComponent::ShowNpcShopDialogueOptionExecuteComponent(
    Ref<IStore> store, Ref<Rules::NpcShopVisualRegistry> npcShopVisualRegistry)
    : store(std::move(store)), npcShopVisualRegistry(std::move(npcShopVisualRegistry)) {}

void ShowNpcShopDialogueOptionExecuteComponent::Execute(const Model::DialogueOption& dialogueOption) {
    const auto* option = dynamic_cast<const Model::ShowNpcShopDialogueOption*>(&dialogueOption);
    if (!option) {
        return;
    }
    // This hides the dialogue through the store and not through the orchestrator, so dialogues
    // waiting in its queue stay there until a later CompleteDialogue or ClearAndCloseDialogue.
    Model::NpcDialoguesUtil::HideNpcDialogue(*store);
    const Rules::NpcShopVisualEntry& visual = npcShopVisualRegistry->Get(option->NpcShopId);
    // The shop is selected before its screen is made active, so that the selection is already
    // dispatched when the screen changes.
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = option->NpcShopId});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = visual.ScreenType});
}

ShowDialogueDialogueOptionExecuteComponent::ShowDialogueDialogueOptionExecuteComponent(Ref<IStore> store)
    : store(std::move(store)) {}

void ShowDialogueDialogueOptionExecuteComponent::Execute(const Model::DialogueOption& dialogueOption) {
    const auto* option = dynamic_cast<const Model::ShowDialogueDialogueOption*>(&dialogueOption);
    if (!option) {
        return;
    }
    // The event replaces the open dialogue directly. ForceDialogue would put the current one at
    // the head of the queue, and the default answer would then bring it back.
    store->Dispatch(Model::NpcDialogueChangedEvent{
        .Parameters = WithReturnOption(option->NpcId, option->DialogueId, option->ReturnOption)});
}

SpendItemQuestDialogueOptionExecuteComponent::SpendItemQuestDialogueOptionExecuteComponent(
    Ref<IStore> store, Ref<Rules::IPlayerItems> playerItems, Ref<Rules::QuestRegistry> questRegistry)
    : store(std::move(store)), playerItems(std::move(playerItems)), questRegistry(std::move(questRegistry)) {}

void SpendItemQuestDialogueOptionExecuteComponent::Execute(const Model::DialogueOption& dialogueOption) {
    const auto* option = dynamic_cast<const Model::SpendItemQuestDialogueOption*>(&dialogueOption);
    if (!option) {
        return;
    }
    const Rules::QuestEntry& quest = questRegistry->Get(option->QuestId);
    // As gives null for a quest whose parameters are of another kind; the answer then has no
    // effect and the dialogue stays as it is.
    const auto* parameters = quest.Parameters.As<Rules::SpendItemsQuestParameters>();
    if (!parameters) {
        return;
    }
    // When everything is free, the items count as handed over: nothing is checked and nothing is
    // spent.
    bool handedOver = Rules::IsAllFree(*playerItems);
    // The check and the spending take the same list and the same last argument, so what is spent
    // is what was found to be enough.
    if (!handedOver && Rules::IsEnoughItems(*playerItems, parameters->ItemsToSpend, 1)) {
        Rules::SpendItems(*playerItems, parameters->ItemsToSpend, 1);
        handedOver = true;
    }
    // The quest hears of the handover only if it took place, and before the dialogue changes.
    if (handedOver) {
        StaticGroup::Instance()->Send(Model::SpendItemsCompletedEvent::WithValue(option->QuestId));
    }
    // A player who lacks the items, with IsAllFree false, keeps everything, sends no completion
    // and gets FailDialogue. Both outcomes carry the same way back.
    const Core::DialogueId answer = handedOver ? option->SuccessDialogue : option->FailDialogue;
    store->Dispatch(
        Model::NpcDialogueChangedEvent{.Parameters = WithReturnOption(option->NpcId, answer, option->ReturnOption)});
}

ShowDiaryDialogueOptionExecuteComponent::ShowDiaryDialogueOptionExecuteComponent(
    Ref<IStore> store, Ref<Rules::IDiariesTrackingService> diariesTrackingService)
    : store(std::move(store)), diariesTrackingService(std::move(diariesTrackingService)) {}

void ShowDiaryDialogueOptionExecuteComponent::Execute(const Model::DialogueOption& dialogueOption) {
    const auto* option = dynamic_cast<const Model::ShowDiaryDialogueOption*>(&dialogueOption);
    if (!option) {
        return;
    }
    Model::NpcDialoguesUtil::HideNpcDialogue(*store);
    // Tracking is asked for before the diary is selected and shown; the two dispatches below do
    // not depend on its outcome.
    Rules::DiaryUtils::AskChangeDiaryTracking(*diariesTrackingService, *store, option->DiaryId);
    store->Dispatch(Model::DiarySelectedDiaryIdChangedEvent{.DiaryId = option->DiaryId});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
}

DialogueOptionExecuteService::DialogueOptionExecuteService(std::vector<Ref<IDialogueOptionExecuteComponent>> components)
    : components(std::move(components)) {}

// Stops at the first component that takes the type, so one answer is never carried out twice. If
// no component takes it, nothing happens and the dialogue stays open.
void DialogueOptionExecuteService::Execute(const Model::DialogueOption& dialogueOption) {
    const Model::DialogueOptionType type = dialogueOption.Type();
    for (const Ref<IDialogueOptionExecuteComponent>& component : components) {
        if (component->IsSuitable(type)) {
            component->Execute(dialogueOption);
            return;
        }
    }
}

} // namespace Orvane::Client::Npc
