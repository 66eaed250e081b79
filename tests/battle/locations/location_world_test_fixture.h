#pragma once

#include "battle/core/world/battle_group.h"
#include "model/locations/current_location_data.h"
#include "rules/locations/location_registry.h"
#include "support/world_content/world_content_test_fixture.h"

namespace Orvane::Testing {

// Battle worlds with the systems of locations, in the location that a test configures as "1".
class LocationWorldTest : public WorldContentTest {
protected:
    LocationWorldTest();

    // Puts a location group with these children into the world's battle, and lets it build its rooms there.
    static Handle<SceneObject> LoadLogic(Ecs::World& world, std::string_view markup);
    // Steps until the first reset has filled the rooms.
    static void FinishLoading() { Step(8); }
    static Ecs::Entity EnterAsLocalPlayer(Ecs::World& world, std::uint16_t rank = 0);
    static void Teleport(Ecs::World& world, Ecs::Entity unit, const Vector3& position);

    Ref<Model::CurrentLocationData> locationData;
};

} // namespace Orvane::Testing
