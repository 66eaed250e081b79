#include "platform/base/signal.h"

#include <algorithm>

namespace Orvane {

namespace {

bool IsListening(const Ref<Detail::Listener>& listener) {
    return static_cast<bool>(listener->Target);
}

// Leaving only empties the entry, which running emissions see too; the next subscription sweeps it out. What the
// callback captured is dropped last, as its destructor may come back to the signal.
CallbackBase Silence(Detail::Listener& listener) {
    return std::exchange(listener.Target, {});
}

} // namespace

void Subscription::Unsubscribe() {
    if (const auto leaving = std::exchange(listener, nullptr).Lock()) {
        Silence(*leaving);
    }
}

int SignalBase::ListenerCount() const {
    return listeners ? static_cast<int>(std::ranges::count_if(listeners->Items, IsListening)) : 0;
}

void SignalBase::Clear() {
    if (const auto leaving = std::exchange(listeners, nullptr)) {
        for (const auto& listener : leaving->Items) {
            Silence(*listener);
        }
    }
}

Subscription SignalBase::Add(CallbackBase callback) {
    if (!callback) {
        return {};
    }
    // Sweeping only when the list must be copied anyway keeps a subscription constant in time on average.
    const auto previous = listeners;
    const bool isBeingWalked = previous && previous->ReferenceCount() > 2;
    if (!previous || isBeingWalked || previous->Items.size() == previous->Items.capacity()) {
        const auto count = static_cast<std::size_t>(ListenerCount());
        listeners = MakeRef<Detail::ListenerList>();
        listeners->Items.reserve(2 * count + 2);
        if (previous) {
            std::ranges::copy_if(previous->Items, std::back_inserter(listeners->Items), IsListening);
        }
    }
    return Subscription(listeners->Items.emplace_back(MakeRef<Detail::Listener>(std::move(callback))));
}

bool SignalBase::Remove(const CallbackBase& callback) {
    const auto snapshot = listeners;
    if (!snapshot || !callback) {
        return false;
    }
    for (auto listener = snapshot->Items.rbegin(); listener != snapshot->Items.rend(); ++listener) {
        if ((*listener)->Target.IsSameAs(callback)) {
            Silence(**listener);
            return true;
        }
    }
    return false;
}

bool SignalBase::Contains(const CallbackBase& callback) const {
    return listeners && callback &&
           std::ranges::any_of(listeners->Items, [&](const auto& each) { return each->Target.IsSameAs(callback); });
}

} // namespace Orvane
