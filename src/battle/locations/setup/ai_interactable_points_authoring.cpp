/*
 * Creates a point entity in the battle world for each box among the mines of the location's rooms
 * and for each point description. Descriptions known by the first frame are handled there in one
 * pass; later ones go through the handler as they are announced.
 */
#include "battle/locations/setup/ai_interactable_points_authoring.h"

#include "platform/base/types/scalars.h"

namespace Orvane::Battle {
namespace {

constexpr float InteractDistance = 1.5f;

} // namespace

void AIInteractablePointsAuthoring::OnFirstFrame() {
    hasStarted = true;
    for (const Rules::RoomConfig& room : Location().Rooms) {
        for (const Rules::MineSpawnerConfig& mine : room.Mines) {
            // The container type comes from the mine's registry entry, not from the spawner; mines
            // of other types get no point.
            if (mineRegistry->Get(mine.MineId).ContainerType == Rules::LootContainers::ContainerType::Box) {
                CreateAIInteractablePoint(
                    {Rules::AIInteractTargetType::Container, mine.Position, InteractDistance, mine.InstanceId.Value});
            }
        }
    }
    for (const auto& description : aiPoints) {
        CreateAIInteractablePoint(*description);
    }
}

void AIInteractablePointsAuthoring::OnAIPointDefined(const AIPointDescription& description) {
    // Without this check a description announced before the first frame would get two entities,
    // one here and one from the loop in OnFirstFrame.
    if (hasStarted) {
        CreateAIInteractablePoint(description);
    }
}

void AIInteractablePointsAuthoring::CreateAIInteractablePoint(const AIPointDescription& description) {
    const auto& [targetType, position, range, id] = description;
    Ecs::World& entities = world->Value();
    const Ecs::Entity point = entities.CreateEntity(AIInteractableUtils::AIInteractablePointArchetypeComponents());
    AIInteractableUtils::SetAIInteractablePoint(entities, point, id, range, {position}, targetType);
    // A container point with id 7 is named AIInteractionPoint#Container:7.
    entities.SetName(point, fmt::format("AIInteractionPoint#{0}:{1}", EnumToString(targetType), id));
}

} // namespace Orvane::Battle
