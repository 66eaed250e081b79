/*
 * Declares the components that show a character's dialogue: a root screen, the component that
 * pages through the text, and the speaker's portrait. Data goes down and clicks come back up. The
 * root holds the services and registries, the paging component takes the same kinds of objects as
 * fields of its current state, and its callbacks hand a chosen option or a close request to
 * whoever filled that state in. The paging component keeps its own position (pages, pageIndex,
 * subPageIndex) and a few flags that its methods share, so any change to one of them has to be
 * weighed against the others.
 */
#pragma once

#include <vector>

#include "client/npc/dialogue_option_execution.h"
#include "client/npc/dialogue_orchestration.h"
#include "client/npc_dialogue/dialogue_events.h"
#include "client/npc_dialogue/dialogue_widgets.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/render/sprite.h"
#include "rules/dialogues/dialogue_records.h"
#include "rules/diaries/diary_registry.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/portraits.h"
#include "ui/text/text_utils.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::FractionReputation {
class FractionReputationsContainerUIComponent;
} // namespace Orvane::Client::FractionReputation

namespace Orvane::Client::NpcDialogue {

// Everything the portrait needs to turn an NpcId into a name and a picture arrives here, so the
// component declares no services of its own.
struct NPCPortraitCurrentState {
    bool IsActive = false;
    Core::NpcId NpcId;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::NpcVisualRegistry> NpcVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// The speaker's picture and name.
class NPCPortraitUIComponent final : public UI::UIComponent<NPCPortraitCurrentState> {
    void OnStateChanges() override;

    Handle<Canvas::Text> nameText;
    Handle<UI::ContentPortraitPreviewUIComponent> portraitPreview;

    ORVANE_FIELDS(nameText, portraitPreview)
};

// OnOptionClick and OnCompleteClick are the way out of the component: OnSelectDialogueOption and
// Close only forward to them, so whoever fills in this state decides what choosing an answer or
// closing means.
struct DialogueAnimationCurrentState {
    bool IsActive = false;
    Callback<void(const Ref<const Model::DialogueOption>&)> OnOptionClick;
    Action OnCompleteClick;
    Action OnTextAppearance;
    Snapshot<Model::NPCDialogueState> NpcDialogueState;
    Ref<Rules::DialogueRegistry> DialogueRegistry;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Rules::NpcShopVisualRegistry> NpcShopVisualRegistry;
    Ref<Rules::ReputationRestrictionRegistry> ReputationRestrictionRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> ReputationRestrictionVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::NpcVisualRegistry> NpcVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// Walks the pages of the open dialogue: one page of text after another, typed out, then the answers on the last.
// Another speaker first plays the change of faces.
class DialogueAnimationUIComponent final : public UI::UIComponent<DialogueAnimationCurrentState> {
public:
    void OnNextClick();
    void OnSkipButtonClick();
    bool IsLastPage() const;
    // The answers are up: the last page of a dialogue that has some.
    bool CanSelectShop() const { return IsLastPage() && isShopSelecting; }
    void ShowNextMessage();
    void ShowLastMessage();
    void SkipTextAnimation();
    void ResetDialogueData();
    void SplitIntoPages(const std::vector<const Rules::DialogueEntry*>& dialogues);
    void UpdateView();
    void BlockGoToNextMessage();
    void BlockGoToNextMessage(float duration);
    // Sets the flag and nothing else; a wait held in unblocking is not stopped here.
    void UnlockGoToNextMessage() { canGoToNextMessage = true; }
    void CompleteChangeAnimation();
    // Fits the OnAnimationStateChange callback of the text component, which reports true as typing
    // starts and false once the page is whole. That component also reports false on each change of
    // its state, so repeated false values are normal.
    void OnAnimationStateChanged(bool isAnimating) { isTextAnimating = isAnimating; }
    // Passes the option on unchanged and leaves the paging state alone.
    void OnSelectDialogueOption(const Ref<const Model::DialogueOption>& option) { currentState.OnOptionClick(option); }
    void Close() { currentState.OnCompleteClick(); }

    bool CanGoToNextMessage() const { return canGoToNextMessage; }
    int PageIndex() const { return pageIndex; }
    int SubPageIndex() const { return subPageIndex; }

    // Public and absent from ORVANE_FIELDS, unlike the handles below: it is meant to be set by
    // another object in code.
    Action OnBackClick;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    Routine UnblockAfter(float duration);

