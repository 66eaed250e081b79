/*
 * Checks a pool that hands out components by key, where several keys may draw on one blueprint.
 * The fixture maps keys 1 and 2 to one blueprint and key 3 to another, and counts instances
 * through the creation callback, so that a test can tell a reused instance from a new one.
 * Initialize comes before TryGet, since it brings the keys and the capacities.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/keyed_pool.h"
#include "platform/base/types/registry.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

// The owner's active flag follows OnSpawned and OnDespawned, which lets a test see from outside
// whether an instance is handed out.
class Marker final : public Component, public IKeyedPoolable<int> {
public:
    int Key() const override { return key; }
    void SetKey(int value) override { key = value; }
    void OnSpawned() override { Owner().SetActive(true); }
    void OnDespawned() override { Owner().SetActive(false); }

private:
    int key = 0;
};

class MarkerPool final : public KeyedPool<int, Marker> {};

void RegisterMarkers(Module& module) {
    module.Add<Marker, MarkerPool>();
}

class KeyedPoolTest : public SceneTest {
protected:
    KeyedPoolTest() {
        TypeRegistry::AddModule("markers", &RegisterMarkers);
        shared = sharedBlueprint->AddComponent<Marker>();
        single = singleBlueprint->AddComponent<Marker>();
    }

    void Initialize(KeyedPoolCapacityConfig<int> config) {
        pool->Initialize({{1, shared}, {2, shared}, {3, single}}, config,
                         [this](KeyedPool<int, Marker>&, Marker&) { ++created; });
    }

    Ref<SceneObject> sharedBlueprint = SceneObject::CreateDetached("Shared");
    Ref<SceneObject> singleBlueprint = SceneObject::CreateDetached("Single");
    Handle<Marker> shared;
    Handle<Marker> single;
    Handle<MarkerPool> pool = Spawn<MarkerPool>();
    int created = 0;
};

TEST_F(KeyedPoolTest, KeysThatShareABlueprintShareItsInstancesAndItsLargestCapacity) {
    Initialize({.defaultInitialSize = 2, .initialCapacity = {{1, 3}, {2, 5}}});
    // The shared blueprint takes the larger of 3 and 5; key 3 has no entry of its own, so its
    // blueprint gets the default 2.
    EXPECT_EQ(created, 5 + 2);

    Handle<Marker> first;
    ASSERT_TRUE(pool->TryGet(1, first));
    EXPECT_TRUE(first->Owner().IsActiveSelf());
    pool->Release(*first);
    EXPECT_FALSE(first->Owner().IsActiveSelf());

    // The last released comes first, now under the other key.
    Handle<Marker> again;
    ASSERT_TRUE(pool->TryGet(2, again));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Key(), 2);
}

TEST_F(KeyedPoolTest, GrowsOnDemandAndRefusesUnknownKeys) {
    Initialize({.defaultInitialSize = 1});
    Handle<Marker> instance;
    ASSERT_TRUE(pool->TryGet(3, instance));
    ASSERT_TRUE(pool->TryGet(3, instance));
    // One instance per blueprint at the start makes 2; the second TryGet finds key 3's one
    // instance still out and builds another.
    EXPECT_EQ(created, 2 + 1);
    EXPECT_FALSE(pool->TryGet(9, instance));
    // A refusal also empties the handle, which held an instance until now.
    EXPECT_FALSE(instance);

    // A second initialisation changes nothing.
    pool->Initialize({{9, single}}, {}, {});
    EXPECT_FALSE(pool->TryGet(9, instance));
}

} // namespace
} // namespace Orvane::Battle
