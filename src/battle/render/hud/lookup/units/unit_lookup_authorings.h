/*
 * Binds each unit lookup to the state class through which screens read it; the base template does
 * all the work.
 */
#pragma once

#include "battle/render/hud/lookup/state_lookup_authoring.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

class UnitStatesLookupAuthoring final : public StateLookupAuthoring<UnitStatesLookup, UnitStates> {};
class UnitInCombatLookupAuthoring final : public StateLookupAuthoring<UnitInCombatLookup, UnitInCombatStates> {};
class UnitItemsLookupAuthoring final : public StateLookupAuthoring<UnitItemsLookup, UnitItemsStates> {};

} // namespace Orvane::Battle

// Each of these has its ORVANE_DESCRIBE_HERE in unit_states.cpp, so a new authoring takes a line
// in both.
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitStatesLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitInCombatLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitItemsLookupAuthoring)
