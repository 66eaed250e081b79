/*
 * Defines a network id, and a states lookup that marks it as a player's, in the static group; the
 * test itself fills the handles to the unit's parts.
 */
#include "support/battle/player_unit_fixture.h"

#include "battle/render/hud/lookup/units/unit_states.h"

namespace Orvane::Testing {

PlayerUnitTest::PlayerUnitTest() {
    const Relay::NetworkObjectId id(3, true, 1, 1);
    const auto states = MakeRef<Battle::UnitStates>();
    states->LookupRef().GetOrCreateRef(id).IsPlayer = true;
    group->Define(states);
    group->Define(id);
}

Ref<Render::Material> PlayerUnitTest::Character() {
    return MakeRef<Render::Material>("Orvane/Character");
}

} // namespace Orvane::Testing
