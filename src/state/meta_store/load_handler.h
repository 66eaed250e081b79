#pragma once

#include "core/store/event_source.h"

namespace Orvane::State {

// Gives the events that put one stored state into the store at start-up.
class IMetaStateLoadHandler : public virtual Object {
public:
    virtual Type StateType() const = 0;
    virtual StoreEvents GetLoadEvents(const Ref<IStoredState>& state, std::uint64_t revision) const = 0;
    // For a player whose state the backend does not hold yet. Those that are stored events are sent to it first.
    virtual StoreEvents GetCreateEvents() const = 0;
};

// Serves every stored state that has no handler of its own: installs it as it came, or a new one at revision 0.
class DefaultLoadHandler : public IMetaStateLoadHandler {
public:
    explicit DefaultLoadHandler(Type stateType) : stateType(stateType) {}

    Type StateType() const final { return stateType; }
    // Throws InvalidCastException for a state of another class.
    StoreEvents GetLoadEvents(const Ref<IStoredState>& state, std::uint64_t revision) const final;
    StoreEvents GetCreateEvents() const override;

private:
    Type stateType;
};

// The base of a handler that creates its state in its own way. It takes effect by being registered in a module.
template <std::derived_from<IStoredState> T>
class MetaStateLoadHandler : public DefaultLoadHandler {
public:
    MetaStateLoadHandler() : DefaultLoadHandler(TypeOf<T>()) {}
};

} // namespace Orvane::State
