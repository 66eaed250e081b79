#include "platform/animation/tween_node.h"

#include "platform/base/log.h"

namespace Orvane::Animation {

namespace {

// Frame times are rounded, and ten frames of a tenth of a second have to complete a tween of one second.
constexpr double Tolerance = 1e-6;
// A cycle far shorter than a frame, or of no length, falls behind rather than holding the frame up.
constexpr int MaxCyclesPerFrame = 64;

} // namespace

void TweenNode::PlayTo(double time) {
    for (int played = 0; played < MaxCyclesPerFrame && IsAlive() && !IsComplete(); ++played) {
        const double length = CycleLength();
        const double local = time - length * cycle;
        const bool isEnd = local >= length - Tolerance;
        PlayCycleTo(isEnd ? length : local, isEnd);
        // A call at the end may have appended to the sequence.
        if (!isEnd || CycleLength() != length) {
            return;
        }
        if (++cycle < Cycles) {
            RewindCycle();
        }
    }
}

void TweenNode::Rewind() {
    cycle = 0;
    RewindCycle();
}

void TweenNode::StopTree() {
    const Ref<TweenNode> root = &Root();
    root->ExpireTree();
    for (const auto& waiter : std::exchange(root->waiting, {})) {
        waiter.SetResult();
    }
}

Task<> TweenNode::Ended() {
    return Root().waiting.emplace_back().GetTask();
}

void TweenNode::BecomePartOf(TweenNode& sequence) {
    parent = &sequence;
    for (const auto& waiter : std::exchange(waiting, {})) {
        Root().waiting.push_back(waiter);
    }
}

void ChangeNode::PlayCycleTo(double time, bool isEnd) {
    if (!Set) {
        StopTree();
        return;
    }
    if (!From) {
        From = Get();
    }
    const bool backwards = Mode == CycleMode::Yoyo && cycle % 2 == 1;
    const Vector4 start = backwards ? To : *From;
    const Vector4 end = backwards ? *From : To;
    const float share = Shape(isEnd ? 1 : static_cast<float>(time / Duration));
    Set(share == 1 ? end : Lerp(start, end, share));
}

void PauseNode::PlayCycleTo(double, bool isEnd) {
    if (isEnd) {
        Log::Guarded(atEnd);
    }
}

void SequenceNode::Add(Ref<TweenNode> step, bool withPrevious) {
    const double start = withPrevious && !steps.empty() ? steps.back().Start : length;
    length = Max(length, start + step->Length());
    step->BecomePartOf(*this);
    steps.push_back({start, std::move(step)});
}

void SequenceNode::PlayCycleTo(double time, bool isEnd) {
    // By index, as a call may append; what it appends waits for the next frame.
    for (std::size_t index = 0, count = steps.size(); index < count && IsAlive(); ++index) {
        const double local = time - steps[index].Start;
        TweenNode& step = *steps[index].Node;
        if (local >= -Tolerance) {
            step.PlayTo(isEnd ? step.Length() : Max(local, 0.0));
        }
    }
}

void SequenceNode::RewindCycle() {
    for (const Step& step : steps) {
        step.Node->Rewind();
    }
}

void SequenceNode::ExpireTree() {
    Expire();
    for (const Step& step : steps) {
        step.Node->ExpireTree();
    }
}

} // namespace Orvane::Animation
