#pragma once

#include "platform/animation/tween.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {

// A short message that fades in, stays and fades out, such as why the PvP switch is locked.
class PVPMessagePopupUIComponent final : public Component {
public:
    // Does nothing while a message is on show.
    void Show();

private:
    void OnInstantiated() override { Reset(); }
    void OnDestroyed() override { Reset(); }
    void Reset();
    void Hide();

    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<UI::ViewToggler> viewToggler;
    float showDuration = 1.5f;
    float revealDuration = 0.2f;
    float hideDuration = 0.2f;
    Curve fadeInOutCurve;

    Animation::Tween sequence;

    ORVANE_FIELDS(rootGroup, viewToggler, showDuration, revealDuration, hideDuration, fadeInOutCurve)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::PVPMessagePopupUIComponent)
