/*
 * Turns an interaction's config entry into an action request on the player, with the interaction's
 * own parameters beside it. The writer can be anything that has SetAndEnable: a command buffer
 * delays the request, while a system passing itself writes it directly.
 */
#pragma once

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/interrupt_utils.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/world/battle_systems.h"
#include "rules/battle/action_time_parameters.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Battle {

// Asks for an interaction as an action, through a command buffer or at once. It prepares once for each tick.
void RequestInteraction(auto& writer, Entity player, const Rules::InteractionConfigEntry& entry, double now,
                        const InteractActionParameters& parameters) {
    const Rules::ActionTimeParameters& times = entry.ActionTimeParameters;
    // With a PrepareTime of 0.5 and a TickCount of 4 the preparation lasts 2. The cast, end and
    // gap times are not multiplied.
    writer.SetAndEnable(player,
                        ActionRequest{.Action = PlayerActions::Interact,
                                      .InterruptMask = InterruptUtils::CreateInterruptMask(entry.InterruptSources),
                                      .StartTime = now,
                                      .PrepareDuration = times.PrepareTime * static_cast<float>(parameters.TickCount),
                                      .CastDuration = times.CastTime,
                                      .EndDuration = times.EndTime,
                                      .GapDuration = times.GapTime});
    // Goes through the same writer as the request, so the two are not split between an immediate
    // and a delayed write.
    writer.SetAndEnable(player, parameters);
}

} // namespace Orvane::Battle
