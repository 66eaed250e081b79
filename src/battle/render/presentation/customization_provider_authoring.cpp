/*
 * Hangs the injected provider on a named entity of its own, created in the battle world when the
 * scene component is initialised.
 */
#include "battle/render/presentation/customization_provider_authoring.h"

namespace Orvane::Battle {

void CustomizationProviderAuthoring::Init() {
    Ecs::EntityManager& entities = world->EntityManager();
    const Ecs::Entity entity = entities.CreateEntity();
    entities.SetName(entity, "UnitCustomizationProvider");
    entities.Add(entity, Ref<UnitCustomizationProvider>(provider));
}

} // namespace Orvane::Battle
