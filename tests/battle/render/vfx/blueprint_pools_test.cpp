/*
 * Checks how blueprint copies are pooled: a PoolManager makes copies of a template ahead, Spawn
 * hands them out under a given parent, and Release puts them back under the pools' object. A
 * counter on the template shows how often each copy was reset, which tells a reused copy from a
 * new one.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_pool.h"
#include "core/container/module.h"
#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Counts the times its copy was handed out.
struct ResetCounter final : ObjectComponent {
    // Runs once for each time the copy is handed out. Making a copy ahead does not count, so a
    // first use shows 1.
    void OnReset(const Reset&) { ++Resets; }

    int Resets = 0;

    ORVANE_HANDLERS(OnReset)
};

void RegisterTestTypes(Module& module) {
    module.Add<ResetCounter>();
}

// A scene's pools of world widgets: two copies of a banner made ahead, kept under the pools' object.
struct BlueprintPools : Testing::ContainerTest {
    BlueprintPools() {
        TypeRegistry::AddModule("orvane.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("test", &RegisterTestTypes);
        // The banner is the template for the copies and stays inactive itself. The pool finds it
        // by name and keeps two copies.
        Catalog::Get().AddFile("test/pools.blueprint", R"(
            <Object name="Pools" with="PoolManager">
              <set.poolConfigs><item blueprint="Banner" capacity="2"/></set.poolConfigs>
              <GroupComponent name="Banner" active="false" with="ResetCounter"/>
            </Object>)");
        pools = Instantiate(*Content::Load<SceneObject>("test/pools"), group);
        banner = pools->FindChild("Banner")->GetComponent<GroupComponent>();
        // Gives the manager time to make its copies before a test counts them.
        StepFrames(2);
    }

    int Stored() const {
        int count = 0;
        for (const Ref<SceneObject>& child : pools->Children()) {
            // Copies carry the template's name and lie beside it, so the template is left out by
            // identity.
            count += child->Name() == "Banner" && child.Get() != &banner->Owner() ? 1 : 0;
        }
        return count;
    }

    Handle<SceneObject> pools;
    Handle<GroupComponent> banner;
};

TEST_F(BlueprintPools, HandOutTheCopiesMadeAheadTakeThemBackAndMakeMoreWhenShort) {
    ASSERT_EQ(Stored(), 2);
    const Handle<SceneObject> stand = SceneObject::Create("Stand", group->Owner());
    const Vector3 at{3, 0, 4};
    std::vector<Handle<GroupComponent>> out;
    // One more than the capacity, so the last copy has to be made on demand.
    for (int copy = 0; copy < 3; ++copy) {
        out.push_back(PoolableExtension::Spawn(*banner, at, {}, &stand->GetTransform()));
    }
    for (const Handle<GroupComponent>& copy : out) {
        EXPECT_TRUE(copy->Owner().IsActiveSelf());
        EXPECT_EQ(copy->Owner().Parent(), stand);
        EXPECT_EQ(copy->GetTransform().Position(), at);
        EXPECT_EQ(copy->GetComponent<ResetCounter>()->Resets, 1);
    }
    EXPECT_NE(out[0], out[2]) << "the third is made when the two are out";

    PoolableExtension::Release(*out[1]);
    EXPECT_FALSE(out[1]->Owner().IsActiveSelf());
    // Release moves the copy from the stand back to the pools, where the next Spawn finds it.
    EXPECT_EQ(out[1]->Owner().Parent(), pools);
    const Handle<GroupComponent> again = PoolableExtension::Spawn(*banner, at, {}, &stand->GetTransform());
    EXPECT_EQ(again, out[1]) << "the one given back";
    // The same copy was handed out twice, so it has been reset twice.
    EXPECT_EQ(again->GetComponent<ResetCounter>()->Resets, 2);
}

TEST_F(BlueprintPools, ABlueprintWithoutAPoolIsRefused) {
    const Handle<SceneObject> stray = SceneObject::Create("Stray", group->Owner());
    // This group is not the template of any pool, and Spawn throws instead of making a loose copy.
    const Handle<GroupComponent> strayGroup = stray->AddComponent<GroupComponent>();
    EXPECT_THAT([&] { PoolableExtension::Spawn(*strayGroup, {}, {}, {}); },
                testing::ThrowsMessage<InvalidOperationException>(
                    testing::HasSubstr("No pool for name Stray were found. Check pool configuration")));
}

} // namespace
} // namespace Orvane::Battle
