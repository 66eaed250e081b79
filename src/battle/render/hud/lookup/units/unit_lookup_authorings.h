#pragma once

#include "battle/render/hud/lookup/state_lookup_authoring.h"
#include "battle/render/hud/lookup/units/unit_states.h"

namespace Orvane::Battle {

class UnitStatesLookupAuthoring final : public StateLookupAuthoring<UnitStatesLookup, UnitStates> {};
class UnitInCombatLookupAuthoring final : public StateLookupAuthoring<UnitInCombatLookup, UnitInCombatStates> {};
class UnitItemsLookupAuthoring final : public StateLookupAuthoring<UnitItemsLookup, UnitItemsStates> {};

} // namespace Orvane::Battle
