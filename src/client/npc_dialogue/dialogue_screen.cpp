/*
 * Plays an NPC dialogue as pages of text, with options for the player where it has them. The root
 * component passes the active flag, dialogue state and registries down; the animation component
 * loads a dialogue when its revision differs from the one last loaded, and draws the page at
 * pageIndex and subPageIndex. Clicks move those indices, or reach the services through callbacks
 * that the root sets. ResetDialogueData has to run before UpdateView, which draws from the fields
 * it fills. When the speaker changes on an open screen, a timeline runs first and loading waits
 * until it stops.
 */
#include "client/npc_dialogue/dialogue_screen.h"

#include "client/common/fraction_reputation.h"
#include "platform/base/async/waits.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::NpcDialogue {

// An inactive state, an NpcId of 0 or a missing registry leaves the last portrait and name in
// place, so nothing is looked up for a speaker that is not there.
void NPCPortraitUIComponent::OnStateChanges() {
    if (!currentState.IsActive || currentState.NpcId.Value == 0 || !currentState.NpcVisualRegistry) {
        return;
    }
    const Rules::NpcVisualEntry& visual = currentState.NpcVisualRegistry->Get(currentState.NpcId);
    if (portraitPreview) {
        const auto edit = UI::UpdateComponent(portraitPreview);
        edit->Portraits = visual.Portraits;
        edit->PlayerState = currentState.PlayerState;
    }
    if (nameText && currentState.LocalizationProvider) {
        nameText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.DialogNameId));
    }
}

void DialogueAnimationUIComponent::OnCreate() {
    if (nextButton) {
        nextButton->OnClick.Subscribe(this, [this] { OnNextClick(); });
    }
    if (skipButton) {
        skipButton->OnClick.Subscribe(this, [this] { OnSkipButtonClick(); });
    }
    if (textComponent) {
        auto& edit = textComponent->InitState();
        edit.OnAnimationStateChange = {this, &DialogueAnimationUIComponent::OnAnimationStateChanged};
        // The lambda reads the callback from currentState when text appears, so one that is set
        // after OnCreate is still the one called.
        edit.OnTextAppearence = {this, [this] { currentState.OnTextAppearance(); }};
    }
    if (optionsContainer) {
        optionsContainer->InitState().OnSelectClick = {this, &DialogueAnimationUIComponent::OnSelectDialogueOption};
    }
    // The new dialogue is loaded when the timeline stops; a stop that comes while no change is
    // under way is ignored by CompleteChangeAnimation.
    if (changeTimeline) {
        changeTimeline->Stopped.Subscribe(this, [this] { CompleteChangeAnimation(); });
    }
    // Back does the same as the skip button; the root's Back calls this.
    OnBackClick = {this, &DialogueAnimationUIComponent::OnSkipButtonClick};
}

void DialogueAnimationUIComponent::OnStateChanges() {
    const bool wasActive = isActive;
    isActive = currentState.IsActive;
    // Updates that arrive during a change are passed over here without loss:
    // CompleteChangeAnimation loads from currentState as it is by then, and records that revision.
    if (!isActive || isChanging) {
        return;
    }
    // Other state, such as the diaries, can change while the dialogue does not. Loading again then
    // would put the player back on the first page and start its text over.
    if (currentState.NpcDialogueState.Revision == revision) {
        return;
    }
    const auto& dialogue = currentState.NpcDialogueState->DialogueParameters;
    const Core::NpcId speaker = dialogue ? dialogue->NpcId : Core::NpcId();
    // Only a screen that was already open plays the change. On opening, wasActive is false and the
    // dialogue is drawn at once. A dialogue that goes away counts as a change too when the last
    // speaker's id was not the default one.
    if (wasActive && speaker != currentNpcId) {
        // Set before either branch, since CompleteChangeAnimation does nothing unless a change is
        // under way.
        isChanging = true;
        if (changeTimeline) {
            changeTimeline->Restart();
        } else {
            CompleteChangeAnimation();
        }
        return;
    }
    ResetDialogueData();
    UpdateView();
}

