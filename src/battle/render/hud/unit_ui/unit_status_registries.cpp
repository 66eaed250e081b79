/*
 * Bundles the registries and clock held by one object into the structs that a status block takes.
 * Status builds on Registries and adds the unit, leaderboards and player that the caller passes
 * in, so neither method changes anything held here.
 */
#include "battle/render/hud/unit_ui/unit_status_registries.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/types/type_of.h"
#include "rules/classes/class_config_registry.h"
#include "rules/ranks/rank_visual_registry.h"

namespace Orvane::Battle {

UnitWidgetRegistries UnitStatusRegistries::Registries() const {
    return {.ClassConfigRegistry = classConfigRegistry,
            .ClassVisualRegistry = classVisualRegistry,
            .FractionVisualRegistry = fractionVisualRegistry,
            .RoleVisualRegistry = roleVisualRegistry,
            .EffectVisualConfigRegistry = effectVisualConfigRegistry,
            .LeaderboardVisualRegistry = leaderboardVisualRegistry,
            .RankVisualRegistry = rankVisualRegistry};
}

UnitStatusCurrentState UnitStatusRegistries::Status(const UnitState& unit,
                                                    const Snapshot<LeaderboardsState>& leaderboards,
                                                    const Snapshot<State::PlayerState>& player) const {
    // Relation, PlayerLocationState and LocationRegistry, which UnitInGameRootUIComponent fills
    // for the widget above a unit, are not set here and keep the struct's defaults. A caller that
    // needs them must set them on the returned state.
    return {.UnitState = unit,
            .LeaderboardsState = leaderboards,
            .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
            .Registries = Registries(),
            .PlayerState = player};
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitStatusRegistries)
