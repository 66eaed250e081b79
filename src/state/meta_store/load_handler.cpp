/*
 * Turns a loaded or newly created state into the single event that installs it in the store.
 */
#include "state/meta_store/load_handler.h"

#include "platform/base/exception.h"

namespace Orvane::State {

StoreEvents DefaultLoadHandler::GetLoadEvents(const Ref<IStoredState>& state, std::uint64_t revision) const {
    // The null test comes first, since ClassOf reads through the reference.
    if (!state || ClassOf(*state) != stateType) {
        throw InvalidCastException("The stored state that was loaded is not a {0}", stateType.Name());
    }
    return {InitializeState(state, revision)};
}

// A new state takes the same path as a loaded one, type check included.
StoreEvents DefaultLoadHandler::GetCreateEvents() const {
    return GetLoadEvents(stateType.Create().AsRef<IStoredState>(), 0);
}

} // namespace Orvane::State
