#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "support/files/file_stop.h"
#include "support/files/temporary_directory.h"

namespace Orvane {
namespace {

TEST(File, WritesReadsListsAndDeletes) {
    const Testing::TemporaryDirectory folder;
    const std::string large(200'000, '\0');
    File::Write(folder / "b", large);
    File::Write(folder / "a/deep", "");

    EXPECT_EQ(File::Read(folder / "b"), large);
    EXPECT_EQ(File::ListFiles(folder.Root()), std::vector{folder / "b"});
    EXPECT_EQ(File::ListDirectories(folder.Root()), std::vector{folder / "a"});
    EXPECT_EQ(File::ListFilesRecursively(folder.Root()), (std::vector{folder / "a/deep", folder / "b"}));

    File::Delete(folder / "b");
    File::Delete(folder / "b");
    EXPECT_FALSE(File::TryRead(folder / "b"));
    EXPECT_THROW(File::Read(folder / "b"), IOException);
    EXPECT_THROW(File::TryRead(folder / "a"), IOException);
    EXPECT_THROW(File::Write(folder / "a", "over a directory"), IOException);
}

TEST(File, AStoppedWriteLeavesTheOldContent) {
    const Testing::TemporaryDirectory folder;
    File::Write(folder / "save", "old");
    for (const std::size_t steps : {0u, 1u}) {
        const Testing::FileStop stop(steps);
        EXPECT_THROW(File::Write(folder / "save", "new"), Testing::StoppedException);
        EXPECT_EQ(File::Read(folder / "save"), "old");
        EXPECT_EQ(File::ListFiles(folder.Root()).size(), 1u);
    }
    const Testing::FileStop stop(2);
    File::Write(folder / "save", "new");
    EXPECT_EQ(File::Read(folder / "save"), "new");
}

} // namespace
} // namespace Orvane
