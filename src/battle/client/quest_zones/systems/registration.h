/*
 * Declares the function that adds the trigger zone systems to a registry.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void AddTriggerZoneSystems(SystemRegistry& systems);

} // namespace Orvane::Battle
