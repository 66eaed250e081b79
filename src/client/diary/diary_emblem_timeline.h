#pragma once

#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "platform/scene/routine.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Animation {
class ParticleSystem;
class TimelinePlayer;
} // namespace Orvane::Animation

namespace Orvane::Client::Diary {

// A fraction's emblem that a timeline turns from its dim picture into its lit one, with a transition effect and sparks
// in the fraction's colour: the announcement of a diary, and each diary's emblem in the premium popup.
class DiaryEmblemTimelineBase : public UI::UIComponentBase {
protected:
    // Both pictures and the colour; then, while it is switched on, what the emblem shows and plays.
    void Paint(const AssetReference& dim, const AssetReference& lit, const Color& color);
    // Once its state has come, and again a frame after it is switched on.
    virtual void UpdateAnimationState() = 0;
    // The timeline stands at this time, and a play that waits is dropped.
    void StopAt(float seconds);
    // Plays the timeline after so many seconds, in place of a play that waits.
    void PlayAfter(float delay);
    float Duration() const;

    Handle<Canvas::GraphicEffect> transitionEffect;
    float startDelay = 0.5f;

private:
    // The timeline's own object comes on with this one, so its first picture is set a frame later.
    void OnEnabled() override { deferred = UpdateNextFrame(); }
    Routine UpdateNextFrame();
    Routine Play(float delay);

    Handle<UI::ContentImage> disabledIcon;
    Handle<UI::ContentImage> icon;
    Handle<Animation::TimelinePlayer> timeline;
    Handle<Animation::ParticleSystem> particles;
    Routine delayedPlay;
    Routine deferred;

    ORVANE_FIELDS(disabledIcon, icon, timeline, transitionEffect, particles, startDelay)
};

} // namespace Orvane::Client::Diary
