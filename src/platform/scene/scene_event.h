#pragma once

#include <array>
#include <vector>

#include "platform/base/signal.h"
#include "platform/base/types/value.h"

namespace Orvane {

// One method that scene data has bound to an event.
struct MethodBinding {
    Handle<Object> Target;
    const Orvane::Method* Method = nullptr;
    // As the data gave them. Without any, the method gets the arguments of the event, if it takes some.
    std::vector<Value> Arguments;
};

// The part of a SceneEvent that scene data and cloning reach.
class MethodBindings {
public:
    std::span<const TypeGetter> ParameterTypes() const { return parameterTypes; }

    std::vector<MethodBinding> Bindings;

protected:
    explicit MethodBindings(std::span<const TypeGetter> parameterTypes) : parameterTypes(parameterTypes) {}

    void CallBindings(std::span<const void* const> arguments) const;

private:
    std::span<const TypeGetter> parameterTypes;
};

// A signal that scene data can listen to as well: list it among the fields and write onClick="Panel.Close".
// The methods bound by data are called first. A copy of the object has those, and none of the other listeners.
template <class... Args>
class SceneEvent : public MethodBindings, private Signal<Args...> {
public:
    SceneEvent() : MethodBindings(Parameters) {}

    using Signal<Args...>::Subscribe;
    using Signal<Args...>::Unsubscribe;
    using Signal<Args...>::IsSubscribed;
    using Signal<Args...>::ListenerCount;
    // Leaves the methods bound by data.
    using Signal<Args...>::Clear;

    // Safe against a listener that destroys the component, which stays in memory until the end of the frame.
    void Emit(Args... args) const {
        CallBindings(std::array<const void*, sizeof...(Args)>{&args...});
        Signal<Args...>::Emit(args...);
    }

private:
    static constexpr std::array<TypeGetter, sizeof...(Args)> Parameters{&TypeId<std::remove_cvref_t<Args>>...};
};

} // namespace Orvane