void DialogueAnimationUIComponent::CompleteChangeAnimation() {
    if (!isChanging) {
        return;
    }
    // Cleared before the view is drawn, so that later state changes are handled again and a second
    // stop of the timeline does not load the dialogue twice.
    isChanging = false;
    ResetDialogueData();
    UpdateView();
    if (completeChangeTimeline) {
        completeChangeTimeline->Restart();
    }
}

void DialogueAnimationUIComponent::ResetDialogueData() {
    const auto& dialogue = currentState.NpcDialogueState->DialogueParameters;
    pages.clear();
    pageIndex = 0;
    subPageIndex = 0;
    // Recorded ahead of the check for a missing dialogue, so that an empty state also counts as
    // loaded and is not loaded again on each update.
    revision = currentState.NpcDialogueState.Revision;
    currentDialogueIds.clear();
    currentDialogues.clear();
    if (!dialogue) {
        currentNpcId = {};
        blockGoToNextMessage = 0;
        isSkippable = false;
        isShopSelecting = false;
        return;
    }
    for (const Core::DialogueId id : dialogue->DialogueIds) {
        // Pointers to the registry's own entries are kept, not copies, so they hold only as long
        // as those entries stay where they are.
        currentDialogues.push_back(&currentState.DialogueRegistry->Get(id));
    }
    currentNpcId = dialogue->NpcId;
    currentDialogueIds = dialogue->DialogueIds;
    // A dialogue without lines takes the settings of a line as they are by default.
    static const Rules::DialogueEntry NoLine;
    // The first line decides the blocking time and whether the skip button is shown for the whole
    // dialogue; the same settings on later lines are not read.
    const Rules::DialogueEntry& first = currentDialogues.empty() ? NoLine : *currentDialogues.front();
    blockGoToNextMessage = first.BlockGoToNextDuration;
    isSkippable = first.Skippable;
    isShopSelecting = dialogue->DialogueOptions && !dialogue->DialogueOptions->empty();
    SplitIntoPages(currentDialogues);
    // The options are filled in when the dialogue is loaded, before they are due; UpdateView only
    // shows or hides their root.
    if (optionsContainer) {
        const auto edit = UI::UpdateComponent(optionsContainer);
        edit->NPCDialogueState = currentState.NpcDialogueState;
        edit->DiariesState = currentState.DiariesState;
        edit->NpcShopVisualRegistry = currentState.NpcShopVisualRegistry;
        edit->ReputationRestrictionRegistry = currentState.ReputationRestrictionRegistry;
        edit->ReputationRestrictionVisualRegistry = currentState.ReputationRestrictionVisualRegistry;
        edit->LocalizationProvider = currentState.LocalizationProvider;
        edit->ReputationRestrictionsProvider = currentState.ReputationRestrictionsProvider;
    }
    if (portraitComponent && currentNpcId.Value != 0) {
        const auto edit = UI::UpdateComponent(portraitComponent);
        edit->IsActive = true;
        edit->NpcId = currentNpcId;
        edit->LocalizationProvider = currentState.LocalizationProvider;
        edit->NpcVisualRegistry = currentState.NpcVisualRegistry;
        edit->PlayerState = currentState.PlayerState;
    }
}

