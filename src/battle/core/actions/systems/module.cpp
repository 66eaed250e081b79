/*
 * Sets up the actions at start: first the codecs for the records that travel, then the group in
 * the fixed step, then the systems that run in it.
 */
#include "battle/core/actions/systems/module.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/action_target_event.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/actions/systems/registration.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using ActionRequestCodec = Relay::RecordCodec<ActionRequest>;
using ActionTargetEventCodec = Relay::RecordCodec<ActionTargetEvent>;

} // namespace

void RegisterActionTypes(Module&) {
    // An interrupt has no record of its own here, because it travels as a plain integer.
    Relay::RegisterCodecs<ActionRequestCodec, ActionTargetEventCodec>();

    SystemRegistry& systems = BattleSystems();
    systems.AddGroup<Systems::ActionFixedStepSystemGroup>().In<FixedStepGroup>();
    AddActionPipelineSystems(systems);
    AddActionInterruptSystems(systems);
    AddActionReplicationSystems(systems);
}

} // namespace Orvane::Battle
