#include "platform/base/async/waits.h"

#include <optional>
#include <vector>

#include "platform/base/async/completion_source.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"

namespace Orvane {

namespace {

using TimeSource = double (*)();

// A task to complete, or, for a coroutine that waits in place, the resume of its frame.
struct Wait {
    bool IsOver() const { return Clock::FrameCount() >= FirstFrame && (!Now || Now() >= Deadline); }
    bool IsCompleted() const { return Source && Source->IsCompleted(); }

    void End() const {
        if (Source) {
            Source->TrySetResult();
        } else {
            Continue();
        }
    }

    CancellationToken Token;
    int FirstFrame = 0;
    TimeSource Now = nullptr;
    double Deadline = 0;
    std::optional<CompletionSource<>> Source = CompletionSource<>();
    Action Continue;
};

struct PendingWaits {
    std::vector<Wait> InFrame;
    std::vector<Wait> AtEndOfFrame;
    // What a resume gathers, kept between frames so that a frame allocates nothing for it.
    std::vector<Wait> Over;
};

PendingWaits& Pending() {
    return ProcessState::Get<PendingWaits>();
}

Task<> Begin(std::vector<Wait>& waits, const Wait& wait) {
    waits.push_back(wait);
    wait.Source->CancelOn(wait.Token);
    return wait.Source->GetTask();
}

// The span is shortened by the precision of a float, or 0.1f would outlast a frame of exactly a tenth of a second.
Task<> BeginTimed(float seconds, TimeSource now, CancellationToken token) {
    const double span = seconds > 0 ? seconds * (1 - 2e-7) : 0;
    return Begin(Pending().InFrame, {std::move(token), Clock::FrameCount() + 1, now, now() + span});
}

// Those that are over leave the list before the first resumes, since what resumes adds to it.
void Resume(std::vector<Wait>& waits) {
    // Taken out of its keeping while it is used, so that a resume within a resume gathers in a list of its own.
    std::vector<Wait> over = std::move(Pending().Over);
    over.clear();
    std::erase_if(waits, [&](const Wait& wait) {
        if (!wait.IsCompleted() && !wait.IsOver()) {
            return false;
        }
        over.push_back(wait);
        return true;
    });
    for (const Wait& wait : over) {
        wait.End();
    }
    over.clear();
    if (over.capacity() > Pending().Over.capacity()) {
        Pending().Over = std::move(over);
    }
}

} // namespace

Task<> NextFrame(CancellationToken token) {
    return Begin(Pending().InFrame, {std::move(token), Clock::FrameCount() + 1});
}

void Detail::ResumeAtNextFrame(Action resume) {
    Pending().InFrame.push_back(
        {.FirstFrame = Clock::FrameCount() + 1, .Source = std::nullopt, .Continue = std::move(resume)});
}

Task<> EndOfFrame(CancellationToken token) {
    return Begin(Pending().AtEndOfFrame, {std::move(token)});
}

Task<> Delay(float seconds, CancellationToken token) {
    return BeginTimed(seconds, Clock::PreciseTime, std::move(token));
}

Task<> DelayRealTime(float seconds, CancellationToken token) {
    return BeginTimed(seconds, Clock::PreciseRealTime, std::move(token));
}

Task<> WaitUntil(Callback<bool()> condition, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    while (condition && !condition()) {
        co_await NextFrame(token);
    }
    if (!condition) {
        throw OperationCanceledException();
    }
}

Task<> SwitchToMainThread() {
    return {};
}

void ResumeFrameWaits() {
    Resume(Pending().InFrame);
}

void ResumeEndOfFrameWaits() {
    Resume(Pending().AtEndOfFrame);
}

} // namespace Orvane
