#include "ui/scroll/revealing_dynamic_scroll.h"

#include <utility>

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/canvas_group.h"

namespace Orvane::UI {
namespace {

// Where one view's fade stands, by game time. It counts from the start of the frame that began it, since what revealed
// the view came within that frame: the first frame drawn shows its own share of the fade, and a slow frame shows the
// views instead of an empty page.
class FadeTiming {
public:
    FadeTiming(float delay, float duration)
        : begin(Clock::PreciseTime() - Clock::DeltaTime() + delay), duration(duration) {}

    // From 0 before the view's turn to 1 once it is whole.
    float Progress() const {
        const double elapsed = Clock::PreciseTime() - begin;
        if (duration <= 0) {
            return elapsed >= 0 ? 1.0f : 0.0f;
        }
        return Clamp01(static_cast<float>(elapsed / duration));
    }

private:
    double begin;
    float duration;
};

} // namespace

// A fade begun while the list is hidden would stop at its first wait and leave the views faded out.
void RevealingDynamicScrollBase::RevealActiveViews() {
    if (IsSwitchedOn()) {
        Reveal();
    } else {
        revealOnEnable = true;
    }
}

void RevealingDynamicScrollBase::OnEnabled() {
    if (std::exchange(revealOnEnable, false)) {
        Reveal();
    }
}

void RevealingDynamicScrollBase::Reveal() {
    for (const Routine& fade : std::exchange(reveals, {})) {
        fade.Stop();
    }
    float delay = 0;
    for (const View& view : ActiveViews()) {
        reveals.push_back(Fade(Handle<Canvas::CanvasGroup>(&view->ViewGroup()), delay));
        delay += revealDelay;
    }
    if (const Handle<Canvas::CanvasGroup> last = RevealedAfterTheViews()) {
        reveals.push_back(Fade(last, delay));
    }
}

Routine RevealingDynamicScrollBase::Fade(Handle<Canvas::CanvasGroup> group, float delay) {
    const FadeTiming timing(delay, revealDuration);
    while (group) {
        const float time = timing.Progress();
        group->SetAlpha(Clamp01(revealCurve.Evaluate(time)));
        if (time >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Orvane::UI
