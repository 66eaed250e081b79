/*
 * Carries out the ways to show and hide an object: canvas group values, a fade, an animator
 * trigger, a delay or a pair of timelines. Where a change takes time, a callback from a tween, a
 * clip or a player completes it, so a new request has to cancel that callback or wait for it.
 * Switching an object on or off can run its lifecycle methods midway, so the order of flags and
 * switches matters.
 */
#include "ui/togglers/togglers.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

using Animation::Tween;

void CanvasGroupToggler::SetVisible(bool isVisible) {
    Canvas::CanvasGroup& group = Group();
    group.SetAlpha(isVisible ? 1 : 0);
    group.SetBlocksPointer(isVisible);
    group.SetInteractable(isVisible);
}

void AnimatedCanvasGroupToggler::SetVisible(bool isVisible) {
    // A fade that has not taken its first step yet is at alpha 0 too.
    if (!isVisible && !IsVisible() && !fade.IsRunning()) {
        return;
    }
    const float endValue = isVisible ? 1 : 0;
    // A reveal at alpha 0.97 is within 0.05 of its goal and ends at once. A hide that catches a
    // reveal before its first step also lands here, at alpha 0.
    if (std::abs(Group().Alpha() - endValue) < 0.05f || !Owner().IsActiveInHierarchy()) {
        ForceSetVisible(isVisible);
        return;
    }
    fade.Stop();
    fade = Tween::Alpha(&Group(), endValue, isVisible ? revealDuration : hideDuration, fadeInOutCurve)
               .Call({this, [this, isVisible] { ForceSetVisible(isVisible); }});
}

void AnimatedCanvasGroupToggler::ForceSetVisible(bool isVisible) {
    fade.Stop();
    // Qualified, because a virtual call would return to the fading SetVisible, which can call this
    // method again.
    CanvasGroupToggler::SetVisible(isVisible);
    Owner().SetActive(isVisible);
}

// A hide asked for before the creation is over once the object is off: no animation is left to end it.
void AnimationToggler::OnInstantiated() {
    if (disableOnCreation && !wasShown) {
        isHiding = false;
        Owner().SetActive(false);
    }
}

void AnimationToggler::Show() {
    // Set first: switching the object on may create it, and OnInstantiated could then switch it
    // off again.
    wasShown = true;
    needShow = isHiding;
    if (!isHiding && !Owner().IsActiveSelf()) {
        SetInteractable(true);
        // Hiding what was hidden already has left the trigger set, which would hide it again at once.
        animator->ResetTrigger("fadeOut");
        Owner().SetActive(true);
    }
}

void AnimationToggler::Hide() {
    SetInteractable(false);
    needShow = false;
    // An object that is off plays no clip to end the hide, so isHiding stays as it was.
    isHiding |= Owner().IsActiveSelf();
    animator->SetTrigger("fadeOut");
}

void AnimationToggler::SetInteractable(bool value) {
    if (const auto canvasGroup = GetComponent<Canvas::CanvasGroup>()) {
        canvasGroup->SetInteractable(value);
    }
}

void AnimationToggler::OnHideAnimationFinished() {
    if (destroyAfterHideAnimation) {
        Owner().Destroy();
    }
    if (disableAfterHideAnimation) {
        Owner().SetActive(false);
    }
    // Cleared first, since Show only sets needShow while a hide runs.
    isHiding = false;
    HideAnimationFinished.Emit(*this);
    if (needShow) {
        Show();
    }
}

void DelayedToggler::SetVisible(bool isVisible) {
    // Repeating a request does not restart its delay. With the default delays, a show taken back
    // after 0.2 s never reaches the target.
    if (requestedVisibility == isVisible) {
        return;
    }
    requestedVisibility = isVisible;
    delayedChange.Stop();
    delayedChange =
        Tween::Delay(isVisible ? showDelaySeconds : hideDelaySeconds).Call({this, [this, isVisible] {
                                                                                target->SetActive(isVisible);
                                                                            }});
}

void DelayedToggler::ForceSetVisible(bool isVisible) {
    delayedChange.Stop();
    requestedVisibility = isVisible;
    target->SetActive(isVisible);
}

void TimelineToggler::OnInstantiated() {
    if (!wasShown) {
        Owner().SetActive(false);
    }
}

void TimelineToggler::OnEnabled() {
    if (isVisible != newVisible) {
        ForceSetVisible(newVisible);
    }
}

void TimelineToggler::OnDisabled() {
    // A transition cut off by disabling falls back to the last completed state: halfway through a
    // show, isVisible is still false.
    if (isVisible != newVisible) {
        newVisible = isVisible;
        ForceSetVisible(isVisible);
    }
}

void TimelineToggler::SetVisible(bool value) {
    // A request that is taken back before its frame has come must not happen after all.
    if (value == newVisible && postponed.IsRunning()) {
        ForceSetVisible(value);
    }
    if (value == newVisible) {
        return;
    }
    // Comes before ShowObject: the subscription still stands, so a Stopped sent here runs
    // Complete, which switches the object off after a hide.
    if (currentDirector) {
        currentDirector->Stop();
    }
    if (value) {
        ShowObject();
    } else if (!IsSwitchedOn()) {
        ForceSetVisible(false);
        return;
    }
    postponed.Stop();
    // newVisible keeps its old value while the change waits, which is how the first check
    // recognises a request taken back.
    if (const auto& director = DirectorFor(value); director && !director->Owner().IsActiveInHierarchy()) {
        postponed = Tween::Delay(0).Call({this, [this, value] { ForceSetVisible(value); }});
        return;
    }
    Play(value);
}

void TimelineToggler::ForceSetVisible(bool value) {
    postponed.Stop();
    if (const auto interrupted = ForgetDirector()) {
        interrupted->Stop();
    }
    // Equal before ShowObject, so that OnEnabled finds no open transition and does not come back
    // here.
    isVisible = newVisible = value;
    if (value) {
        ShowObject();
    }
    if (const auto& director = DirectorFor(value)) {
        director->ShowFrameAt(director->Duration());
    }
    Complete();
}

void TimelineToggler::ShowObject() {
    wasShown = true;
    Owner().SetActive(true);
}

void TimelineToggler::Play(bool value) {
    newVisible = value;
    const auto& director = DirectorFor(value);
    if (!director) {
        Complete();
        return;
    }
    director->Restart();
    currentDirector = director;
    // Subscribed after Restart, so that nothing Restart emits can pass for the end.
    director->Stopped.Subscribe(this, &TimelineToggler::Complete);
}

void TimelineToggler::Complete() {
    ForgetDirector();
    // Settled before the switch-off, or OnDisabled would take the finished hide for an interrupted
    // one.
    isVisible = newVisible;
    if (!isVisible) {
        Owner().SetActive(false);
    }
}

Handle<Animation::TimelinePlayer> TimelineToggler::ForgetDirector() {
    if (currentDirector) {
        currentDirector->Stopped.Unsubscribe(this, &TimelineToggler::Complete);
    }
    return std::exchange(currentDirector, nullptr);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::VisualObjectToggler)
ORVANE_DESCRIBE_HERE(Orvane::UI::CanvasGroupToggler)
ORVANE_DESCRIBE_HERE(Orvane::UI::AnimatedCanvasGroupToggler)
ORVANE_DESCRIBE_HERE(Orvane::UI::AnimationToggler)
ORVANE_DESCRIBE_HERE(Orvane::UI::DelayedToggler)
ORVANE_DESCRIBE_HERE(Orvane::UI::TimelineToggler)
