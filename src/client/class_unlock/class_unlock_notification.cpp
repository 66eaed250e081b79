/*
 * Shows newly unlocked classes one page at a time in a notification window. When the notification
 * becomes active, the root takes the list of classes and reveals the first page; an animator plays
 * a timeline and calls back when it stops. Until that callback the root ignores both state changes
 * and the close button. Each later press of the button moves to the next page, and after the last
 * one the root dispatches the notification that follows.
 */
#include "client/class_unlock/class_unlock_notification.h"

#include <string>

#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/text.h"
#include "ui/images/portraits.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassUnlock {

using Rules::NotificationType;

// Plays the reveal of a class that is not a multiclass pair. It returns early for a pair, which
// the multiclass animator handles, so one reveal does not run both timelines.
void ClassUnlockDefaultAnimatorUIComponent::OnStateChanges() {
    if (!currentState.ClassMulticlassPairRegistry || !currentState.ClassVisualRegistry ||
        currentState.ClassMulticlassPairRegistry->TryGet(currentState.ClassId)) {
        return;
    }
    {
        const auto edit = UpdateComponent(portrait);
        edit->Portraits = currentState.ClassVisualRegistry->Get(currentState.ClassId).Portraits;
        edit->PlayerState = currentState.PlayerState;
    }
    // The old subscription goes before Stop, and the new one comes after it. Otherwise a stop
    // signal from the restart could be taken for the end of the reveal and unlock the page too
    // early.
    stopped.Unsubscribe();
    timeline->Stop();
    stopped = timeline->Stopped.Subscribe(this, &ClassUnlockDefaultAnimatorUIComponent::OnTimelineStopped);
    timeline->Play();
}

void ClassUnlockDefaultAnimatorUIComponent::OnTimelineStopped() {
    // Dropped before the callback, so each playback reports its end once.
    stopped.Unsubscribe();
    currentState.OnCompleted();
}

void ClassUnlockMulticlassAnimatorUIComponent::OnStateChanges() {
    if (!currentState.ClassMulticlassPairRegistry) {
        return;
    }
    const Rules::ClassMulticlassPairEntry* pair =
        currentState.ClassMulticlassPairRegistry->TryGet(currentState.ClassId);
    // The counterpart of the check in the default animator: a class without a pair entry is left
    // to that one.
    if (!pair) {
        return;
    }
    internalState.ClassMulticlassPairEntry = pair;
    // The preview starts with the first class of the pair; OnChangeClassPreview swaps in the
    // second.
    ShowClass(pair->ClassReference1);
    stopped.Unsubscribe();
    timeline->Stop();
    stopped = timeline->Stopped.Subscribe(this, &ClassUnlockMulticlassAnimatorUIComponent::OnTimelineStopped);
    timeline->Play();
}

void ClassUnlockMulticlassAnimatorUIComponent::OnChangeClassPreview() {
    // Empty until a pair has been revealed, so an earlier call changes nothing.
    if (internalState.ClassMulticlassPairEntry) {
        ShowClass(internalState.ClassMulticlassPairEntry->ClassReference2);
    }
}

void ClassUnlockMulticlassAnimatorUIComponent::OnTimelineStopped() {
    stopped.Unsubscribe();
    currentState.OnCompleted();
}

void ClassUnlockMulticlassAnimatorUIComponent::ShowClass(Core::ClassId classId) {
    const Battle::ClassVisualEntry& visual = currentState.ClassVisualRegistry->Get(classId);
    classNameText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.NameKeyId));
    // The colour comes from the fraction of the class being previewed, so name, effect and
    // particles can change colour when the second class appears.
    const Core::FractionId fraction = currentState.ClassConfigRegistry->Get(classId).UnitParameters.Fraction;
    const Color color = currentState.FractionVisualRegistry->Get(fraction).AltarNameColor;
    classNameText->SetColor(color);
    // The effect and the particles are optional parts of the view; name and portrait are not
    // tested.
    if (portraitEffect) {
        portraitEffect->SetTransitionColor(color);
    }
    if (particles) {
        particles->SetStartColor(color);
    }
    const auto edit = UpdateComponent(portrait);
    edit->Portraits = visual.Portraits;
    edit->PlayerState = currentState.PlayerState;
}

void ClassUnlockNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ClassUnlockNotificationRootUIComponent::Back);
    // Both animators share one handler, since a given class sets off only one of them.
    defaultAnimator->InitState().OnCompleted = {this, &ClassUnlockNotificationRootUIComponent::OnCompleteMain};
    multiclassAnimator->InitState().OnCompleted = {this, &ClassUnlockNotificationRootUIComponent::OnCompleteMain};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ClassUnlockNotificationRootUIComponent::OnDefined() {
    // Forced, because the stored locale may equal the current one before any text has been
    // written.
    UpdateRepeatedTexts(currentState.LocalizationState->CurrentLocale, true);
}

// The banner runs the opening words twenty times over, for a band that scrolls.
void ClassUnlockNotificationRootUIComponent::UpdateRepeatedTexts(Configuration::Locale locale, bool force) {
    if (!force && internalState.Locale == locale) {
        return;
    }
    const std::string& opened = localizationProvider->GetLocalizedString(classOpenedId);
    std::string repeated;
    // Each copy ends in a space, so a six-letter text gives 20 times 7, or 140 characters.
    for (int index = 0; index < 20; ++index) {
        repeated += FormatText("{0} ", opened);
    }
    for (const Handle<Canvas::Text>& text : newClassTexts) {
        text->SetText(repeated);
    }
    internalState.Locale = locale;
}

