/*
 * Checks how asset bundles that belong to a pack are fetched, shared, released and retried. A
 * request passes from the resource manager to the store provider, which gets a scripted loader for
 * the bundle's pack and keeps further requests for that pack waiting on it. The loader's success
 * or failure then settles them. The provider and the id transformer share one states object, whose
 * entries tell which packs are known. The last tests cover reading the pack list and installing
 * the same provider from a scene object.
 */
#include <gtest/gtest.h>

#include "client/content_delivery/store_asset_delivery/asset_pack_provider.h"
#include "client/content_delivery/store_asset_delivery/content_init_singleton.h"
#include "client/content_delivery/store_asset_delivery/local_asset_pack_loader.h"
#include "platform/base/exception.h"
#include "support/built_assets/built_assets.h"
#include "support/files/temporary_directory.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {
namespace {

using ResourceManagement::AssetBundleResource;
using ResourceManagement::ProvideHandle;
using ResourceManagement::ResourceLocation;
namespace ResourceManager = ResourceManagement::ResourceManager;

// Retrieves its pack when the test says so; the bundles lie in a folder of the pack's name.
class ScriptedLoader final : public IAssetPackLoader {
public:
    // The config is that of the bundle whose request created the loader. Succeed and Fail report
    // it even when other bundles of the pack wait too.
    ScriptedLoader(AssetPackBundleConfig bundleConfig, Path folder)
        : bundleConfig(std::move(bundleConfig)), folder(std::move(folder)) {}

    void AddProviderInterface(Ref<ProvideHandle> request) override { Waiting.push_back(request); }
    // The callbacks are stored before the answer is looked at, since Succeed and Fail call them.
    // With an answer set, they run before Start returns, which is the case of a pack that is there
    // at once.
    void Start(Callback<void(const AssetPackBundleConfig&)> onSuccess,
               Callback<void(const AssetPackBundleConfig&, const std::string&)> onFailure) override {
        succeed = std::move(onSuccess);
        fail = std::move(onFailure);
        if (AnswerAtStart == "") {
            return;
        }
        if (AnswerAtStart == "success") {
            Succeed();
        } else {
            Fail(AnswerAtStart);
        }
    }
    std::string GetPath(const AssetPackBundleConfig& bundle) override { return (folder / bundle.BundleName).string(); }
    void Release() override { IsReleased = true; }

    // Start must have run before this or Fail is called, because it sets the callbacks.
    void Succeed() { succeed(bundleConfig); }
    void Fail(const std::string& message) { fail(bundleConfig, message); }

    std::vector<Ref<ProvideHandle>> Waiting;
    bool IsReleased = false;
    // "success", a failure's message, or empty to wait for the test.
    std::string AnswerAtStart;

private:
    AssetPackBundleConfig bundleConfig;
    Path folder;
    Callback<void(const AssetPackBundleConfig&)> succeed;
    Callback<void(const AssetPackBundleConfig&, const std::string&)> fail;
};

// Two bundles share the pack "dungeons" and one lies alone in "towns", so tests can tell what is
// kept per pack from what is kept per bundle. Both id schemes occur.
constexpr std::string_view List = R"({"Entries": [
    {"InternalId": "store://maps/crypt", "AssetPackName": "dungeons", "BundleName": "crypt.bundle", "DeliveryType": 2},
    {"InternalId": "store://maps/vault", "AssetPackName": "dungeons", "BundleName": "vault.bundle", "DeliveryType": 2},
    {"InternalId": "httpstore://maps/camp", "AssetPackName": "towns", "BundleName": "camp.bundle", "DeliveryType": 3}
]})";

// Installs the transformer and the provider in the resource manager, with a scripted loader for
// each pack that the provider asks for. Tests reach those loaders through the list, in the order
// of their creation.
struct AssetPacks : Testing::SceneTest {
    AssetPacks() {
        // The contents are plain words, since the tests look at the path of a loaded bundle and
        // not at what is in it.
        File::Write(files / "dungeons/crypt.bundle", "crypt");
        File::Write(files / "dungeons/vault.bundle", "vault");
        File::Write(files / "plain.bundle", "plain");
        const AssetPackConfig config = AssetPackConfigLoader::Deserialize(List);
        const auto states = MakeRef<AssetPackStates>();
        transformer = MakeRef<AssetPackLocationTransformer>(
            config, states, [](const ResourceLocation& location) { return location.InternalId; });
        ResourceManager::SetInternalIdTransformFunc(
            [this](const ResourceLocation& location) { return transformer->AssetPackTransformFunc(location); });
        ResourceManager::ResourceProviders().push_back(MakeRef<StoreAssetDeliveryAssetBundleProvider>(
            [this](const AssetPackBundleConfig& bundle, const Ref<ProvideHandle>&) {
                loaders.push_back(MakeRef<ScriptedLoader>(bundle, files / bundle.AssetPackName));
                // The answer must be in place before the loader is handed back, because Start
                // reads it. A test therefore sets answerAtStart before it calls Provide.
                loaders.back()->AnswerAtStart = answerAtStart;
                return loaders.back();
            },
            config, states));
        // The local variable hides the member of the same name up to here; this assignment lets
        // the tests see the entries that the provider and transformer work on.
        this->states = states;
    }

