#pragma once

#include <limits>

#include "platform/animation/ease.h"
#include "platform/base/async/task.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"

namespace Orvane {
class Transform;
}

namespace Orvane::Animation {

class TweenNode;

enum class CycleMode : std::uint8_t { Restart, Yoyo };

// A change over game time, or a sequence of them. It runs from the moment it is made, whether or not this handle is
// kept, and takes its first step at the next animation update. It ends when it completes, when it is stopped, and when
// the object that one of its setters is bound to dies. Only completing runs the calls at its end.
//
//     fade.Stop();
//     fade = Tween::Alpha(group, 1, 0.2f, curve).Wait(1.5f).Then(Tween::Alpha(group, 0, 0.2f)).Call({this,
//     &Popup::Hide});
class Tween {
public:
    static constexpr int Forever = std::numeric_limits<int>::max();

    // Nothing runs. Appending to it, or to one that has ended, starts a new sequence.
    Tween() = default;

    static Tween Value(float from, float to, float duration, Callback<void(float)> set, Easing ease = {});
    static Tween Value(Vector2 from, Vector2 to, float duration, Callback<void(Vector2)> set, Easing ease = {});
    static Tween Value(Vector3 from, Vector3 to, float duration, Callback<void(Vector3)> set, Easing ease = {});
    static Tween Value(Color from, Color to, float duration, Callback<void(Color)> set, Easing ease = {});

    // These start from the value that the target has when their turn comes, unless From gives one.
    static Tween Position(const Handle<Transform>& target, Vector3 to, float duration, Easing ease = {});
    static Tween LocalPosition(const Handle<Transform>& target, Vector3 to, float duration, Easing ease = {});
    static Tween Scale(const Handle<Transform>& target, float to, float duration, Easing ease = {});
    // Of anything with Alpha and SetAlpha: a canvas group, an image, a text.
    template <class Pointer>
    static Tween Alpha(const Pointer& target, float to, float duration, Easing ease = {}) {
        auto* faded = &*target;
        const auto get = [faded] { return Vector4(faded->Alpha()); };
        const auto set = [faded](Vector4 alpha) { faded->SetAlpha(alpha.x); };
        return Of(get, {faded, set}, Vector4(to), duration, std::move(ease));
    }

    static Tween Delay(float seconds) { return Tween().Wait(seconds); }

    // For a single change, before anything is appended to it.
    Tween& From(float start) { return From(Vector3(start)); }
    Tween& From(Vector3 start);
    // Plays everything so far `count` times in all. Yoyo, for a single change, plays every second cycle backwards.
    Tween& Cycles(int count, CycleMode mode = CycleMode::Restart);
    // No frame moves the whole tween on by more than this much game time, so that a long frame, such as the first
    // ones of a scene, does not play most of a change that the player is meant to see.
    Tween& StepsAtMost(float seconds);

    // Appending takes the other tween over: from then on it runs and stops as a part of this one.
    Tween& Then(const Tween& next);
    // Starts together with what was appended last.
    Tween& With(const Tween& other);
    Tween& Wait(float seconds);
    Tween& Call(Action action);

    bool IsRunning() const;
    // Leaves the values where they are.
    void Stop() const;
    // Ends with the tween, whichever way that ends.
    Task<> Ended() const;

    static void StopAll();

    bool operator==(const Tween&) const = default;

private:
    explicit Tween(Ref<TweenNode> started);

    static Tween Of(Callback<Vector4()> get, Callback<void(Vector4)> set, Vector4 to, float duration, Easing ease);
    template <class T>
    static Tween Between(Vector4 from, Vector4 to, float duration, Callback<void(T)> set, Easing ease);
    Tween& Append(Ref<TweenNode> step, bool withPrevious);

    Handle<TweenNode> node;
};

} // namespace Orvane::Animation
