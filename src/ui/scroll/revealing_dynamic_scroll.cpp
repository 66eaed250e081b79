#include "ui/scroll/revealing_dynamic_scroll.h"

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/canvas_group.h"

namespace Orvane::UI {
namespace {

// Where one group's fade stands, by game time. It counts from the start of the frame that began it, since what revealed
// the group came within that frame: the first frame drawn shows its own share of the fade, and a slow frame shows the
// views instead of an empty page.
class FadeTiming {
public:
    FadeTiming(float delay, float duration)
        : begin(Clock::PreciseTime() - Clock::DeltaTime() + delay), duration(duration) {}

    // From 0 before the group's turn to 1 once it is whole.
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

Routine Fade(Component& /*owner*/, Handle<Canvas::CanvasGroup> group, float delay, float duration, Curve curve) {
    const FadeTiming timing(delay, duration);
    while (group) {
        const float time = timing.Progress();
        group->SetAlpha(Clamp01(curve.Evaluate(time)));
        if (time >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace

void ViewsReveal::Start(Component& owner, std::span<const Handle<Canvas::CanvasGroup>> groups, float duration,
                        float delay, const Curve& curve) {
    for (const Routine& fade : std::exchange(fades, {})) {
        fade.Stop();
    }
    float start = 0;
    for (const Handle<Canvas::CanvasGroup>& group : groups) {
        fades.push_back(Fade(owner, group, start, duration, curve));
        start += delay;
    }
}

} // namespace Orvane::UI
