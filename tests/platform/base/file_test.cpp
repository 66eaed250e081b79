/*
 * Writes, lists and deletes real files in temporary folders and checks what remains when a write
 * is cut short. One test stops a write at each of its steps in turn; another plants the temporary
 * files of an ended and a running process and sees which of them the cleanup removes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/file.h"
#include "support/files/file_stop.h"
#include "support/files/temporary_directory.h"

// Declared by hand because POSIX leaves this to the program; the spawned process inherits this
// environment.
extern char** environ;

namespace Orvane {
namespace {

TEST(File, WritesReadsListsAndDeletes) {
    const Testing::TemporaryDirectory folder;
    const std::string large(200'000, '\0');
    File::Write(folder / "b", large);
    // Creates the missing folder "a" on the way. It is written after "b" but listed before it, as
    // the listing is sorted.
    File::Write(folder / "a/deep", "");

    EXPECT_EQ(File::Read(folder / "b"), large);
    EXPECT_EQ(File::ListFiles(folder.Root()), std::vector{folder / "b"});
    EXPECT_EQ(File::ListDirectories(folder.Root()), std::vector{folder / "a"});
    EXPECT_EQ(File::ListFilesRecursively(folder.Root()), (std::vector{folder / "a/deep", folder / "b"}));

    File::Delete(folder / "b");
    // Deleting a file that is already gone is no error.
    File::Delete(folder / "b");
    EXPECT_FALSE(File::TryRead(folder / "b"));
    EXPECT_THROW(File::Read(folder / "b"), IOException);
    // Only a missing file gives an empty result; a directory at that path still throws.
    EXPECT_THROW(File::TryRead(folder / "a"), IOException);
    EXPECT_THROW(File::Write(folder / "a", "over a directory"), IOException);
}

TEST(File, AStoppedWriteLeavesTheOldContent) {
    const Testing::TemporaryDirectory folder;
    File::Write(folder / "save", "old");
    // The number is how many steps may pass before the stop. A write stopped at 0 or 1 keeps the
    // old content; with 2 it completes.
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

// A temporary file that a killed writer left goes; one of a running writer stays, and so does everything else.
TEST(File, DeletesWhatEndedWritersLeftUnfinished) {
    const Testing::TemporaryDirectory folder;
    pid_t ended = 0;
    char program[] = "/bin/true";
    char* arguments[] = {program, nullptr};
    ASSERT_EQ(posix_spawn(&ended, program, nullptr, nullptr, arguments, environ), 0);
    // An exited child keeps its process id until it is waited for, so only after this does the id
    // belong to an ended writer.
    waitpid(ended, nullptr, 0);
    // The name carries the writer's process id, by which the cleanup tells ended writers from
    // running ones. A name without an id is left alone.
    const Path left = folder / fmt::format("a/save.{0}-0.unfinished", ended);
    const Path running = folder / fmt::format("save.{0}-3.unfinished", getpid());
    const Path unnamed = folder / "odd.unfinished";
    for (const Path& path : {folder / "a/save", left, running, unnamed}) {
        File::Write(path, "");
    }

    File::DeleteUnfinished(folder.Root());
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(unnamed));
    // Listings leave unfinished files out, even the two that are still on disk.
    EXPECT_EQ(File::ListFilesRecursively(folder.Root()), std::vector{folder / "a/save"});
    File::DeleteUnfinished(folder / "missing");
}

} // namespace
} // namespace Orvane
