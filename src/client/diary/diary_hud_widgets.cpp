/*
 * Feeds the diary widgets: the button that opens the diary screen, the level progress of a diary's
 * fraction, and the premium offer with its portraits. State handlers look values up in the shared
 * context and keep the costlier ones in internal state, keyed by diary or level, while rendering
 * puts them into texts, icons and colours. Premium is read from the diaries' state at each render,
 * since it can change while the diary stays the same.
 */
#include "client/diary/diary_hud_widgets.h"

#include "model/diaries/diary_screen_shown.h"
#include "model/screens/screen_state.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "ui/core/ui_component_core.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

void DiariesHudButtonRootUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &DiariesHudButtonRootUIComponent::OnDiaryClick);
}

void DiariesHudButtonRootUIComponent::OnStateChanges() {
    const bool active = IsDiariesActive();
    viewToggler->SetVisible(active);
    // A hidden button leaves its two notifiers as they were; they are set again on the first
    // change after it shows.
    if (!active) {
        return;
    }
    const bool lit = activeNotifiersProvider->IsNotifierActive(diarySectionId);
    // The new mark replaces the plain one, so at most one is active: with both sections active
    // only the new mark shows, and the new section alone shows nothing.
    const bool isNew = lit && activeNotifiersProvider->IsNotifierActive(newDiarySectionId);
    UI::UpdateComponent(newNotifier)->IsActive = isNew;
    UI::UpdateComponent(notifier)->IsActive = lit && !isNew;
}

void DiariesHudButtonRootUIComponent::OnDiaryClick() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
    Send<StaticGroup>(Model::DiaryScreenShown::WithSource("hud"));
}

void DiaryFractionProgressUIComponent::OnCreate() {
    detailsButton->OnClick.Subscribe(this, &DiaryFractionProgressUIComponent::OnDetails);
}

// The chain count and the last level are looked up again when the level changes, or the diary.
void DiaryFractionProgressUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const Core::DiaryId diaryId = currentState.SelectedDiaryId;
    if (diaryId != internalState.SelectedDiaryId) {
        const auto edit = UpdateInternalState();
        edit->SelectedDiaryId = diaryId;
        // No level has been looked up for this diary yet. The -1 makes the comparison below differ
        // even when both diaries stand at the same level, such as 2, so the chain count is taken
        // from the right stage.
        edit->CurrentLevel = -1;
        edit->FractionVisualEntry = &context.FractionOf(diaryId);
    }
    const State::DiariesState& diaries = *currentState.DiariesState;
    const int level = State::GetReputationLevel(diaries, diaryId);
    const State::DiaryProgress* diaryProgress = State::TryGetDiaryProgress(diaries, diaryId);
    const Rules::DiaryEntry* diary = context.DiaryRegistry->TryGet(diaryId);
    if (level != internalState.CurrentLevel && diary && !diary->Stages.empty()) {
        const bool isMax = context.DiariesProvider->IsMaxStage(diaryId, level);
        // At the max level the last stage stands in, so the level is not used as an index there.
        const Core::DiaryStageId stage = isMax ? diary->Stages.back() : diary->Stages[level];
        const auto edit = UpdateInternalState();
        edit->CurrentLevel = level;
        edit->IsMaxLevel = isMax;
        edit->CurrentStageChainsCount = static_cast<int>(context.DiaryStageRegistry->Get(stage).QuestChains.size());
    }
    const int chains = internalState.CurrentStageChainsCount;
    // The count of done chains is read afresh each time, because it moves while the level stays.
    // With 4 chains and active chain 1 the bar shows 1 of 4; at the max level it is full, 4 of 4;
    // without stored progress it is 0.
    const int done = internalState.IsMaxLevel ? chains : (diaryProgress ? diaryProgress->ActiveChainIndex : 0);
    UI::UpdateComponent(progress, {.PlayerState = currentState.PlayerState,
                                   .CurrentValue = static_cast<float>(done),
                                   .MaxValue = static_cast<float>(chains)});
}

void DiaryFractionProgressUIComponent::OnRender() {
    // Rendering can come before the first context, when no fraction has been looked up.
    if (!internalState.FractionVisualEntry || !currentState.Context) {
        return;
    }
    const Battle::FractionVisualEntry& fraction = *internalState.FractionVisualEntry;
    const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
    fractionIcon->SetReference(fraction.ReputationIconReference);
    bigFractionIcon->SetReference(fraction.ReputationIconReference);
    // A diary whose level could not be looked up still has -1, which is shown as 0.
    const int level = std::max(internalState.CurrentLevel, 0);
    currentLevelText->SetText(FormatText(texts.GetLocalizedString(currentLevelMaskId), level));
    fractionLabelText->SetText(texts.GetLocalizedString(fraction.ReputationLabelId));
    nextLevelRoot->SetActive(!internalState.IsMaxLevel);
    progressFill->SetColor(fraction.Color);
    if (!internalState.IsMaxLevel) {
        // The next level is one above the shown one: at level 2 it reads 3. At the max level its
        // root is hidden, so the text is left alone.
        nextLevelText->SetText(std::to_string(level + 1));
    }
}

void DiaryPremiumUIComponent::OnCreate() {
    buyPremiumButton->OnClick.Subscribe(this, &DiaryPremiumUIComponent::OnBuyClick);
}

void DiaryPremiumUIComponent::OnRender() {
    const bool hasPremium = State::HasPremium(*currentState.DiariesState, currentState.SelectedDiaryId);
    buyPremiumButton->Owner().SetActive(!hasPremium);
    premiumActiveIndicator->SetActive(hasPremium);
    // The icon depends on the diary alone, so it is set once for each selection; the button and
    // the indicator above follow premium on every render.
    if (currentState.Context && currentState.SelectedDiaryId != internalState.SelectedDiaryId) {
        internalState.SelectedDiaryId = currentState.SelectedDiaryId;
        fractionIcon->SetReference(
            currentState.Context->FractionOf(currentState.SelectedDiaryId).ReputationIconWithPremiumGlowReference);
    }
}

void DiaryPremiumPortraitPreviewUIComponent::OnStateChanges() {
    // The NPC is found through the diary's fraction, so the lookup is repeated only for another
    // diary. A change of premium alone passes by here and is picked up in rendering.
    if (!currentState.Context || currentState.DiaryId == internalState.DiaryId) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const auto edit = UpdateInternalState();
    edit->DiaryId = currentState.DiaryId;
    edit->NpcEntry = context.NpcVisualRegistry->TryGet(context.FractionOf(currentState.DiaryId).NpcId);
}

void DiaryPremiumPortraitPreviewUIComponent::OnRender() {
    // The lookup gives null for an NPC without visuals, and also before a context has come.
    if (internalState.NpcEntry) {
        portrait->SetReference(internalState.NpcEntry->Portraits.Sprite);
    }
    const bool hasPremium = State::HasPremium(*currentState.DiariesState, currentState.DiaryId);
    portraitEffect->SetActive(hasPremium);
    collectedIndicator->SetActive(hasPremium);
}

void DiaryPremiumPortraitPreviewsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.DiaryIds.Count());
    for (int index = 0; index < views.Count(); ++index) {
        // A view takes the id at its own index, so the order of the ids is the order of the
        // portraits.
        UI::UpdateComponent(views[index], {.DiaryId = currentState.DiaryIds[index],
                                           .DiariesState = currentState.DiariesState,
                                           .Context = currentState.Context});
    }
}

} // namespace Orvane::Client::Diary
