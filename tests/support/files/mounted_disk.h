#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/base/file.h"

// Real full and read-only folders, for tests that run as root, whom permissions do not stop but a full file system and
// a read-only mount do. Mounts are made only in a process that has a mount namespace of its own
// (RunInOwnMountNamespace), so that nobody else sees them and they go with the process, however it ends.
namespace Orvane::Testing {

// Whether this process sees other mounts than the process that started it.
bool IsInOwnMountNamespace();

struct ChildTests {
    // Why the process could not have a mount namespace of its own, when it could not; it did not run then.
    std::optional<std::string> Refusal;
    // The exit status of the test program; -1 when it did not exit by itself: a crash, or a kill at the time limit.
    int Status = -1;
    // What it printed.
    std::string Output;
};

// Runs the tests of this program that the filter chooses, disabled ones too, in a new process with a mount namespace
// of its own. Its output goes to a file in the folder. It is killed once it has run for longer than the limit.
ChildTests RunInOwnMountNamespace(const std::string& filter, const Path& folder, std::chrono::seconds limit);

// A file system in memory of this size mounted on the folder, which it hides while it lives. It fills up as a disk
// does.
class SmallDisk {
public:
    SmallDisk(const Path& folder, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    // Takes up all the space that is left, until Empty.
    void Fill();
    void Empty();

private:
    Path folder;
};

// The folder mounted over itself read-only while it lives.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const Path& folder);
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    ~ReadOnlyMount();

private:
    Path folder;
};

} // namespace Orvane::Testing
