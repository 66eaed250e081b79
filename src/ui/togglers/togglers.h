#pragma once

#include <optional>

#include "platform/animation/animator.h"
#include "platform/animation/timeline_player.h"
#include "platform/animation/tween.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::UI {

// Switches its own object.
class VisualObjectToggler final : public ViewToggler {
public:
    void SetVisible(bool isVisible) override { Owner().SetActive(isVisible); }
    bool IsVisible() const override { return Owner().IsActiveSelf(); }
};

// Hides a canvas group and leaves its objects active.
class CanvasGroupToggler : public ViewToggler {
public:
    void SetVisible(bool isVisible) override;
    bool IsVisible() const override { return Group().Alpha() > 0; }

protected:
    // That of its own object unless another is set.
    Canvas::CanvasGroup& Group() const { return canvasGroup ? *canvasGroup : *GetComponent<Canvas::CanvasGroup>(); }

private:
    Handle<Canvas::CanvasGroup> canvasGroup;

    ORVANE_FIELDS(canvasGroup)
};

// Fades a canvas group, and switches its own object at the end. An object that is not active appears without a fade.
class AnimatedCanvasGroupToggler final : public CanvasGroupToggler {
public:
    void SetVisible(bool isVisible) override;
    void ForceSetVisible(bool isVisible) override;

private:
    void OnDisabled() override { fade.Stop(); }

    float revealDuration = 0.2f;
    float hideDuration = 0.2f;
    Curve fadeInOutCurve;
    Animation::Tween fade;

    ORVANE_FIELDS(revealDuration, hideDuration, fadeInOutCurve)
};

// Shows its object by switching it on and hides it by the trigger "fadeOut". The clips call the two methods at their
// ends.
class AnimationToggler final : public ViewToggler {
public:
    void SetVisible(bool isVisible) override { isVisible ? Show() : Hide(); }
    bool IsVisible() const override { return Owner().IsActiveSelf() || isHiding; }

    void OnShowAnimationFinished() { ShowAnimationFinished.Emit(*this); }
    void OnHideAnimationFinished();

    Signal<AnimationToggler&> ShowAnimationFinished;
    Signal<AnimationToggler&> HideAnimationFinished;

private:
    void OnInstantiated() override;
    void Show();
    void Hide();
    void SetInteractable(bool value);

    bool disableOnCreation = false;
    bool disableAfterHideAnimation = false;
    bool destroyAfterHideAnimation = false;
    Handle<Animation::Animator> animator;

    bool isHiding = false;
    bool needShow = false;
    // It may be shown before it is created, or be created by being shown.
    bool wasShown = false;

    ORVANE_FIELDS(disableOnCreation, disableAfterHideAnimation, destroyAfterHideAnimation, animator)
    ORVANE_METHODS(OnShowAnimationFinished, OnHideAnimationFinished)
};

// Switches a target after a delay, so that what is over quickly never shows.
class DelayedToggler final : public ViewToggler {
public:
    void SetVisible(bool isVisible) override;
    void ForceSetVisible(bool isVisible) override;
    // What was asked for last, even before its delay has passed.
    bool IsVisible() const override { return requestedVisibility ? *requestedVisibility : target->IsActiveSelf(); }

private:
    Handle<SceneObject> target;
    float showDelaySeconds = 0.5f;
    float hideDelaySeconds = 0;

    Animation::Tween delayedChange;
    std::optional<bool> requestedVisibility;

    ORVANE_FIELDS(target, showDelaySeconds, hideDelaySeconds)
};

// Plays one timeline to show its object and another to hide it. It starts hidden.
class TimelineToggler final : public ViewToggler {
public:
    void SetVisible(bool value) override;
    void ForceSetVisible(bool value) override;
    // As of the last transition that was completed.
    bool IsVisible() const override { return isVisible; }

private:
    void OnInstantiated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    const Handle<Animation::TimelinePlayer>& DirectorFor(bool value) const {
        return value ? enableDirector : disableDirector;
    }
    void ShowObject();
    void Play(bool value);
    void Complete();
    // Gives the player that it was listening to, if any.
    Handle<Animation::TimelinePlayer> ForgetDirector();

    Handle<Animation::TimelinePlayer> enableDirector;
    Handle<Animation::TimelinePlayer> disableDirector;

    Handle<Animation::TimelinePlayer> currentDirector;
    // The change that waits for a frame because its player is not active.
    Animation::Tween postponed;
    bool isVisible = false;
    bool newVisible = false;
    // It may be shown before it is created, or be created by being shown.
    bool wasShown = false;

    ORVANE_FIELDS(enableDirector, disableDirector)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::VisualObjectToggler)
ORVANE_DESCRIBED_ONCE(Orvane::UI::CanvasGroupToggler)
ORVANE_DESCRIBED_ONCE(Orvane::UI::AnimatedCanvasGroupToggler)
ORVANE_DESCRIBED_ONCE(Orvane::UI::AnimationToggler)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DelayedToggler)
ORVANE_DESCRIBED_ONCE(Orvane::UI::TimelineToggler)
