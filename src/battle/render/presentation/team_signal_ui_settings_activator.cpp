/*
 * Puts the configured team signal settings into the store as its initial state when the scene's
 * dependencies are activated, and throws if no config asset is set.
 */
#include "battle/render/presentation/team_signal_ui_settings_activator.h"

#include "platform/base/exception.h"

namespace Orvane::Battle {

Task<> TeamSignalUISettingsActivator::ActivateAsync(DependencyTree&, CancellationTokenSource) {
    if (!config) {
        throw InvalidOperationException("The team signal settings have no config asset");
    }
    const auto state = MakeRef<TeamSignalsUIConfig::State>();
    state->Value = config->Config;
    store->Dispatch(InitializeState(state));
    return {};
}

} // namespace Orvane::Battle
