/*
 * Holds the smaller widgets around a class: its title, the button that switches to it, the
 * conditions for unlocking it and its fraction icon. Each one copies what it needs from its
 * current state into child components on a state change and writes texts, colours and visibility
 * on render. The unlock list is the most involved, as it joins a reputation condition and quest
 * conditions from different sources into one run of progress lines.
 */
#include "client/class_progress/class_information.h"

#include "battle/core/interaction/interaction_utils.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"

namespace Orvane::Client::ClassProgress {

void UnitClassTitleUIComponent::OnStateChanges() {
    {
        // The icon is updated before the early return below, so a new rank or level reaches it
        // even when the class is unchanged.
        const auto edit = UpdateComponent(classIcon);
        edit->ClassId = currentState.ClassId;
        edit->ClassRank = currentState.ClassRank;
        edit->ClassLevel = currentState.ClassLevel;
        edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
        edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
        edit->RankVisualRegistry = currentState.RankVisualRegistry;
    }
    // An id of 0 stands for no class and is not looked up. The entries of the last class are then
    // kept, so returning to that class needs no new lookup.
    if (currentState.ClassId.Value == 0 || currentState.ClassId == internalState.ClassId) {
        return;
    }
    const Rules::ClassEntry& entry = currentState.ClassConfigRegistry->Get(currentState.ClassId);
    const auto edit = UpdateInternalState();
    edit->ClassId = currentState.ClassId;
    edit->ClassVisualEntry = &currentState.ClassVisualRegistry->Get(currentState.ClassId);
    edit->RoleVisualEntry = &currentState.RoleVisualRegistry->Get(entry.UnitParameters.Role);
}

void UnitClassTitleUIComponent::OnRender() {
    // With no class the texts are left as they were. The role entry needs no check of its own,
    // being set together with the class entry.
    if (currentState.ClassId.Value == 0 || !internalState.ClassVisualEntry) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *currentState.LocalizationProvider;
    classNameText->SetText(texts.GetLocalizedString(internalState.ClassVisualEntry->NameKeyId));
    roleText->SetText(texts.GetLocalizedString(internalState.RoleVisualEntry->NameKeyId));
}

void SelectClassButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // The flag is read at the click, so a second click during a running class change is
        // dropped even if the button is still interactable.
        if (!internalState.IsClassChanging) {
            currentState.OnClassChangeClick();
        }
    });
}

void SelectClassButtonUIComponent::OnStateChanges() {
    // Both parts are needed: another kind of interaction may be running, and its time must not
    // appear as progress of a class change.
    const bool isChanging =
        currentState.IsInteraction && currentState.InteractionId == Battle::InteractionUtils::ChangeClassId;
    UpdateInternalState()->IsClassChanging = isChanging;
    // Outside a change the cooldown keeps its last data; OnRender hides its root then.
    if (!isChanging) {
        return;
    }
    const auto edit = UpdateComponent(cooldownUIComponent);
    edit->CooldownState = currentState.InteractionTime;
    edit->TimeProvider = currentState.TimeProvider;
    edit->HideCooldownText = true;
    edit->InvertProgressBar = true;
}

void SelectClassButtonUIComponent::OnRender() {
    button->SetInteractable(!currentState.IsCurrentSelectedClass && currentState.IsClassOpened);
    blockRoot->SetActive(currentState.IsClassChangeBlocked);
    timerProgressRoot->SetActive(internalState.IsClassChanging);
}

void ClassUnlockRestrictionUIComponent::OnStateChanges() {
    // Progress and goal are whole numbers here and are converted because the bar works with
    // floats.
    UpdateComponent(progressBar, {.PlayerState = currentState.PlayerState,
                                  .CurrentValue = static_cast<float>(currentState.CurrentProgress),
                                  .MaxValue = static_cast<float>(currentState.MaxProgress)});
}

void ClassUnlockRestrictionUIComponent::OnRender() {
    descriptionText->SetText(currentState.Description);
}

// A quest that the player has not been given yet counts as not begun.
void ClassUnlockRestrictionsContainerUIComponent::OnStateChanges() {
    const Configuration::ILocalizationProvider& texts = *currentState.LocalizationProvider;
    const std::optional<Model::IReputationRestrictionsProvider::Restriction> reputation =
        currentState.ReputationRestrictionsProvider->TryGetRestriction(currentState.ClassId);
    const Rules::ClassQuestsRestrictionEntry* quests =
        currentState.ClassQuestsRestrictionRegistry->TryGet(currentState.ClassId);
    const int reputationLines = reputation ? 1 : 0;
    const int questLines = quests ? CountOf(quests->RequiredQuests) : 0;
    // The reputation line, if there is one, comes first and the quests follow. With reputation and
    // 2 quests there are 3 views: view 0 for reputation, views 1 and 2 for the quests. Without
    // reputation the quests start at view 0.
    GetOrCreateItemViews(reputationLines + questLines);
    // A class with neither kind of condition gets no lines at all.
    if (views.Count() == 0) {
        return;
    }
    if (reputation) {
        const auto& visual = currentState.RestrictionVisualRegistry->Get(reputation->RestrictionId);
        // The localized pattern receives the name of the reputation first and the required level
        // second, so translations have to keep to that order of arguments. The same level is the
        // bar's maximum.
        UpdateComponent(
            views[0],
            {.Description = FormatText(texts.GetLocalizedString(reputationRequiredId),
                                       texts.GetLocalizedString(visual.NameKeyId), reputation->ReputationLevel),
             .CurrentProgress = currentState.ReputationRestrictionsProvider->GetProgress(reputation->RestrictionId),
             .MaxProgress = reputation->ReputationLevel,
             .PlayerState = currentState.PlayerState});
    }
    for (int index = 0; index < questLines; ++index) {
        const Core::QuestId questId = quests->RequiredQuests[static_cast<std::size_t>(index)];
        const Rules::QuestEntry& quest = currentState.QuestRegistry->Get(questId);
        const Rules::QuestVisualEntry& visual = currentState.QuestVisualRegistry->Get(questId);
        const State::QuestState* state =
            currentState.QuestsState ? currentState.QuestsState->Quests.Find(questId) : nullptr;
        // The offset is 0 or 1, which keeps the first quest from overwriting the reputation line.
        UpdateComponent(views[reputationLines + index],
                        {.Description = FormatText(texts.GetLocalizedString(visual.DisplayTextId), quest.Goal),
                         .CurrentProgress = state ? state->Progress : 0,
                         .MaxProgress = quest.Goal,
                         .PlayerState = currentState.PlayerState});
    }
}

void FractionIconUIComponent::OnRender() {
    const Battle::FractionVisualEntry* entry = currentState.FractionVisualEntry;
    // Without an entry the icon and glow keep what they showed before.
    if (!entry) {
        return;
    }
    fractionIcon->SetReference(entry->IconReference);
    // The glow uses the fraction's colour with its alpha replaced by one half, so the tint follows
    // the fraction.
    glowImage->SetColor(entry->Color.WithAlpha(0.5f));
}

} // namespace Orvane::Client::ClassProgress