    Handle<UI::ViewToggler> optionsRoot;
    Handle<DialogueOptionsContainerUIComponent> optionsContainer;
    Handle<NPCPortraitUIComponent> portraitComponent;
    Handle<NPCDialogueTextUIComponent> textComponent;
    Handle<Canvas::Button> skipButton;
    Handle<SceneObject> skipButtonNextIcon;
    Handle<SceneObject> skipButtonCloseIcon;
    Handle<Canvas::Text> skipButtonText;
    Core::UILocalizationId nextMessageButtonStringId;
    Core::UILocalizationId closeMessageButtonStringId;
    Handle<Canvas::Button> nextButton;
    Handle<UI::ContentImage> nextButtonImage;
    AssetReference nextMessageIcon;
    AssetReference lastMessageIcon;
    Handle<Canvas::Text> messageText;
    Handle<Animation::TimelinePlayer> changeTimeline;
    Handle<Animation::TimelinePlayer> completeChangeTimeline;

    bool isActive = false;
    // Of the state last shown; the largest at first, so that the first state is always new.
    std::uint64_t revision = std::numeric_limits<std::uint64_t>::max();
    Core::NpcId currentNpcId;
    bool isChanging = false;
    std::vector<Core::DialogueId> currentDialogueIds;
    // Raw pointers that own nothing: the entries must outlive this list, so it must not be kept
    // past the registry that holds them.
    std::vector<const Rules::DialogueEntry*> currentDialogues;
    float blockGoToNextMessage = 0;
    bool isSkippable = false;
    std::vector<UI::TextPage> pages;
    // Counted from 0, like the PageIndex that the text component takes; that component adds the
    // one its text object needs.
    int pageIndex = 0;
    int subPageIndex = 0;
    // A copy of what the text component last reported through OnAnimationStateChanged, not a value
    // worked out here.
    bool isTextAnimating = false;
    // Starts closed, so moving on has to be allowed explicitly, for example by
    // UnlockGoToNextMessage.
    bool canGoToNextMessage = false;
    // Only half of the condition: CanSelectShop also asks for the last page, so setting this early
    // does not yet offer the answers.
    bool isShopSelecting = false;
    // Kept as a member so that the wait outlives the call that starts it and can still be stopped
    // or replaced.
    Routine unblocking;

    // Names the handles, string ids and icons. Values that change while a dialogue runs, such as
    // revision, pages and the flags, are left out, and a new member of that kind belongs with
    // them.
    ORVANE_FIELDS(optionsRoot, optionsContainer, portraitComponent, textComponent, skipButton, skipButtonNextIcon,
                  skipButtonCloseIcon, skipButtonText, nextMessageButtonStringId, closeMessageButtonStringId,
                  nextButton, nextButtonImage, nextMessageIcon, lastMessageIcon, messageText, changeTimeline,
                  completeChangeTimeline)
    ORVANE_METHODS(OnNextClick, OnSkipButtonClick)
};

// Snapshots only: the screen state tells which screen is active, the others what to show on it.
struct NpcDialogueRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NPCDialogueState> NPCDialogueState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerState> PlayerState;
};

struct NpcDialogueRootInternalState {
    bool IsActive = false;
};

// The dialogue screen of a character.
class NpcDialogueRootUIComponent final
    : public UI::RootUIComponent<NpcDialogueRootCurrentState, NpcDialogueRootInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    void Close();
    // Takes any dialogue option in spite of its name; the signature is that of OnOptionClick in
    // DialogueAnimationCurrentState.
    void OnSelectShopClick(const Ref<const Model::DialogueOption>& dialogueOption);
    void OnTextAppearance();

private:
    void OnCreate() override;
    void OnStateChanges() override;

    // Apart from the two services, diaryRegistry and fractionVisualRegistry, each Need member has
    // a Ref of the same type in DialogueAnimationCurrentState. A new dependency of the paging
    // component therefore takes a change in both places.
    Need<Npc::DialogueOrchestratorService> dialogueOrchestratorService;
    Need<Npc::DialogueOptionExecuteService> dialogueOptionExecuteService;
    Need<Rules::NpcVisualRegistry> npcVisualRegistry;
    Need<Rules::DialogueRegistry> dialogueRegistry;
    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::ReputationRestrictionRegistry> reputationRestrictionRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> reputationRestrictionVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<FractionReputation::FractionReputationsContainerUIComponent> reputationsContainerUIComponent;
    Handle<DialogueAnimationUIComponent> animationsComponent;

    ORVANE_FIELDS(dialogueOrchestratorService, dialogueOptionExecuteService, npcVisualRegistry, dialogueRegistry,
                  npcShopVisualRegistry, diaryRegistry, reputationRestrictionsProvider, reputationRestrictionRegistry,
                  reputationRestrictionVisualRegistry, fractionVisualRegistry, localizationProvider, viewToggler,
                  reputationsContainerUIComponent, animationsComponent)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::NpcDialogue
