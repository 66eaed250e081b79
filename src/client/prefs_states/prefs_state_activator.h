#pragma once

#include <vector>

#include "client/prefs_states/prefs_state_load_handler.h"
#include "core/container/activator.h"

namespace Orvane::Services {
class StoreSerializer;
}

namespace Orvane::inline Tessark {
class AssemblyTypeCollector;
}

namespace Orvane::Client::PrefsStates {

// Writes a preference state back, and flushes, after each change of it.
class PrefsStateSaveMiddleware final : public IStateMiddleware {
public:
    explicit PrefsStateSaveMiddleware(Ref<Services::StoreSerializer> serializer) : serializer(std::move(serializer)) {}

    void Invoke(IMutableState& updatedState) override;
    void SaveToPrefs(const IMutableState& state) const;

private:
    Ref<Services::StoreSerializer> serializer;
};

// Reads every preference state into the store once, at start, after which each change of one is written back.
class PrefsStateActivator final : public IUpdateDependencyActivator {
public:
    using Handlers = std::vector<Ref<IPrefsStateLoadHandler>>;

    PrefsStateActivator(Ref<IStore> store, Ref<Services::StoreSerializer> serializer);

    void Activate() override;

    // The handlers of their own; the first for a state type wins.
    static void CollectPrefsStateExistHandlers(const AssemblyTypeCollector& collector, Handlers& handlers);
    // A plain handler for each preference state that has none yet.
    static void CreatePrefsStateMissingHandlers(const AssemblyTypeCollector& collector, Handlers& handlers);

private:
    Ref<IStore> store;
    Ref<Services::StoreSerializer> serializer;
};

} // namespace Orvane::Client::PrefsStates
