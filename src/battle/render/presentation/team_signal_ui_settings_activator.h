#pragma once

#include "battle/render/hud/team_signals/team_signal_states.h"
#include "core/container/activator.h"
#include "core/container/injected.h"
#include "core/store/store.h"

namespace Orvane::Battle {

// Gives the screens of team signals the timing of the battle scene.
class TeamSignalUISettingsActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;
    Ref<TeamSignalsUIConfig> config;

    ORVANE_FIELDS(store, config)
};

} // namespace Orvane::Battle
