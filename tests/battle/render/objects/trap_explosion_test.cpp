/*
 * Writes a small explosion blueprint for a given range, spawns it for one frame and works out from
 * its forward direction how far it turned beyond the 30 degrees of the blueprint.
 */
#include <gtest/gtest.h>

#include "battle/render/objects/systems/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct TrapExplosion : Testing::ContainerTest {
    // The module has to be registered before a blueprint is loaded, because the blueprint names
    // one of its component types as its element.
    TrapExplosion() { TypeRegistry::AddModule("orvane.battle.render.objects", &RegisterBattleObjectTypes); }

    // The turn about the upright that the explosion took on top of the 30 degrees its blueprint gives it.
    float TurnOf(float minRotation, float maxRotation) {
        // The range is part of the name, so different ranges get different files, while repeated
        // calls with one range write the same file again.
        const std::string name = fmt::format("test/explosion_{0}_{1}", minRotation, maxRotation);
        Catalog::Get().AddFile(name + ".blueprint",
                               fmt::format(R"(<ExplosionAnimationController name="Boom" rotation="0 30 0"
                                               minRotation="{0}" maxRotation="{1}"/>)",
                                           minRotation, maxRotation));
        const Handle<SceneObject> boom = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(name)), group);
        StepFrame();
        const Vector3 forward = boom->GetTransform().Forward();
        boom->Destroy();
        // A turn by t about the upright points forward along (sin t, 0, cos t), so atan2(x, z)
        // gives t back, here turned into degrees. A total of 75 yields 45. The angle wraps at 180,
        // so turns above 150 would come out negative.
        return std::atan2(forward.x, forward.z) * 57.29578f - 30;
    }
};

TEST_F(TrapExplosion, TurnsEachExplosionWithinItsRangeOnTopOfItsOwnTurn) {
    // With equal bounds only one result is possible, which checks that the turn is added to the
    // blueprint's own and does not replace it.
    EXPECT_NEAR(TurnOf(45, 45), 45, 1e-3f);
    for (int blast = 0; blast < 8; ++blast) {
        const float turn = TurnOf(10, 20);
        EXPECT_GE(turn, 10 - 1e-3f);
        EXPECT_LE(turn, 20 + 1e-3f);
    }
}

} // namespace
} // namespace Orvane::Battle
