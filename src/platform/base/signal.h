#pragma once

#include <vector>

#include "platform/base/callback.h"
#include "platform/base/log.h"

namespace Orvane {

namespace Detail {

struct Listener final : Object {
    explicit Listener(CallbackBase target) : Target(std::move(target)) {}
    CallbackBase Target;
};

struct ListenerList final : Object {
    std::vector<Ref<Listener>> Items;
};

} // namespace Detail

// The token by which a listener leaves. Dropping it leaves the listener where it is; it may outlive the signal.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Handle<Detail::Listener> listener) : listener(std::move(listener)) {}

    bool IsActive() const { return listener && listener->Target; }
    void Unsubscribe();

private:
    Handle<Detail::Listener> listener;
};

// A token that unsubscribes when it is dropped or replaced.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : subscription(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) noexcept = default;
    ScopedSubscription& operator=(ScopedSubscription other) noexcept {
        std::swap(subscription, other.subscription);
        return *this;
    }
    ~ScopedSubscription() { Unsubscribe(); }

    bool IsActive() const { return subscription.IsActive(); }
    void Unsubscribe() { subscription.Unsubscribe(); }

private:
    Subscription subscription;
};

// The part of a Signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(SignalBase&&) noexcept = default;
    SignalBase& operator=(SignalBase&&) noexcept = default;
    // Listeners follow one object, not its copies: a copy starts without any, and assigning one keeps those there are.
    SignalBase(const SignalBase&) noexcept {}
    SignalBase& operator=(const SignalBase&) noexcept { return *this; }

    bool HasListeners() const { return ListenerCount() > 0; }
    int ListenerCount() const;
    void Clear();

protected:
    Subscription Add(CallbackBase callback);
    bool Remove(const CallbackBase& callback);
    bool Contains(const CallbackBase& callback) const;

    // Copied on write while an emission holds it, which makes a snapshot free.
    Ref<Detail::ListenerList> listeners;
};

// A list of listeners, called in the order they subscribed. An emission calls those that were there when it began and
// have not left since, and allocates nothing. A listener may subscribe, unsubscribe, emit or destroy the signal.
// One that is bound to an object need not leave: it is dropped with that object.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = Callback<void(Args...)>;

    Subscription Subscribe(Listener listener) { return Add(std::move(listener)); }
    template <class Owner, class Function>
    Subscription Subscribe(const Owner& owner, Function function) {
        return Add(Listener(owner, std::move(function)));
    }

    // Removes the latest equal listener; false when there is none.
    bool Unsubscribe(const Listener& listener) { return Remove(listener); }
    template <class Owner, class Method, class Class>
    bool Unsubscribe(const Owner& owner, Method Class::* method) {
        return Remove(Listener(owner, method));
    }

    bool IsSubscribed(const Listener& listener) const { return Contains(listener); }

    // An exception of a listener ends the emission and reaches the caller.
    void Emit(Args... args) const {
        if (const auto snapshot = listeners) {
            for (const auto& listener : snapshot->Items) {
                Listener::Call(listener->Target, static_cast<Args>(args)...);
            }
        }
    }

    // An exception of a listener is logged and the others still run.
    void EmitGuarded(Args... args) const {
        if (const auto snapshot = listeners) {
            for (const auto& listener : snapshot->Items) {
                Log::Guarded([&] { Listener::Call(listener->Target, static_cast<Args>(args)...); });
            }
        }
    }
};

} // namespace Orvane
