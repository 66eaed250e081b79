#include "battle/core/ai/ai_interactable_point.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "platform/base/types/registry.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {
namespace {

// Marks a place of the scene that allies may visit.
class AIInteractablePointProvider final : public ObjectComponent {
    void OnFirstFrame() override {
        Define<GameGroup>(AIPointDescription{targetType, GetTransform().Position(), interactDistance});
    }

    Rules::AIInteractTargetType targetType{};
    float interactDistance = 1.5f;

    ORVANE_FIELDS(targetType, interactDistance)
};

// Gives the battle world a blueprint with the settings of a unit that follows and loots.
class UnitAIBlueprintAuthoring final : public ObjectComponent {
    void Init() override {
        Ecs::World& entities = world->Value();
        const Ecs::Entity blueprint =
            entities.CreateEntity(Ecs::ArchetypeOf<Ecs::BlueprintTag, Ecs::LocalTransform, Ecs::LinkedEntity,
                                                   FollowSettings, LootingSettings, LootedPoints>());
        entities.Write<Ecs::LinkedEntity>(blueprint).Add({blueprint});
        entities.SetName(blueprint, "UnitAIBlueprint");
    }

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
};

} // namespace

void AddAISceneComponents(Module& module) {
    module.Add<AIInteractablePointProvider, UnitAIBlueprintAuthoring>();
}

} // namespace Orvane::Battle
