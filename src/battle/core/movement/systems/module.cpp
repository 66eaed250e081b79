/*
 * Hooks movement into the game in one call: the obstacle authoring and its controller go to the
 * module, the codecs to Relay, and four groups of systems to the battle's registry.
 */
#include "battle/core/movement/systems/module.h"

#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/systems/registration.h"
#include "battle/core/movement/systems/scene_obstacles.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using MoveIntentCodec = Relay::RecordCodec<MoveIntent>;
using MovePresentCodec = Relay::RecordCodec<MovePresent>;
using RotationPresentCodec = Relay::RecordCodec<RotationPresent>;
using TargetIntentCodec = Relay::RecordCodec<TargetIntent>;
using TargetWarpPositionCodec = Relay::RecordCodec<TargetWarpPosition>;

} // namespace

void RegisterMovementTypes(Module& module) {
    module.Add<NavObstacleAuthoring, NavObstacleController>();
    // TargetPosition has no codec here because it does not travel as such: the receiving side
    // makes it from a LocalTransform.
    Relay::RegisterCodecs<MoveIntentCodec, MovePresentCodec, RotationPresentCodec, TargetIntentCodec,
                          TargetWarpPositionCodec>();

    SystemRegistry& systems = BattleSystems();
    AddNavigationAgentSystems(systems);
    AddWalkingSystems(systems);
    AddRotationSystems(systems);
    AddMovementReplicationSystems(systems);
}

} // namespace Orvane::Battle
