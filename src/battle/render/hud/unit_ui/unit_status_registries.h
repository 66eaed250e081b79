#pragma once

#include "battle/declarations.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

// The registries and the clock that a unit's status block draws from, gathered once, so that a screen showing the
// player's status (the inventory, the loadout) asks for this alone. The client core defines it as soon as all of them
// are there.
class UnitStatusRegistries final : public Data {
public:
    UnitWidgetRegistries Registries() const;
    // The status block's state for one unit.
    UnitStatusCurrentState Status(const UnitState& unit, const Snapshot<LeaderboardsState>& leaderboards,
                                  const Snapshot<State::PlayerState>& player) const;

private:
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<ClassVisualRegistry> classVisualRegistry;
    Need<FractionVisualRegistry> fractionVisualRegistry;
    Need<RoleVisualRegistry> roleVisualRegistry;
    Need<EffectVisualConfigRegistry> effectVisualConfigRegistry;
    Need<LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    ORVANE_FIELDS(timeProvider, classConfigRegistry, classVisualRegistry, fractionVisualRegistry, roleVisualRegistry,
                  effectVisualConfigRegistry, leaderboardVisualRegistry, rankVisualRegistry)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitStatusRegistries)