    static Ref<ResourceLocation> Bundle(std::string internalId) {
        return MakeRef<ResourceLocation>(std::move(internalId), TypeId<AssetBundleResource>());
    }

    // Steps one frame so that the request can finish, then unwraps the result. A failed request
    // throws at the inner Result, which fails the test.
    std::string PathOf(const Ref<ProvideHandle>& request) {
        StepFrame();
        return request->Result().Result().As<AssetBundleResource>()->Path;
    }

    Testing::TemporaryDirectory files;
    Ref<AssetPackLocationTransformer> transformer;
    Ref<AssetPackStates> states;
    std::vector<Ref<ScriptedLoader>> loaders;
    std::string answerAtStart;
};

TEST_F(AssetPacks, BundlesOfAPackWaitForItAndLoadFromWhereItLies) {
    const auto crypt = ResourceManager::Provide(Bundle("store://maps/crypt"));
    const auto vault = ResourceManager::Provide(Bundle("store://maps/vault"));
    // Loaders go by pack and not by bundle: crypt and vault both lie in "dungeons", so the second
    // request joins the first one's loader.
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_EQ(loaders[0]->Waiting.size(), 2u);
    EXPECT_FALSE(crypt->IsDone());
    // Until the pack has arrived there is no path to give, and the id comes back unchanged.
    EXPECT_EQ(transformer->AssetPackTransformFunc(*Bundle("store://maps/crypt")), "store://maps/crypt");

    // The loader reports crypt's config, yet vault has to load as well, each from its own file in
    // the pack's folder.
    loaders[0]->Succeed();
    EXPECT_EQ(PathOf(crypt), (files / "dungeons/crypt.bundle").string());
    EXPECT_EQ(PathOf(vault), (files / "dungeons/vault.bundle").string());

    // The pack is ready by now, so a later request loads straight from it and the count of loaders
    // stays at one.
    const auto again = ResourceManager::Provide(Bundle("store://maps/crypt"));
    EXPECT_EQ(PathOf(again), (files / "dungeons/crypt.bundle").string());
    EXPECT_EQ(loaders.size(), 1u);

    auto& provider = *ResourceManager::ResourceProviders().back();
    // The pack is held by its bundles and not by its requests. Crypt was provided twice, but one
    // release of it is enough; the loader is let go when vault, the last bundle in use, is
    // released too.
    provider.Release(*Bundle("store://maps/crypt"), nullptr);
    EXPECT_FALSE(loaders[0]->IsReleased);
    provider.Release(*Bundle("store://maps/vault"), nullptr);
    EXPECT_TRUE(loaders[0]->IsReleased);
    EXPECT_EQ(states->Entries.Count(), 0);

    // With the entry gone the pack counts as unknown again, so this request needs a second loader.
    ResourceManager::Provide(Bundle("store://maps/vault"));
    EXPECT_EQ(loaders.size(), 2u);
}

TEST_F(AssetPacks, AFailedPackFailsEveryWaitingRequestAndIsAskedForAgain) {
    const auto crypt = ResourceManager::Provide(Bundle("store://maps/crypt"));
    const auto vault = ResourceManager::Provide(Bundle("store://maps/vault"));
    loaders[0]->Fail("no network");
    StepFrame();
    for (const auto& request : {crypt, vault}) {
        ASSERT_TRUE(request->IsDone());
        try {
            // Asking for the result of a failed request rethrows its error, so the next line is
            // reached just when the request wrongly loaded.
            request->Result().Result();
            ADD_FAILURE() << "the request loaded";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "Could not load dungeons: no network");
        }
    }
    // A failed pack must leave no entry behind. Otherwise the next request would join a loader
    // that has already given its answer, and no second loader would be made.
    EXPECT_EQ(states->Entries.Count(), 0);
    ResourceManager::Provide(Bundle("store://maps/crypt"));
    EXPECT_EQ(loaders.size(), 2u);
}

