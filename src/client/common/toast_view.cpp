/*
 * Plays the waiting toasts in turn: OnFrame counts the current one down and hides it, then
 * ShowNext looks for one with a higher sequence number.
 */
#include "client/common/toast_view.h"

#include "platform/base/clock.h"
#include "platform/device/native_bridge.h"

namespace Orvane::Client::Common {

void ToastView::OnEnabled() {
    // Enabling drops a toast cut short; lastShownSequence stays, so it is not shown again.
    root->SetActive(false);
    secondsLeft = 0;
}

void ToastView::OnFrame() {
    if (secondsLeft > 0) {
        // Unscaled time lets a toast run out even while game time is stopped.
        secondsLeft -= Clock::UnscaledDeltaTime();
        if (secondsLeft > 0) {
            return;
        }
        root->SetActive(false);
    }
    ShowNext();
}

void ToastView::ShowNext() {
    // Takes the first newer entry, so the list must be in rising order: showing 5 before 4 would
    // skip 4 for good.
    for (const NativeUtils::ShownToast& toast : NativeUtils::DesktopToasts()) {
        if (toast.Sequence <= lastShownSequence) {
            continue;
        }
        lastShownSequence = toast.Sequence;
        text->SetText(toast.Message);
        root->SetActive(true);
        secondsLeft = toast.Duration == NativeUtils::ToastDuration::Long ? NativeUtils::LongToastSeconds
                                                                         : NativeUtils::ShortToastSeconds;
        return;
    }
}

} // namespace Orvane::Client::Common
