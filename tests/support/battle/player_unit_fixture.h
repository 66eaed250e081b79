#pragma once

#include "battle/render/units/materials/unit_material_controller.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// A static group that stands for a local player's unit: it holds the unit's network id and the units' states, which
// mark that id as a player's. A test puts the unit's group below it, with its body drawn with the unit shader.
class PlayerUnitTest : public ContainerTest {
public:
    // A new material of the unit shader.
    static Ref<Render::Material> Character();

    Handle<GroupComponent> unit;
    Handle<Render::SkinnedMeshRenderer> body;
    Handle<Battle::UnitMaterialController> materials;

protected:
    PlayerUnitTest();
};

} // namespace Orvane::Testing
