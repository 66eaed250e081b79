/*
 * Plays a message as one tween sequence that ends by calling Hide. The running sequence doubles as
 * the busy flag that Show checks, and Reset stops it before hiding the view.
 */
#include "battle/render/hud/widgets/pvp_message_popup.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void PVPMessagePopupUIComponent::Reset() {
    sequence.Stop();
    if (viewToggler) {
        viewToggler->SetVisible(false);
    }
}

void PVPMessagePopupUIComponent::Show() {
    if (sequence.IsRunning()) {
        return;
    }
    if (viewToggler) {
        viewToggler->SetVisible(true);
    }
    // With no group to fade, the view still stays up for the same total, by default 0.2 + 1.5 +
    // 0.2 = 1.9 seconds.
    if (!rootGroup) {
        sequence = Animation::Tween::Delay(revealDuration + showDuration + hideDuration)
                       .Call({this, &PVPMessagePopupUIComponent::Hide});
        return;
    }
    rootGroup->SetAlpha(0);
    sequence = Animation::Tween::Alpha(rootGroup, 1, revealDuration, fadeInOutCurve)
                   .Wait(showDuration)
                   .Then(Animation::Tween::Alpha(rootGroup, 0, hideDuration, fadeInOutCurve))
                   .Call({this, &PVPMessagePopupUIComponent::Hide});
}

void PVPMessagePopupUIComponent::Hide() {
    if (viewToggler) {
        viewToggler->SetVisible(false);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::PVPMessagePopupUIComponent)
