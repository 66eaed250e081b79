/*
 * Finds the preference states by type at start, loads each through a handler into the store, and
 * writes them to the preferences when the store reports an update. Handlers written for a state
 * are gathered first, then plain ones fill the gaps, so that each state type is loaded once.
 * Saving and loading share the key made from the state's type.
 */
#include "client/prefs_states/prefs_state_activator.h"

#include <algorithm>

#include "core/container/assembly_type_collector.h"
#include "core/preferences/prefs_utils.h"
#include "services/meta_store/store_serializer.h"

namespace Orvane::Client::PrefsStates {
namespace {

bool HasHandler(const PrefsStateActivator::Handlers& handlers, Type stateType) {
    return std::ranges::any_of(handlers,
                               [stateType](const auto& handler) { return handler->StateType() == stateType; });
}

} // namespace

void PrefsStateSaveMiddleware::Invoke(IMutableState& updatedState) {
    // Other states pass through unsaved.
    if (dynamic_cast<const IPrefsState*>(&updatedState)) {
        SaveToPrefs(updatedState);
    }
}

void PrefsStateSaveMiddleware::SaveToPrefs(const IMutableState& state) const {
    const Type type = ClassOf(state);
    const std::string text = serializer->Serialize(Value(&state));
    const std::string key = Core::PrefsUtils::GetStateKey(type);
    // TryRead in the load handler picks the getter by the same test, so the two must change
    // together.
    if (type.Is(TypeId<IProtectedPrefsState>())) {
        Preferences::SetProtectedString(key, text);
    } else {
        Preferences::SetString(key, text);
    }
    Preferences::Save();
}

PrefsStateActivator::PrefsStateActivator(Ref<IStore> store, Ref<Services::StoreSerializer> serializer)
    : store(std::move(store)), serializer(std::move(serializer)) {}

void PrefsStateActivator::Activate() {
    // Added before any state is dispatched, so no update after loading goes unseen.
    store->AddMiddleware(MakeRef<PrefsStateSaveMiddleware>(serializer));
    const AssemblyTypeCollector collector("orvane");
    Handlers handlers;
    // In the other order a plain handler would claim LocalizationState, and a first start would
    // lose the device's language.
    CollectPrefsStateExistHandlers(collector, handlers);
    CreatePrefsStateMissingHandlers(collector, handlers);
    for (const Ref<IPrefsStateLoadHandler>& handler : handlers) {
        handler->LoadState(*store, *serializer);
    }
}

void PrefsStateActivator::CollectPrefsStateExistHandlers(const AssemblyTypeCollector& collector, Handlers& handlers) {
    for (const Type type : collector.CollectTypes<IPrefsStateLoadHandler>()) {
        const auto handler = type.Create().AsRef<IPrefsStateLoadHandler>();
        if (!HasHandler(handlers, handler->StateType())) {
            handlers.push_back(handler);
        }
    }
}

void PrefsStateActivator::CreatePrefsStateMissingHandlers(const AssemblyTypeCollector& collector, Handlers& handlers) {
    for (const Type type : collector.CollectTypes<IPrefsState>()) {
        if (!HasHandler(handlers, type)) {
            handlers.push_back(MakeRef<PrefsStateLoadHandlerBase>(type));
        }
    }
}

} // namespace Orvane::Client::PrefsStates