TEST_F(AssetPacks, ALoaderThatAnswersAtOnceLoadsOrFailsTheFirstRequest) {
    answerAtStart = "success";
    EXPECT_EQ(PathOf(ResourceManager::Provide(Bundle("store://maps/crypt"))),
              (files / "dungeons/crypt.bundle").string());

    // Camp lies in "towns", a pack not asked for yet, so a new loader is made and takes this
    // answer. A bundle of "dungeons" would use the pack that is already loaded.
    answerAtStart = "no space on the device";
    const auto camp = ResourceManager::Provide(Bundle("httpstore://maps/camp"));
    StepFrame();
    ASSERT_TRUE(camp->IsDone());
    try {
        camp->Result().Result();
        ADD_FAILURE() << "the request loaded";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Could not load towns: no space on the device");
    }
    // Looked up by name, because the entry of "dungeons" from the first half is still there.
    EXPECT_FALSE(states->Entries.Find("towns"));
}

TEST_F(AssetPacks, WhatIsNoListedPackGoesToTheStandardProvider) {
    const auto plain = ResourceManager::Provide(Bundle((files / "plain.bundle").string()));
    EXPECT_EQ(PathOf(plain), (files / "plain.bundle").string());
    // The scheme alone does not make a pack bundle: the id is missing from the list, so the
    // standard provider takes it as a path and finds no file.
    const auto unlisted = ResourceManager::Provide(Bundle("store://maps/unlisted"));
    StepFrame();
    EXPECT_THROW(unlisted->Result().Result(), IOException);
    EXPECT_TRUE(loaders.empty());

    const auto isPack = [](const char* id) { return StoreContentUtils::IsAssetPack(*Bundle(id)); };
    EXPECT_TRUE(isPack("store://a"));
    EXPECT_TRUE(isPack("httpstore://a"));
    EXPECT_FALSE(isPack("https://a"));
    // The scheme is compared with regard to case.
    EXPECT_FALSE(isPack("Store://a"));
}

TEST(AssetPackList, HoldsEachBundleOnce) {
    EXPECT_EQ(
        AssetPackConfigLoader::Deserialize(List).InternalIdToBundleConfig.At("httpstore://maps/camp").DeliveryType,
        DeliveryType::OnDemand);
    EXPECT_EQ(AssetPackConfigLoader::Deserialize(R"({"Entries": []})").InternalIdToBundleConfig.Count(), 0);
    // The second entry repeats the InternalId of the first. Ids are the keys of the map, so a
    // repeated one is an error and does not replace the earlier entry.
    EXPECT_ANY_THROW(AssetPackConfigLoader::Deserialize(
        R"({"Entries": [{"InternalId": "store://a", "AssetPackName": "p"}, {"InternalId": "store://a"}]})"));
}

// A fixture of its own, so that these tests start without the provider that AssetPacks installs.
struct ShippedAssetPackList : Testing::SceneTest {};

class LocalContentInit final : public ContentInitSingleton {
    Ref<IAssetPackLoader> LoaderFactory(const AssetPackBundleConfig& bundleConfig,
                                        const Ref<ProvideHandle>& request) override {
        return LocalAssetPackLoader::Create(bundleConfig, request);
    }
};

TEST_F(ShippedAssetPackList, ASceneObjectCanInstallTheLayerToo) {
    Testing::MountBuiltAssets();
    const auto init = Spawn<LocalContentInit>();
    init->Setup();
    // Setup merely starts the work, as the list is read asynchronously. The two frames below give
    // it time to finish, after which the provider stands last in the list.
    EXPECT_FALSE(init->IsInitialized());
    StepFrame();
    StepFrame();
    EXPECT_TRUE(init->IsInitialized());
    EXPECT_TRUE(ResourceManager::ResourceProviders().back().As<StoreAssetDeliveryAssetBundleProvider>());
}

TEST_F(ShippedAssetPackList, IsReadFromTheProgramsAssets) {
    Testing::MountBuiltAssets();
    EXPECT_EQ(AssetPackConfigLoader::ConfigPath().filename(), "AssetPackConfig.json");
    // The shipped list has no entries, so it sends no bundle to a pack loader.
    EXPECT_EQ(Await(AssetPackConfigLoader::LoadAssetPackConfigAsync()).InternalIdToBundleConfig.Count(), 0);
}

} // namespace
} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
