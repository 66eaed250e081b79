#include <filesystem>

#include <gtest/gtest.h>

#include "asset_build/asset_folder.h"
#include "support/files/temporary_directory.h"

namespace Orvane::AssetBuild {
namespace {

// The assets beside the game are replaced only by a whole new folder: a build that fails half-way, as one with a
// description in error does, leaves the last one as it was, so that a start after it finds every file it had.
struct AssetFolderBuild : testing::Test {
    Testing::TemporaryDirectory folder;
    const Path sources = folder / "content";
    const Path target = folder / "data/assets";

    // The assets link to the content, so what the content no longer has is a dangling link, and still there.
    bool Built(const Path& name) const {
        return std::filesystem::exists(std::filesystem::symlink_status(target / name));
    }
};

TEST_F(AssetFolderBuild, ANewBuildReplacesTheWholeFolderAndLeavesNothingBeside) {
    File::Write(sources / "ui/party/old.blueprint", "<Object/>");
    BuildAssetFolder(sources, target);
    ASSERT_TRUE(Built("ui/party/old.blueprint"));

    std::filesystem::remove(sources / "ui/party/old.blueprint");
    File::Write(sources / "ui/party/party_invitation.blueprint", "<Object/>");
    BuildAssetFolder(sources, target);
    EXPECT_TRUE(Built("ui/party/party_invitation.blueprint"));
    EXPECT_FALSE(Built("ui/party/old.blueprint")) << "a file taken out of the content stays among the assets";
    EXPECT_EQ(File::ListDirectories(folder / "data").size(), 1u) << "the build leaves a folder beside the assets";
}

TEST_F(AssetFolderBuild, ABuildThatFailsLeavesTheLastWholeFolder) {
    File::Write(sources / "ui/party/party_invitation.blueprint", "<Object/>");
    BuildAssetFolder(sources, target);

    std::filesystem::remove(sources / "ui/party/party_invitation.blueprint");
    File::Write(sources / "ui/static_canvas.blueprint", "<Object/>");
    File::Write(sources / "models/broken.models", "this is no description");
    EXPECT_ANY_THROW(BuildAssetFolder(sources, target));
    EXPECT_TRUE(Built("ui/party/party_invitation.blueprint")) << "a failed build took the last assets away";
    EXPECT_FALSE(Built("ui/static_canvas.blueprint")) << "a failed build left part of itself among the assets";

    std::filesystem::remove(sources / "models/broken.models");
    BuildAssetFolder(sources, target);
    EXPECT_TRUE(Built("ui/static_canvas.blueprint"));
    EXPECT_FALSE(Built("ui/party/party_invitation.blueprint"));
}

} // namespace
} // namespace Orvane::AssetBuild