// Fills `pages` from the localized lines, measured against messageText. Without messageText
// `pages` stays empty, which IsLastPage takes as the end, so the next click closes the dialogue.
// Without a localization provider each line still gives an entry, an empty one.
void DialogueAnimationUIComponent::SplitIntoPages(const std::vector<const Rules::DialogueEntry*>& dialogues) {
    if (!messageText) {
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(dialogues.size());
    for (const Rules::DialogueEntry* dialogue : dialogues) {
        texts.push_back(currentState.LocalizationProvider
                            ? currentState.LocalizationProvider->GetLocalizedString(dialogue->MessageId)
                            : std::string());
    }
    UI::TextUtils::SplitIntoFittingPages(*messageText, texts, pages);
}

// With three pages, the last of two sub-pages, this is true from pageIndex 2 and subPageIndex 1
// on. With no pages lastPage is -1 and lastSubPage 0, so it is true at once.
bool DialogueAnimationUIComponent::IsLastPage() const {
    const int lastPage = static_cast<int>(pages.size()) - 1;
    const int lastSubPage = pages.empty() ? 0 : pages.back().SubPagesCount - 1;
    return pageIndex >= lastPage && subPageIndex >= lastSubPage;
}

// Draws the current page and sets the buttons for one of two phases: reading, or choosing an
// option. In the second the next button is hidden, the skip button reads as close and the options
// are visible.
void DialogueAnimationUIComponent::UpdateView() {
    const bool optionsPhase = CanSelectShop();
    if (textComponent && pageIndex < static_cast<int>(pages.size())) {
        UI::UpdateComponent(textComponent, {.Text = pages[static_cast<std::size_t>(pageIndex)].Text,
                                            .PageIndex = subPageIndex,
                                            .ShouldAnimate = true});
    } else if (textComponent && pages.empty()) {
        // A dialogue without lines leaves no words of the one before it.
        UI::UpdateComponent(textComponent, {.Text = {}, .PageIndex = 0, .ShouldAnimate = false});
    }
    if (nextButtonImage) {
        nextButtonImage->Owner().SetActive(!optionsPhase);
        if (!optionsPhase) {
            nextButtonImage->SetReference(IsLastPage() ? lastMessageIcon : nextMessageIcon);
        }
    }
    if (skipButtonNextIcon) {
        skipButtonNextIcon->SetActive(!optionsPhase);
    }
    if (skipButtonCloseIcon) {
        skipButtonCloseIcon->SetActive(optionsPhase);
    }
    if (skipButtonText && currentState.LocalizationProvider) {
        skipButtonText->SetText(currentState.LocalizationProvider->GetLocalizedString(
            optionsPhase ? closeMessageButtonStringId : nextMessageButtonStringId));
    }
    if (optionsRoot) {
        optionsRoot->SetVisible(optionsPhase);
    }
    // While options are shown the block has no timer, so a next click cannot close the dialogue in
    // place of a choice. While reading, each new page or sub-page starts the wait again.
    if (optionsPhase) {
        BlockGoToNextMessage();
    } else {
        BlockGoToNextMessage(blockGoToNextMessage);
    }
    if (skipButton) {
        skipButton->Owner().SetActive(isSkippable);
    }
}

void DialogueAnimationUIComponent::BlockGoToNextMessage() {
    // A wait left from the page before would otherwise run out and lift this block.
    unblocking.Stop();
    canGoToNextMessage = false;
}

void DialogueAnimationUIComponent::BlockGoToNextMessage(float duration) {
    // Stopping the earlier wait keeps a single one running, so a page is not unblocked early by
    // the timer of the page before it.
    unblocking.Stop();
    canGoToNextMessage = false;
    unblocking = UnblockAfter(duration);
}

Routine DialogueAnimationUIComponent::UnblockAfter(float duration) {
    co_await Delay(duration);
    UnlockGoToNextMessage();
}

// A click during the block is dropped, even one that would only finish the text. After it, the
// first click ends the typing and the next one moves on, or closes the dialogue on the last page.
void DialogueAnimationUIComponent::OnNextClick() {
    if (!canGoToNextMessage) {
        return;
    }
    if (isTextAnimating) {
        SkipTextAnimation();
        return;
    }
    if (IsLastPage()) {
        Close();
        return;
    }
    ShowNextMessage();
}

void DialogueAnimationUIComponent::SkipTextAnimation() {
    if (textComponent) {
        UI::UpdateComponent(textComponent)->ShouldAnimate = false;
    }
}

// Goes through a page's sub-pages before the next page: with pages of 2 and 1 sub-pages the steps
// are (0, 0), (0, 1), (1, 0). It does not check for the end itself; OnNextClick calls it only when
// IsLastPage is false.
void DialogueAnimationUIComponent::ShowNextMessage() {
    const bool hasMoreSubPages = pageIndex < static_cast<int>(pages.size()) &&
                                 subPageIndex + 1 < pages[static_cast<std::size_t>(pageIndex)].SubPagesCount;
    if (hasMoreSubPages) {
        ++subPageIndex;
    } else {
        subPageIndex = 0;
        ++pageIndex;
    }
    UpdateView();
}

void DialogueAnimationUIComponent::ShowLastMessage() {
    if (!pages.empty()) {
        pageIndex = static_cast<int>(pages.size()) - 1;
        // Keeps the index at 0 for a page that reports no sub-pages, where the subtraction gives
        // -1.
        subPageIndex = std::max(pages.back().SubPagesCount - 1, 0);
    }
    UpdateView();
}

// A dialogue with options is not closed by the first click, which jumps to the last page; a click
// there closes it. A dialogue without options closes from whichever page it is on.
void DialogueAnimationUIComponent::OnSkipButtonClick() {
    if (IsLastPage() || !isShopSelecting) {
        Close();
        return;
    }
    ShowLastMessage();
}

void NpcDialogueRootUIComponent::OnCreate() {
    if (!animationsComponent) {
        return;
    }
    // The callbacks are set once here; the state passed down in OnStateChanges does not carry
    // them.
    auto& edit = animationsComponent->InitState();
    edit.OnCompleteClick = {this, &NpcDialogueRootUIComponent::Close};
    edit.OnOptionClick = {this, &NpcDialogueRootUIComponent::OnSelectShopClick};
    edit.OnTextAppearance = {this, &NpcDialogueRootUIComponent::OnTextAppearance};
}

void NpcDialogueRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == Rules::ScreenType::NpcDialogue;
    UpdateInternalState()->IsActive = isActive;
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    if (viewToggler) {
        viewToggler->SetVisible(isActive);
    }
    // Sent while the screen is inactive too. The component has to see IsActive turn false, or the
    // next opening with another speaker would play the change timeline as if the screen had stayed
    // open.
    if (animationsComponent) {
        UI::UpdateComponent(animationsComponent,
                            {.IsActive = isActive,
                             .NpcDialogueState = currentState.NPCDialogueState,
                             .DialogueRegistry = dialogueRegistry,
                             .DiariesState = currentState.DiariesState,
                             .NpcShopVisualRegistry = npcShopVisualRegistry,
                             .ReputationRestrictionRegistry = reputationRestrictionRegistry,
                             .ReputationRestrictionVisualRegistry = reputationRestrictionVisualRegistry,
                             .LocalizationProvider = localizationProvider,
                             .ReputationRestrictionsProvider = reputationRestrictionsProvider,
                             .NpcVisualRegistry = npcVisualRegistry,
                             .PlayerState = currentState.PlayerState});
    }
    if (isActive && reputationsContainerUIComponent) {
        const auto edit = UI::UpdateComponent(reputationsContainerUIComponent);
        edit->DiariesState = currentState.DiariesState;
        edit->DiaryRegistry = diaryRegistry;
        edit->FractionVisualRegistry = fractionVisualRegistry;
    }
}

void NpcDialogueRootUIComponent::Back() {
    if (animationsComponent && animationsComponent->OnBackClick) {
        animationsComponent->OnBackClick();
    }
}

// Only tells the service that the dialogue is complete. The view is hidden by OnStateChanges, once
// ActiveScreen is no longer NpcDialogue.
void NpcDialogueRootUIComponent::Close() {
    dialogueOrchestratorService->CompleteDialogue();
}

void NpcDialogueRootUIComponent::OnSelectShopClick(const Ref<const Model::DialogueOption>& dialogueOption) {
    dialogueOptionExecuteService->Execute(*dialogueOption);
}

void NpcDialogueRootUIComponent::OnTextAppearance() {
    Define(TextAppearSoundEvent::Instance());
}

} // namespace Orvane::Client::NpcDialogue
