#pragma once

#include "core/container/activator.h"
#include "core/container/injected.h"
#include "core/store/event_source.h"
#include "core/store/store.h"

namespace Orvane::Core {

// Puts a fresh TState into the store at start-up, so that components can ask for it.
template <class TState>
class StoreInitStateActivator final : public IUpdateDependencyActivator {
    void Activate() override { store->Dispatch(InitializeState::Of<TState>()); }

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace Orvane::Core