// A page that is being revealed lets nothing in; what changed meanwhile is read with the next change.
void ClassUnlockNotificationRootUIComponent::OnStateChanges() {
    if (internalState.IsAnimated) {
        return;
    }
    const bool isWanted = currentState.NotificationState->ActiveNotification == NotificationType::ClassUnlock;
    // Compared with the old IsActive, so the back target is switched only when the window opens or
    // closes; this must run before IsActive is updated below.
    if (isWanted != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isWanted, *store);
    }
    if (isWanted && !internalState.IsActive) {
        UpdateRepeatedTexts(currentState.LocalizationState->CurrentLocale, false);
        {
            const auto edit = UpdateInternalState();
            // The list is taken only on opening. Changes made to the unlocked classes while the
            // window is open do not alter its pages.
            edit->ClassIds = UI::SharedList<Rules::ClassUnlockParameters>(
                currentState.ClassUnlockNotificationState->UnlockedClasses);
            edit->PageIndex = 0;
            edit->IsActive = true;
        }
        // With nothing to show, Back leaves at once: the next index is 1, which is not below a
        // count of 0.
        if (internalState.ClassIds.Count() == 0) {
            Back();
            return;
        }
        ShowCurrentPage();
        return;
    }
    UpdateInternalState()->IsActive = isWanted;
}

void ClassUnlockNotificationRootUIComponent::ShowCurrentPage() {
    // PageIndex must be within the list here; both callers check the count first.
    const Core::ClassId classId = internalState.ClassIds[internalState.PageIndex].ClassId;
    {
        const auto edit = UpdateInternalState();
        // Holds off Back and OnStateChanges until OnCompleteMain clears it.
        edit->IsAnimated = true;
        edit->CurrentClassId = classId;
        // The count gives the animators a different state for each page, even if the same class is
        // shown twice running.
        edit->Reveals += 1;
    }
    const Battle::ClassVisualEntry& visual = classVisualRegistry->Get(classId);
    classNameText->SetText(localizationProvider->GetLocalizedString(visual.NameKeyId));
    {
        const auto edit = UpdateComponent(classPortrait);
        edit->Portraits = visual.Portraits;
        edit->PlayerState = currentState.PlayerState;
    }
    UpdateComponent(defaultAnimator, {.ClassId = classId,
                                      .Reveal = internalState.Reveals,
                                      .ClassVisualRegistry = classVisualRegistry,
                                      .ClassMulticlassPairRegistry = classMulticlassPairRegistry,
                                      .PlayerState = currentState.PlayerState});
    UpdateComponent(multiclassAnimator, {.ClassId = classId,
                                         .Reveal = internalState.Reveals,
                                         .LocalizationProvider = localizationProvider,
                                         .ClassConfigRegistry = classConfigRegistry,
                                         .ClassVisualRegistry = classVisualRegistry,
                                         .ClassMulticlassPairRegistry = classMulticlassPairRegistry,
                                         .FractionVisualRegistry = fractionVisualRegistry,
                                         .PlayerState = currentState.PlayerState});
    ResetIdle();
    tapToContinue->SetVisible(false);
}

void ClassUnlockNotificationRootUIComponent::ResetIdle() {
    // Back to the first frame, so the idle animation does not stay frozen midway during the next
    // reveal.
    idleDirector->Stop();
    idleDirector->ShowFrameAt(0);
}

void ClassUnlockNotificationRootUIComponent::OnCompleteMain() {
    // From here Back accepts a press again, which is why the prompt appears only now.
    UpdateInternalState()->IsAnimated = false;
    tapToContinue->SetVisible(true);
    idleDirector->Play();
}

void ClassUnlockNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// The next page, or away: back to the details of the last class when the window opened over the class change screen.
void ClassUnlockNotificationRootUIComponent::Back() {
    // A press during the reveal is dropped, not remembered.
    if (internalState.IsAnimated) {
        return;
    }
    ResetIdle();
    const int next = internalState.PageIndex + 1;
    UpdateInternalState()->PageIndex = next;
    // With three classes the pages are 0, 1 and 2; after page 2 the next index is 3, and the
    // window leaves.
    if (next < internalState.ClassIds.Count()) {
        ShowCurrentPage();
        return;
    }
    if (currentState.ScreenState->ActiveScreen == Rules::ScreenType::ClassChange) {
        // The selected class goes out in the same dispatch as the details notification, ahead of
        // it, so that the details have their class.
        store->Dispatch(
            Model::ClassChangeSelectedClassChangedEvent{.ClassId = internalState.CurrentClassId},
            Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassChangeDetails});
        return;
    }
    // The view is not hidden here. IsActive falls in OnStateChanges once another notification is
    // active, and OnRender follows it.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

} // namespace Orvane::Client::ClassUnlock

ORVANE_DESCRIBE_HERE(Orvane::Client::ClassUnlock::ClassUnlockDefaultAnimatorUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassUnlock::ClassUnlockMulticlassAnimatorUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassUnlock::ClassUnlockNotificationRootUIComponent)
