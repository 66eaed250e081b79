/*
 * Runs coroutine tasks on a clock the tests move by hand and checks when they resume, in what
 * order, and how they fail, get cancelled or let go of their objects. A test starts a coroutine,
 * which runs at once up to its first unfinished wait, then completes a source, cancels a token or
 * plays a frame. The small services and the ticker append a letter to a string as they get ahead,
 * so the order of resumption can be compared as text. Logged errors count as results too, since a
 * failure in a discarded task shows up nowhere else.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/async/frame_awaitable.h"
#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/async/semaphore.h"
#include "platform/base/async/task.h"
#include "platform/base/async/when.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "support/expected_log.h"

namespace Orvane {
namespace {

// Takes over the clock before each test and resets the process state after it, so waits a test
// leaves unfinished, such as one without a timeout, do not reach the next test.
class Async : public testing::Test {
protected:
    Async() { Clock::Drive(); }
    ~Async() override { ProcessState::Reset(); }

    // Plays one frame. Time moves before anything resumes, so a delay that ends within this step
    // is seen as over in the same step.
    static void Step(double seconds = 0.1) {
        Clock::Advance(seconds);
        Clock::BeginFrame();
        MainThreadDispatcher::Drain();
        ResumeFrameWaits();
        ResumeEndOfFrameWaits();
    }
};

struct Service : virtual Object {
    Task<int> Twice(Task<int> input) {
        // The write to the member comes after the wait, so the object must still exist when the
        // task resumes.
        Seen = co_await input;
        co_return 2 * Seen;
    }

    Task<> TakeTurn(char name, Task<> work, CancellationToken token = {}) {
        // The turn is held until the coroutine ends, through the wait for the work as well. The
        // token covers only the wait at the gate; the work does not get it.
        const auto turn = co_await Gate.Enter(token);
        Order += name;
        co_await work;
    }

    int Seen = 0;
    AsyncSemaphore Gate;
    std::string Order;
};

// Waits a frame at a time, in place or on a task of its own, and notes each frame it saw.
struct Ticker : virtual Object {
    Task<> Tick(char name, int frames, bool inPlace) {
        for (int frame = 0; frame < frames; ++frame) {
            if (inPlace) {
                co_await NextFrameInPlace();
            } else {
                co_await NextFrame();
            }
            Order += name;
        }
    }

    std::string Order;
};

// The exception stays in the returned task. An empty task counts as completed, so with {} the
// failure is there as soon as the call returns.
Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw IOException("no disk");
}

Task<bool> ResumesOnMainThread(Task<> wait) {
    co_await wait;
    co_return MainThreadDispatcher::IsMainThread();
}

TEST_F(Async, AServiceDroppedWhileItsTaskWaitsLivesUntilTheTaskEnds) {
    const CompletionSource<int> input;
    auto service = MakeRef<Service>();
    const Handle<Service> handle = service;
    // Both tasks stop at the unfinished input, and from then on they alone keep the service alive.
    const Task<int> first = service->Twice(input.GetTask());
    const Task<int> second = service->Twice(input.GetTask());
    service = nullptr;
    EXPECT_TRUE(handle);

    // Resumes both tasks within the call, without a frame: each returns 2 * 21 = 42, together 84,
    // and the last to end releases the service.
    input.SetResult(21);
    EXPECT_EQ(first.Result() + second.Result(), 84);
    EXPECT_FALSE(handle);
    EXPECT_THROW(input.SetResult(1), InvalidOperationException);
}

TEST_F(Async, ATaskOfAnObjectThatCouldNotBeKeptIsDropped) {
    const CompletionSource<int> input;
    // The service is a temporary that no reference holds, so it is destroyed at the end of this
    // statement while its task still waits. On resumption the task is cancelled with a logged
    // error instead of writing to the dead object.
    const Task<int> task = Service().Twice(input.GetTask());

    const Testing::ExpectedLog expected(LogLevel::Error, "is gone");
    input.SetResult(1);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(Async, OnlyAFailureThatNobodyLookedAtIsLogged) {
    const Testing::ExpectedLog expected(LogLevel::Error, "no disk");
    // Asking for the result counts as looking at the failure, so nothing is logged. The cancelled
    // task below is discarded unseen, but a cancellation is no failure.
    EXPECT_THROW(FailAfter({}).Result(), IOException);
    const CancellationTokenSource source;
    FailAfter(NextFrame(source.Token()));
    source.Cancel();
    EXPECT_EQ(expected.Count(), 0);

    // The outer task takes over the inner one's failure by awaiting it, so only the outer,
    // discarded one is logged: one entry, not two.
    FailAfter(FailAfter(NextFrame()));
    Step();
    EXPECT_EQ(expected.Count(), 1);
}

TEST_F(Async, AResetDestroysWaitingTasksWithoutResumingAny) {
    const auto service = MakeRef<Service>();
    const Task<> holding = service->TakeTurn('a', NextFrame());
    // Queued behind the first turn. Had the reset resumed the holder or passed its turn on, a 'b'
    // would follow in the order.
    const Task<> queued = service->TakeTurn('b', {});
    ProcessState::Reset();

    EXPECT_TRUE(holding.IsCanceled() && queued.IsCanceled());
    EXPECT_EQ(service->Order, "a");
    EXPECT_EQ(service->ReferenceCount(), 1);
}

TEST_F(Async, OtherThreadsCompleteAndStartTasksThatResumeOnTheMainThread) {
    const CompletionSource<> source;
    const Task<bool> completed = ResumesOnMainThread(source.GetTask());
    Task<bool> started;
    // The join comes before the checks, so the main thread reads the started task only after the
    // other thread has assigned it. Neither task may have ended by then: both continuations wait
    // for the main thread's drain.
    std::thread([&] {
        source.SetResult();
        started = ResumesOnMainThread(SwitchToMainThread());
    }).join();
    EXPECT_FALSE(completed.IsCompleted() || started.IsCompleted());

    Step();
    EXPECT_TRUE(completed.Result() && started.Result());
}

TEST_F(Async, TheDrainOutlastsFailuresAndRunsWhatIsScheduledMeanwhile) {
    std::string order;
    MainThreadDispatcher::Schedule([&] {
        // Scheduled while the drain runs, so it goes behind 'b' but still runs in the same drain.
        // The exception after it is logged and does not stop the rest.
        MainThreadDispatcher::Schedule([&] { order += 'c'; });
        throw Exception("first");
    });
    MainThreadDispatcher::Schedule([&] { order += 'b'; });

    const Testing::ExpectedLog expected(LogLevel::Error, "first");
    MainThreadDispatcher::Drain();
    EXPECT_EQ(order, "bc");
}

TEST_F(Async, AWaitInPlaceResumesOnceAFrameInTheOrderOfAllWaits) {
    const auto ticker = MakeRef<Ticker>();
    const Task<> inPlace = ticker->Tick('a', 2, true);
    const Task<> tasked = ticker->Tick('b', 2, false);
    const Task<> once = ticker->Tick('c', 1, true);
    // A wait begun in this frame must not end in it, so resuming the frame waits without starting
    // a new frame changes nothing.
    ResumeFrameWaits();
    EXPECT_EQ(ticker->Order, "");

    Step();
    // Waits in place and waits on tasks share one queue, so the letters follow the order of the
    // calls. 'c' wanted one frame only and is missing from the next round.
    EXPECT_EQ(ticker->Order, "abc");
    Step();
    EXPECT_EQ(ticker->Order, "abcab");
    EXPECT_TRUE(inPlace.IsSucceeded() && tasked.IsSucceeded() && once.IsSucceeded());

    const Task<> waiting = ticker->Tick('d', 1, true);
    ProcessState::Reset();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(ticker->Order, "abcab");
    EXPECT_EQ(ticker->ReferenceCount(), 1);
}

TEST_F(Async, DelaysFollowTheirOwnTime) {
    Clock::SetTimeScale(0.5f);
    const Task<> zero = Delay(0);
    const Task<> scaled = Delay(0.1f);
    const Task<> real = DelayRealTime(0.1f);
    // Even a delay of zero lasts until the next frame.
    ResumeFrameWaits();
    EXPECT_FALSE(zero.IsCompleted());

    // At half speed a step of 0.1 moves scaled time by 0.05, so the scaled delay needs two steps
    // and the real one needs one.
    Step();
    EXPECT_TRUE(zero.IsCompleted() && real.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    Step();
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(Async, WaitWhileEndsQuietlyAtItsTimeout) {
    EXPECT_TRUE(FrameAwaitable::WaitWhile([] { return false; }).IsSucceeded());
    const Task<> limited = FrameAwaitable::WaitWhile([] { return true; }, 1);
    // A timeout of 0 means no limit, unlike the limit of 1 above, which is reached at 0.75 + 0.25.
    const Task<> unlimited = FrameAwaitable::WaitWhile([] { return true; }, 0);
    Step(0.75);
    EXPECT_FALSE(limited.IsCompleted());
    Step(0.25);
    EXPECT_TRUE(limited.IsSucceeded());
    EXPECT_FALSE(unlimited.IsCompleted());
}

TEST_F(Async, CancellationFollowsLinksAndTheLatestDeadline) {
    const CancellationTokenSource root;
    // Both linked sources are temporaries that end with this statement, yet the wait must still
    // hear of the root's cancellation through them.
    const Task<> wait =
        Delay(100, CancellationTokenSource::Linked({CancellationTokenSource::Linked({root.Token()}).Token()}).Token());
    root.CancelAfter(0.1f);
    // Replaces the deadline of 0.1 rather than adding a second one: the wait survives the first
    // step and ends with the second.
    root.CancelAfter(0.2f);
    Step();
    EXPECT_FALSE(wait.IsCompleted());
    Step();
    EXPECT_THROW(wait.Result(), OperationCanceledException);
    // A token that is already cancelled cancels a new wait at once, and a source linked to it
    // starts out cancelled.
    EXPECT_TRUE(NextFrame(root.Token()).IsCanceled());
    EXPECT_TRUE(CancellationTokenSource::Linked({root.Token()}).IsCancellationRequested());
}

TEST_F(Async, WhenAllWaitsForAllEvenAfterAFailureAndWhenAnyNamesTheFirst) {
    const CompletionSource<int> slow;
    const auto results = WhenAll(std::vector{slow.GetTask(), FrameAwaitable::FromResult(2)});
    // Its first task has failed already, but the failure is held back until the slow one ends too.
    const Task<> failing = WhenAll(FailAfter({}), slow.GetTask());
    const Task<int> first = WhenAny(slow.GetTask(), NextFrame());
    Step();
    // The result is the position of the first task to end, counted from 0, here that of the frame
    // wait.
    EXPECT_EQ(first.Result(), 1);
    EXPECT_FALSE(failing.IsCompleted());

    slow.SetResult(1);
    EXPECT_EQ(results.Result(), (std::vector{1, 2}));
    EXPECT_THROW(failing.Result(), IOException);
}

TEST_F(Async, TheSemaphoreIsFirstInFirstOutAndSkipsTheCancelled) {
    const auto service = MakeRef<Service>();
    const CancellationTokenSource impatient;
    service->TakeTurn('a', NextFrame());
    service->TakeTurn('b', {}, impatient.Token());
    service->TakeTurn('c', {});
    service->TakeTurn('d', {});
    // Takes 'b' out of the queue while 'a' still holds the gate. In the next step 'a' leaves, and
    // 'c' and 'd' pass one after the other because their work is already complete.
    impatient.Cancel();
    EXPECT_EQ(service->Order, "a");

    Step();
    EXPECT_EQ(service->Order, "acd");
    EXPECT_EQ(service->Gate.CurrentCount(), 1);
}

} // namespace
} // namespace Orvane
