/*
 * Binds diary widgets to snapshots of the game state. A widget's current-state struct carries its
 * input (snapshots, a diary id or a list of ids, the shared context), and a separate
 * internal-state struct, where there is one, holds values the widget keeps for itself. Clicks on
 * the details and buy buttons travel the other way, through actions that the owner puts into the
 * current state. The portrait container takes a list of diary ids and has single portraits as its
 * item views, so one diary snapshot and one context serve the whole row.
 */
#pragma once

#include <vector>

#include "client/diary/diary_context.h"
#include "client/notifiers/notifiers.h"
#include "platform/canvas/declarations.h"
#include "state/diaries/diaries_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Diary {

// The diaries decide whether the button counts as active; the notifiers are a separate snapshot,
// so a change in either one reaches the button.
struct DiariesHudButtonCurrentState {
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

// The button that opens the diary screen, shown once a diary is open. A new diary shows the "new" badge in place of
// the ordinary one.
class DiariesHudButtonRootUIComponent final : public UI::RootUIComponent<DiariesHudButtonCurrentState> {
public:
    // Progress records are what counts here, not premium: with no record the answer is false, and
    // the first one makes it true.
    bool IsDiariesActive() const { return currentState.DiariesState->DiaryProgressStates.Count() > 0; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnDiaryClick();

    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Notifiers::NotifierUIComponent> newNotifier;
    Handle<Notifiers::NotifierUIComponent> notifier;
    Core::NotifierSectionId diarySectionId;
    Core::NotifierSectionId newDiarySectionId;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(activeNotifiersProvider, viewToggler, newNotifier, notifier, diarySectionId, newDiarySectionId,
                  button)
    ORVANE_METHODS(OnDiaryClick)
};

struct DiaryFractionProgressCurrentState {
    Core::DiaryId SelectedDiaryId;
    // Supplied by the owner. The widget only forwards the click, so where the details open is
    // decided outside it.
    Action OnDetailsClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<DiaryContext> Context;
};

struct DiaryFractionProgressInternalState {
    Core::DiaryId SelectedDiaryId;
    // Points to an entry that this struct does not own; null until one has been stored.
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    // Starts below zero, so a level that has not been read yet cannot be mistaken for level 0.
    int CurrentLevel = -1;
    int CurrentStageChainsCount = 0;
    bool IsMaxLevel = false;
};

// The reputation with the selected diary's fraction: its level, the next one, and the chains of the stage under way.
class DiaryFractionProgressUIComponent final
    : public UI::UIComponent<DiaryFractionProgressCurrentState, DiaryFractionProgressInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnDetails() { currentState.OnDetailsClick(); }

    Handle<UI::ContentImage> fractionIcon;
    Handle<UI::ContentImage> bigFractionIcon;
    Handle<Canvas::Text> fractionLabelText;
    Handle<Canvas::Text> currentLevelText;
    Core::UILocalizationId currentLevelMaskId;
    Handle<SceneObject> nextLevelRoot;
    Handle<Canvas::Text> nextLevelText;
    Handle<UI::ProgressUIComponent> progress;
    Handle<Canvas::Image> progressFill;
    Handle<Canvas::Button> detailsButton;

    ORVANE_FIELDS(fractionIcon, bigFractionIcon, fractionLabelText, currentLevelText, currentLevelMaskId, nextLevelRoot,
                  nextLevelText, progress, progressFill, detailsButton)
};

struct DiaryPremiumCurrentState {
    Core::DiaryId SelectedDiaryId;
    // The purchase itself lies with the owner: OnBuyClick runs this action and changes no state of
    // its own.
    Action OnBuyPremiumClick;
    Snapshot<State::DiariesState> DiariesState;
    Ref<DiaryContext> Context;
};

struct DiaryPremiumInternalState {
    Core::DiaryId SelectedDiaryId;
};

// Whether the selected diary's premium is active, with the button that buys it while it is not.
class DiaryPremiumUIComponent final : public UI::UIComponent<DiaryPremiumCurrentState, DiaryPremiumInternalState> {
    void OnCreate() override;
    void OnRender() override;
    void OnBuyClick() { currentState.OnBuyPremiumClick(); }

    Handle<Canvas::Button> buyPremiumButton;
    Handle<SceneObject> premiumActiveIndicator;
    Handle<UI::ContentImage> fractionIcon;

    ORVANE_FIELDS(buyPremiumButton, premiumActiveIndicator, fractionIcon)
};

struct DiaryPremiumPortraitPreviewCurrentState {
    Core::DiaryId DiaryId;
    Snapshot<State::DiariesState> DiariesState;
    Ref<DiaryContext> Context;
};

struct DiaryPremiumPortraitPreviewInternalState {
    Core::DiaryId DiaryId;
    // Not owned, and null until an entry for the diary has been stored, so code that draws the
    // portrait has to allow for null.
    const Rules::NpcVisualEntry* NpcEntry = nullptr;
};

// The portrait of a diary's character, lit while the diary has premium.
class DiaryPremiumPortraitPreviewUIComponent final
    : public UI::UIComponent<DiaryPremiumPortraitPreviewCurrentState, DiaryPremiumPortraitPreviewInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> portrait;
    Handle<SceneObject> portraitEffect;
    Handle<SceneObject> collectedIndicator;

    ORVANE_FIELDS(portrait, portraitEffect, collectedIndicator)
};

struct DiaryPremiumPortraitPreviewsContainerCurrentState {
    // The offer block builds this list from the ids of a premium config entry together with the
    // registry that entry came from.
    UI::SharedList<Core::DiaryId> DiaryIds;
    Snapshot<State::DiariesState> DiariesState;
    Ref<DiaryContext> Context;
};

// A row of premium portraits. The owner updates only this container, with the ids, the diary
// snapshot and the context, and never addresses a single portrait.
class DiaryPremiumPortraitPreviewsContainerUIComponent final
    : public UI::ContainerUIComponent<DiaryPremiumPortraitPreviewsContainerCurrentState, UI::None,
                                      DiaryPremiumPortraitPreviewUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::Diary
