#pragma once

#include <vector>

#include "core/store/state.h"
#include "platform/base/types/type_of.h"

namespace Orvane::inline EventSourcing {

// Store events are plain structs, so dispatching one allocates nothing. These markers say which family one is of.
struct IEventSource {
    template <class T>
    static void OnDescribed(Type type);
};

// Added to an event that changes stored player state and goes to the backend.
struct IStoredEvent {};

// An event that changes a TState, which it does in `void ApplyTo(TState& state) const`.
template <class TState>
struct EventSource : IEventSource {
    using StateType = TState;

    Type GetStateType() const { return StateTypeOf<TState>(); }

    // Lets an event default its own comparison, without making all events that have none compare equal.
    template <std::same_as<EventSource> Self>
    friend bool operator==(const Self&, const Self&) {
        return true;
    }
};

template <class TState>
struct StoredEventSource : EventSource<TState>, IStoredEvent {};

struct IInitializeState : IEventSource {
    Ref<IMutableState> State;
    std::uint64_t Revision = 0;

    Type GetStateType() const { return ClassOf(*State); }
};

// Replaces a state object and its revision.
struct InitializeState final : IInitializeState {
    template <std::derived_from<IMutableState> T>
    explicit InitializeState(const Ref<T>& state, std::uint64_t revision = 0) : IInitializeState{{}, state, revision} {
        // A state known only as an IMutableState is of a registered class, which is described already.
        if constexpr (!std::is_same_v<T, IMutableState>) {
            StateTypeOf<T>();
        }
    }

    // With a fresh T.
    template <class T>
    static InitializeState Of() {
        return InitializeState(MakeRef<T>());
    }
};

// A store event of any class, to keep, to put in a list or to write as JSON.
using StoreEvent = AnyOf<IEventSource>;
using StoreEvents = std::vector<StoreEvent>;

// What the store needs of an event class; attached to its Type.
struct EventTraits {
    Type (*GetStateType)(const void* event);
    void (*Apply)(const void* event, IMutableState& state);
    StoreEvent (*Keep)(const void* event);
};

template <class T>
inline constexpr EventTraits EventTraitsOf{
    [](const void* event) { return static_cast<const T*>(event)->GetStateType(); },
    []([[maybe_unused]] const void* event, [[maybe_unused]] IMutableState& state) {
        if constexpr (!std::derived_from<T, IInitializeState>) {
            static_cast<const T*>(event)->ApplyTo(static_cast<T::StateType&>(state));
        }
    },
    [](const void* event) { return StoreEvent(*static_cast<const T*>(event)); }};

template <class T>
void IEventSource::OnDescribed(Type type) {
    if constexpr (requires(const T& event) { event.GetStateType(); }) {
        type.Attach(EventTraitsOf<T>);
    }
}

// An event of any class while it is being dispatched. It refers to the caller's event: Keep() it to use it later.
class EventView {
public:
    template <std::derived_from<IEventSource> T>
    EventView(const T& event)
        : type(TypeId<T>()), stateType(event.GetStateType()), address(&event), traits(&EventTraitsOf<T>) {}
    EventView(const StoreEvent& event);

    Type GetType() const { return type; }
    Type GetStateType() const { return stateType; }
    const void* Address() const { return address; }

    // Null for an event of another class.
    template <class T>
    const T* As() const {
        return static_cast<const T*>(type.Upcast(address, TypeId<T>()));
    }

    StoreEvent Keep() const { return traits->Keep(address); }
    // Throws InvalidCastException for a state of another class.
    void ApplyTo(IMutableState& state) const;

private:
    Type type;
    Type stateType;
    const void* address = nullptr;
    const EventTraits* traits = nullptr;
};

} // namespace Orvane::inline EventSourcing
