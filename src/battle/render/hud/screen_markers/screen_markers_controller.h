#pragma once

#include "battle/render/hud/screen_markers/screen_marker_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/hud/unit_ui/unit_widget_root.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/match/battle_exit_events.h"
#include "platform/base/types/described_once.h"
#include "rules/team_signals/team_signals_registry.h"

namespace Orvane::Battle {

// Marks the units that show a team signal, so that the screen can point at those out of view.
class ScreenMarkersController final : public ObjectComponent {
    void OnSignalsChanged(const StateChanged<ActiveTeamSignalsState>& change);
    void OnExitBattle(const Model::ExitBattle&);

    Need<IStore> store;
    Need<Rules::TeamSignalsRegistry> registry;
    Optional<IUnitWidgetRoot, Pick::All> units;

    ORVANE_FIELDS(store, registry, units)
    ORVANE_HANDLERS(OnSignalsChanged, OnExitBattle)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::ScreenMarkersController)
