#pragma once

#include "battle/core/world/ecs_world.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {

// Lets battle systems read the customization provider as a singleton of the world.
class CustomizationProviderAuthoring final : public ObjectComponent {
    void Init() override;

    Need<UnitCustomizationProvider> provider;
    Need<EcsWorld> world;

    ORVANE_FIELDS(provider, world)
};

} // namespace Orvane::Battle
