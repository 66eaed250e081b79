/*
 * Loads assets from a small catalog and watches when they are let go. References to the same path
 * share one load, which lasts until each of them has been released and a RunGC has followed. The
 * cases also cover loads that end by collection alone, groups of references and copies made from
 * blueprints.
 */
#include "core/content/content_extensions.h"
#include "core/content/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content_exception.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Core::ContentExtensions {
namespace {

class SharedAssetCache : public Testing::SceneTest {
protected:
    SharedAssetCache() {
        TypeRegistry::AddModule("core/content", RegisterContentTypes);
        Catalog::Get().AddFile("props/crate.blueprint", R"(<FreezeTransform name="Crate"/>)");
        Catalog::Get().AddFile("props/pile.blueprint", R"(<BlueprintLinker blueprint="@props/crate"/>)");
    }

    const AssetReference crate = "props/crate";
};

TEST_F(SharedAssetCache, ALoadWithCollectionSurvivesTwoCollections) {
    const Handle<SceneObject> loaded = Await(LoadAssetSafeWithGCAsync<SceneObject>(crate).AsAwaitable());
    RunGC();
    RunGC();
    // This load is never released by hand: it outlasts two collections and goes with the third.
    EXPECT_TRUE(loaded);
    RunGC();
    EXPECT_FALSE(loaded || crate.Operation().IsValid());
}

TEST_F(SharedAssetCache, TwoReferencesShareOneLoadAndAddUpTheirWeights) {
    const AssetReference other = "props/crate";
    const auto load = LoadAssetSafeAsync<SceneObject>(crate);
    const auto asTransform = LoadAssetSafeAsync<Transform>(other);
    EXPECT_EQ(other.Operation(), load);
    EXPECT_EQ(Await(asTransform.AsAwaitable())->Owner().Name(), "Crate");

    ReleaseSafe(crate);
    RunGC();
    EXPECT_TRUE(load.IsValid());
    // The last release frees nothing by itself; the load stays valid until the next collection.
    ReleaseSafe(other);
    EXPECT_TRUE(load.IsValid());
    RunGC();
    EXPECT_FALSE(load.IsValid());
}

TEST_F(SharedAssetCache, AGroupLoadSkipsRepeatsAndGoesOnAfterWhatIsMissing) {
    const AssetReference missing = "props/barrel";
    const Testing::ExpectedLog expected(LogLevel::Warning, "Could not load unknown key " + missing.AssetGuid());
    std::string names;
    // The missing key costs a warning, and the empty reference and the second crate are passed
    // over silently, so the callback runs once.
    Await(LoadAssetsSafeAsync<SceneObject>({missing, crate, {}, crate},
                                           [&](const Ref<SceneObject>& asset) { names += asset->Name(); }));
    EXPECT_EQ(names, "Crate");
    EXPECT_EQ(expected.Count(), 1);
    // For a single object a missing asset is an error, not a warning.
    EXPECT_THROW(Await(InstantiateWithGCAsync(missing)), AssetNotFoundException);
}

TEST_F(SharedAssetCache, CopiesOutliveTheirBlueprintAndFollowItsSwitch) {
    const auto parent = SceneObject::Create("parent");
    const auto first = Await(InstantiateObjectAsync("props/pile", parent, 3));
    EXPECT_EQ(parent->ChildCount(), 3);
    // The result is the first of the three copies, not the last.
    EXPECT_EQ(first, &parent->Child(0));

    // Pile links to the crate, so its copies must keep their Crate child after the blueprint they
    // came from is released and collected.
    ReleaseSafe("props/pile");
    RunGC();
    StepFrame();
    EXPECT_TRUE(first->FindChild("Crate"));

    Await(InstantiateObjectsWithGCAsync(crate, parent, 1, true));
    EXPECT_FALSE(Await(InstantiateObjectsWithGCAsync(crate, parent, 2)).at(1)->IsActiveSelf());
}

} // namespace
} // namespace Orvane::Core::ContentExtensions
