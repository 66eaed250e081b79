#pragma once

#include "platform/base/object.h"
#include "platform/base/types/fields.h"

namespace Orvane::inline EventSourcing {

class IBaseState : public virtual Object {};

// A state of the store: default-constructible, and changed only by its events (event_source.h).
class IMutableState : public IBaseState {
public:
    template <class T>
    static void OnDescribed(Type type);
};

// Player state that the meta store keeps.
class IStoredState : public IMutableState {};
class IObservableStoredState : public IStoredState {};

// Added to a state that is kept in the preferences.
class IPrefsState : public virtual Object {};
// Added to a preference state that holds a secret: it is kept in the encrypted form of the preferences.
class IProtectedPrefsState : public virtual IPrefsState {};

// A state as it was seen at one revision. It shares the live object, so it tells that something changed, not what.
template <class T>
struct Snapshot {
    using StateType = T;

    std::uint64_t Revision = 0;
    Ref<T> State;

    const T* operator->() const { return State.operator->(); }
    const T& operator*() const { return *State; }
    explicit operator bool() const { return static_cast<bool>(State); }
    bool operator==(const Snapshot&) const = default;
};

struct IStateChanged {};

// Sent through the group after every change of a T.
template <class T>
struct StateChanged : IStateChanged {
    Ref<T> State;
};

// What the store needs of a state class; attached to its Type.
struct StateTraits {
    using Receiver = std::function<void(Type type, const void* event)>;

    // Null without a default constructor.
    Ref<IMutableState> (*Create)();
    // Hands the receiver a StateChanged of the state's class.
    void (*Announce)(IMutableState& state, const Receiver& receiver);

    static const StateTraits& Of(Type stateType);
};

template <class T>
constexpr StateTraits MakeStateTraits() {
    StateTraits traits{nullptr, [](IMutableState& state, const StateTraits::Receiver& receiver) {
                           const StateChanged<T> changed{{}, &static_cast<T&>(state)};
                           receiver(TypeId<StateChanged<T>>(), &changed);
                       }};
    if constexpr (std::is_default_constructible_v<T>) {
        traits.Create = []() -> Ref<IMutableState> { return MakeRef<T>(); };
    }
    return traits;
}

template <class T>
inline constexpr StateTraits StateTraitsOf = MakeStateTraits<T>();

template <class T>
void IMutableState::OnDescribed(Type type) {
    type.Attach(StateTraitsOf<T>);
}

// The type of a state class, ready for the store's untyped operations whether or not the class is registered.
template <std::derived_from<IMutableState> T>
Type StateTypeOf() {
    static const Type type = (IMutableState::OnDescribed<T>(TypeId<T>()), TypeId<T>());
    return type;
}

} // namespace Orvane::inline EventSourcing

template <class T>
struct std::hash<Orvane::Snapshot<T>> {
    std::size_t operator()(const Orvane::Snapshot<T>& snapshot) const noexcept {
        return std::hash<Orvane::Ref<T>>()(snapshot.State) * 31 + snapshot.Revision;
    }
};
