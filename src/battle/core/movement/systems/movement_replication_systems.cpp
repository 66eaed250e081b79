/*
 * Sends the movement state of units to the other members and takes in theirs. Each field has a
 * send system and a receive system, which must name the same UnitBaseFields entry to meet. Two
 * fields change type on the way: a LocalTransform arrives as a TargetPosition, and a
 * WarpActionData leaves as a TargetWarpPosition.
 */
#include "battle/core/effects/warp_action_data.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/systems/registration.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

// What changes all the time need not arrive: the next value replaces one that was lost.
constexpr auto Unreliable = Relay::ReliabilityGuaranteesChannel::UnreliableOrdered;

class ReceiveWarpActionDataSystem final : public ReceiveSystem<TargetWarpPosition> {
public:
    ReceiveWarpActionDataSystem() : ReceiveSystem(UnitBaseFields::WarpActionData) {}

private:
    // MoveToTargetPositionSystem switches the component off after each jump, so a new warp must
    // switch it on as well as set its value.
    void Set(CommandBuffer& commands, Entity unit, const TargetWarpPosition& warp) override {
        commands.SetAndEnable(unit, warp);
    }
};

} // namespace

void AddMovementReplicationSystems(SystemRegistry& systems) {
    const SendOptions unreliably{.Channel = Unreliable};
    systems.Add<SendStructureSystem<MoveIntent>>(UnitBaseFields::MoveIntent, unreliably).Named("SendMoveIntentSystem");
    systems.Add<ReceiveChangesSystem<MoveIntent>>(UnitBaseFields::MoveIntent).Named("ReceiveMoveIntentSystem");
    systems.Add<SendStructureSystem<MovePresent>>(UnitBaseFields::MovePresent, unreliably)
        .Named("SendMovePresentSystem");
    systems.Add<ReceiveChangesSystem<MovePresent>>(UnitBaseFields::MovePresent).Named("ReceiveMovePresentSystem");
    systems.Add<SendStructureSystem<RotationPresent>>(UnitBaseFields::RotationPresent, unreliably)
        .Named("SendRotationPresentSystem");
    systems.Add<ReceiveChangesSystem<RotationPresent>>(UnitBaseFields::RotationPresent)
        .Named("ReceiveRotationPresentSystem");

    // The rotation in a transform is not used: a copy turns to its RotationPresent at its own speed.
    const SendOptions ofUnits{.Channel = Unreliable,
                              .Filter = QueryFilter().Present(Ecs::ComponentType::Of<TargetPosition>())};
    // A received position becomes a target and does not overwrite the copy's transform, which is
    // then moved there step by step.
    const auto positionOf = [](const LocalTransform& transform) { return TargetPosition{transform.Position}; };
    // Agents and obstacles have a LocalTransform too, but their archetypes have no TargetPosition,
    // so the filter leaves them out.
    systems.Add<SendStructureSystem<LocalTransform>>(UnitBaseFields::Transform, ofUnits).Named("SendTransformSystem");
    systems.Add<ReceiveChangesSystem<TargetPosition, LocalTransform>>(UnitBaseFields::Transform, positionOf)
        .Named("ReceiveTransformSystem");

    const auto destinationOf = [](const WarpActionData& warp) {
        return TargetWarpPosition{warp.Position, warp.Direction};
    };
    // The unreliable options are not passed here: unlike a position, a lost warp would not be made
    // good by the next value.
    systems.Add<SendStructureSystem<WarpActionData, TargetWarpPosition>>(UnitBaseFields::WarpActionData, destinationOf)
        .Named("SendWarpActionDataSystem");
    systems.Add<ReceiveWarpActionDataSystem>();
}

} // namespace Orvane::Battle
