/*
 * Exercises callbacks, signals and closing scopes where lifetimes cross: owners that die,
 * listeners that leave or destroy the signal during a call, and closing actions that throw.
 * Callbacks are compared and called on their own first, since signals find and drop listeners by
 * the same equality and ownership.
 */
#include <gtest/gtest.h>

#include "platform/base/closing_scope.h"
#include "platform/base/exception.h"
#include "platform/base/signal.h"
#include "support/expected_log.h"

namespace Orvane {
namespace {

struct Counter : virtual Object {
    void Add(int amount) { Total += amount; }
    void Subtract(int amount) { Total -= amount; }
    int Get() const { return Total; }
    int Total = 0;
};

TEST(Callback, IsEqualForTheSameMethodOfTheSameObject) {
    using Listener = Callback<void(int)>;
    const auto first = MakeRef<Counter>();
    const auto second = MakeRef<Counter>();
    // A reference and a raw pointer to the same object make equal callbacks.
    EXPECT_TRUE(Listener(first, &Counter::Add) == Listener(first.Get(), &Counter::Add));
    EXPECT_FALSE(Listener(first, &Counter::Add) == Listener(second, &Counter::Add));
    EXPECT_FALSE(Listener(first, &Counter::Add) == Listener(first, &Counter::Subtract));

    const Listener lambda = [first](int) {};
    EXPECT_TRUE(lambda == Listener(lambda));
    // A lambda equals its own copies only; one written the same way elsewhere is another listener.
    EXPECT_FALSE(lambda == Listener([first](int) {}));
    EXPECT_FALSE(Listener([](int) {}) == Listener([](int) {}));
}

TEST(Callback, NeverCallsADeadOwner) {
    auto counter = MakeRef<Counter>();
    counter->Total = 3;
    const Callback<int()> method(counter, &Counter::Get);
    const Action lambda(counter, [] { ADD_FAILURE(); });
    EXPECT_EQ(method(), 3);

    counter = nullptr;
    // With the owner gone the call is skipped and gives the default value, 0 instead of 3. A
    // callback that was never set throws instead.
    EXPECT_EQ(method(), 0);
    lambda();
    EXPECT_THROW(Callback<int()>()(), NullReferenceException);
}

TEST(Callback, SurvivesDroppingItselfAndItsOwner) {
    auto counter = MakeRef<Counter>();
    Action action;
    // The call must keep the lambda and its owner alive until it returns, because the lambda still
    // uses both after dropping them. The text of 40 characters is too long for the usual in-place
    // string buffer, so its captured memory really is at stake.
    action = Action(counter, [&, raw = counter.Get(), text = std::string(40, 'x')] {
        action = nullptr;
        counter = nullptr;
        raw->Add(static_cast<int>(text.size()));
    });
    action();
    EXPECT_FALSE(action);
}

TEST(Signal, CallsThoseThatWereThereAndHaveNotLeft) {
    Signal<> signal;
    std::string calls;
    Subscription second;
    signal.Subscribe([&] {
        calls += 'a';
        second.Unsubscribe();
        signal.Subscribe([&] { calls += 'n'; });
    });
    second = signal.Subscribe([&] { calls += 'b'; });
    signal.Subscribe([&] { calls += 'c'; });

    // The first round calls a and c, since b has left and n came too late. The second calls a, c
    // and the first n, while the n added in that round waits again.
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(calls, "acacn");
}

TEST(Signal, IsLeftByMethodByScopeAndByDeath) {
    Signal<int> signal;
    const auto counter = MakeRef<Counter>();
    signal.Subscribe(counter, &Counter::Add);
    signal.Subscribe(counter, &Counter::Add);
    // The signal does not keep its listener's owner alive, so this counter dies at the end of the
    // statement.
    signal.Subscribe(MakeRef<Counter>(), &Counter::Add);
    {
        const ScopedSubscription scoped = signal.Subscribe(counter, &Counter::Subtract);
    }
    // One call removes one of the two equal subscriptions, so a single Add is left and the total
    // is 5.
    EXPECT_TRUE(signal.Unsubscribe(counter, &Counter::Add));

    signal.Emit(5);
    EXPECT_EQ(counter->Total, 5);
    EXPECT_EQ(signal.ListenerCount(), 1);
}

TEST(Signal, MayBeDestroyedByAListenerAndGuardsEach) {
    auto signal = std::make_unique<Signal<std::string>>();
    std::string received;
    signal->Subscribe([&](std::string text) {
        // The emission has to go on after the signal is gone, past the exception and to the second
        // listener. Taking the text by value means that moving from it leaves the other listener's
        // text whole.
        signal.reset();
        throw Exception(std::move(text));
    });
    // This subscription ends after its signal does, so leaving must cope with a signal that no
    // longer exists.
    const ScopedSubscription outliving = signal->Subscribe([&](const std::string& text) { received = text; });

    const Testing::ExpectedLog expected(LogLevel::Error, "broken");
    signal->EmitGuarded("broken");
    EXPECT_EQ(received, "broken");
}

TEST(ClosingScope, ClosesOnceDuringUnwindingAndLogsWhatThatThrows) {
    const Testing::ExpectedLog expected(LogLevel::Error, "closing");
    const auto work = [] {
        ClosingScope<> first([] { throw Exception("closing"); });
        // The moved-from scope must not close again. What the closing throws is logged, because an
        // exception leaving a destructor during unwinding would end the process.
        const ClosingScope<> moved = std::move(first);
        throw IOException("body");
    };
    EXPECT_THROW(work(), IOException);
    EXPECT_EQ(expected.Count(), 1);
}

} // namespace
} // namespace Orvane
