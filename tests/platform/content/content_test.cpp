/*
 * Checks how assets are found by path and by guid, shared between loads, released, reported when a
 * load fails, and overridden from a folder. The fixture registers a loader that counts its reads
 * and puts two files of one base name into the catalog, so the tests begin with the same small
 * stock. They then load through Content, synchronously or by awaiting a handle, and compare the
 * assets, the read count and the log.
 */
#include "platform/base/file.h"
#include "platform/content/content.h"
#include "platform/content/content_exception.h"
#include "support/expected_log.h"
#include "support/files/temporary_directory.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane {
namespace {

struct Verse final : Asset {};

// A name other than first_verse gives null, which the load of "#last" below expects to see as
// AssetNotFoundException.
struct Poem final : Asset {
    Ref<Object> FindSubAsset(std::string_view name) override { return name == "first_verse" ? First : nullptr; }

    std::string Text;
    Ref<Verse> First = MakeRef<Verse>();
};

class ContentLoads : public Testing::SceneTest {
protected:
    ContentLoads() {
        // The loader captures the fixture so that reads counts real reads, not requests. An empty
        // text throws, which gives the tests a file that is in the catalog but cannot be loaded.
        Content::AddLoader<Poem>(".poem", [this](const AssetFile& file) {
            ++reads;
            const auto poem = MakeRef<Poem>();
            poem->Text = file.Read();
            return poem->Text.empty() ? throw FormatException("it is empty") : poem;
        });
        // Both entries have the same path without an extension, so the requested type has to
        // choose: SceneObject gets the blueprint, Poem the poem.
        Catalog::Get().AddFile("texts/night_song.blueprint", "<Object/>");
        Catalog::Get().AddFile("texts/night_song.poem", "hush");
    }

    int reads = 0;
};

TEST_F(ContentLoads, APathAndItsGuidNameTheSameAssetAndItsParts) {
    const AssetReference byPath = "texts/night_song#first_verse";
    const auto byGuid = AssetReference::Parse(byPath.ToString());
    EXPECT_EQ(byGuid, byPath);
    EXPECT_EQ(byGuid.SubObjectName(), "first_verse");
    EXPECT_EQ(AssetReference::GuidOfPath("a"), "d228cb696f1a8caf78912b704e4a8964");

    EXPECT_EQ(Content::Load<Verse>(byGuid), Content::Load<Poem>("texts/night_song.poem")->First);
    EXPECT_EQ(Content::Load<Verse>(byGuid)->AssetPath(), "texts/night_song#first_verse");
    EXPECT_TRUE(Content::Load<SceneObject>("texts/night_song"));
    EXPECT_THROW(Content::Load<Verse>("texts/night_song#last"), AssetNotFoundException);
}

TEST_F(ContentLoads, LoadsShareOneAssetUntilTheLastIsReleased) {
    // Both loads begin before either is done, so the second has to join the first: one read serves
    // two handles.
    const auto first = Content::LoadAsync<Poem>("texts/night_song");
    const auto second = Content::LoadAsync<Poem>("texts/night_song");
    EXPECT_FALSE(first.IsDone());
    const Handle<Poem> poem = Await(first.AsAwaitable());
    EXPECT_EQ(poem, second.Result());
    EXPECT_EQ(reads, 1);

    // The second load still holds the asset, so it lives on, while the released handle itself
    // counts as canceled.
    first.Release();
    EXPECT_TRUE(poem);
    EXPECT_TRUE(first.AsAwaitable().IsCanceled());
    second.Release();
    EXPECT_FALSE(poem);
}

// The awaiter that is thrown a load's error hands it on to whoever handles it, so the load writes nothing; a load that
// nobody awaits writes its own error, once.
TEST_F(ContentLoads, AFailedLoadFailsItsAwaiterOrWritesItsErrorWhenNobodyAwaitsIt) {
    Catalog::Get().AddFile("texts/blank.poem", "");
    EXPECT_THROW(Await(Content::LoadAsync<Poem>("texts/blank").AsAwaitable()), ContentException);
    const auto awaited = Content::LoadAsync<Poem>("texts/lost");
    EXPECT_THROW(Await(awaited.AsAwaitable()), AssetNotFoundException);
    StepFrame();

    const Testing::ExpectedLog missing(LogLevel::Warning, "no Poem 'texts/lost'");
    const Testing::ExpectedLog broken(LogLevel::Error, "texts/blank.poem: it is empty");
    const auto lost = Content::LoadAsync<Poem>("texts/lost");
    const auto blank = Content::LoadAsync<Poem>("texts/blank");
    StepFrames(2);
    // A missing asset is no failure of the load: it succeeds with a null result and a warning.
    EXPECT_TRUE(lost.Completion().IsSucceeded());
    EXPECT_FALSE(lost.Result());
    EXPECT_FALSE(blank.Result());
    EXPECT_EQ(missing.Count(), 1);
    EXPECT_EQ(broken.Count(), 1);
}

TEST_F(ContentLoads, AMountedFolderOverridesAndCodeAddsAssets) {
    const Testing::TemporaryDirectory folder;
    // The catalog already has "hush" under this path; the mounted file has to win.
    File::Write(folder / "texts/night_song.poem", "from disk");
    Catalog::Get().Mount(folder.Root());
    EXPECT_EQ(Content::Load<Poem>("texts/night_song")->Text, "from disk");

    Content::AddAsset("texts/made", MakeRef<Verse>());
    EXPECT_EQ(Content::Load<Verse>("texts/made")->AssetPath(), "texts/made");
}

} // namespace
} // namespace Orvane
