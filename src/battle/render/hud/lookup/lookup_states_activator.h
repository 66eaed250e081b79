#pragma once

#include "core/container/activator.h"
#include "core/container/injected.h"
#include "core/store/store.h"

namespace Orvane::Battle {

// Puts the lookup states into the store at start-up. They live for the whole process, and each battle resets them.
class LookupStatesActivator final : public IUpdateDependencyActivator {
public:
    explicit LookupStatesActivator(Ref<IStore> store) : store(std::move(store)) {}

    void Activate() override;

    template <class T>
    static void Create(IStore& store) {
        store.Dispatch(InitializeState::Of<T>());
    }

private:
    Ref<IStore> store;
};

} // namespace Orvane::Battle
