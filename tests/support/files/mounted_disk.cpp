/*
 * Starts the test program anew in a child process with its own mount namespace, and makes the
 * mounts that tests use there. The child separates its mounts, sends its output to a log and
 * replaces itself with the program, while a pipe tells the parent which step failed, if one did.
 * The parent reads the pipe first, then waits for the exit within a limit, and last reads the log.
 * The two mount types take their mounts away again in their destructors.
 */
#include "support/files/mounted_disk.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/exception.h"
#include "support/robustness/child_process.h"

namespace Orvane::Testing {
namespace {

// What the child tells through its pipe when it cannot become a process of its own namespace.
struct Refusal {
    int Step = 0;
    int Error = 0;
};

// Indexed by Refusal::Step, so the order must match the numbers given to refuse: step 2 is "open
// its log".
constexpr const char* RefusedSteps[] = {"make a mount namespace", "make its mounts private", "open its log",
                                        "start the test program"};

// The target of this link identifies the namespace, so equal texts mean the same one. A link that
// cannot be read gives an empty text instead of an exception.
std::string MountNamespaceOf(const std::string& process) {
    std::error_code error;
    const Path link = std::filesystem::read_symlink("/proc/" + process + "/ns/mnt", error);
    return error ? std::string() : link.string();
}

// In the child of a fork, where only system calls are safe: none of this allocates.
[[noreturn]] void BecomeTestsInOwnNamespace(int report, const char* log, char* const* arguments,
                                            char* const* environment) {
    const auto refuse = [report](int step) {
        // errno is saved before write, which may change it. _exit then leaves without running the
        // exit handlers or flushing the buffers that were copied from the parent.
        const Refusal refusal{.Step = step, .Error = errno};
        static_cast<void>(write(report, &refusal, sizeof(refusal)));
        _exit(127);
    };
    if (unshare(CLONE_NEWNS) != 0) {
        refuse(0);
    }
    // A new namespace starts with copies of the parent's mounts, which may still pass changes on
    // to each other. Making the whole tree private keeps later mounts from showing up outside.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        refuse(1);
    }
    // The descriptor itself closes on exec, but its duplicates made by dup2 stay open, so the new
    // program prints into the log.
    const int output = open(log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) {
        refuse(2);
    }
    // Returns only on failure. On success the exec closes the write end of the pipe, which the
    // parent sees as its end.
    execve("/proc/self/exe", arguments, environment);
    refuse(3);
    _exit(127);
}

// Polls every 50 ms, because waitpid has no time limit of its own. A child past the limit is
// killed and then waited for, so that no zombie is left. An exit with 3 gives 3, and death by a
// signal gives -1.
int AwaitOrKill(pid_t child, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool IsInOwnMountNamespace() {
    const std::string own = MountNamespaceOf("self");
    return !own.empty() && own != MountNamespaceOf(std::to_string(getppid()));
}

ChildTests RunInOwnMountNamespace(const std::string& filter, const Path& folder, std::chrono::seconds limit) {
    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + filter,
                                          "--gtest_also_run_disabled_tests", "--gtest_brief=1"};
    // Prepared before the fork, as the child may not allocate after it. TMPDIR makes the temporary
    // directories of the child lie in this folder.
    std::vector<std::string> environment = EnvironmentWith({{"TMPDIR", folder.string()}});
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> environmentPointers = Pointers(environment);
    const std::string log = (folder / "child.log").string();

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        throw IOException("Could not make a pipe: {0}", std::strerror(errno));
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        BecomeTestsInOwnNamespace(report[1], log.c_str(), argumentPointers.data(), environmentPointers.data());
    }
    // The parent's copy of the write end has to go, or the read below would never see the end of
    // the pipe.
    close(report[1]);
    if (child < 0) {
        close(report[0]);
        throw IOException("Could not start a process: {0}", std::strerror(errno));
    }
    Refusal refusal;
    ssize_t told = 0;
    // Blocks until the child has refused or has started the program: a whole Refusal arrives in
    // the first case, 0 bytes in the second. A read interrupted by a signal is repeated.
    do {
        told = read(report[0], &refusal, sizeof(refusal));
    } while (told < 0 && errno == EINTR);
    close(report[0]);

    ChildTests result;
    result.Status = AwaitOrKill(child, limit);
    if (told == sizeof(refusal)) {
        result.Refusal = fmt::format("could not {0}: {1}", RefusedSteps[refusal.Step], std::strerror(refusal.Error));
    }
    result.Output = File::TryRead(log).value_or("");
    return result;
}

SmallDisk::SmallDisk(const Path& folder, std::size_t bytes) : folder(folder) {
    File::CreateDirectories(folder);
    const std::string options = fmt::format("size={0},mode=0755", bytes);
    if (mount("orvane-small-disk", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        throw IOException("Could not mount a file system of {0} bytes on '{1}': {2}", bytes, folder.string(),
                          std::strerror(errno));
    }
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount out of the folder tree at once, even while files on it are still
    // open.
    umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const Path filler = folder / "filler";
    const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) {
        throw IOException("Could not open '{0}': {1}", filler.string(), std::strerror(errno));
    }
    const std::vector<char> block(1 << 16, 'x');
    int error = 0;
    // Appends blocks of 64 KiB. A block that fits only in part still counts as written, and the
    // next write then reports the error that ends the loop.
    while (error == 0) {
        if (write(file, block.data(), block.size()) < 0 && errno != EINTR) {
            error = errno;
        }
    }
    close(file);
    // A full file system is the aim here, so ENOSPC is success and any other error is thrown.
    if (error != ENOSPC) {
        throw IOException("Could not fill '{0}': {1}", filler.string(), std::strerror(error));
    }
}

void SmallDisk::Empty() {
    File::Delete(folder / "filler");
}

ReadOnlyMount::ReadOnlyMount(const Path& folder) : folder(folder) {
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        throw IOException("Could not mount '{0}' on itself: {1}", folder.string(), std::strerror(errno));
    }
    // The read-only flag needs this second call, because Linux ignores it while the bind mount is
    // being made.
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        // Saved because umount2 may change errno. The bind mount is undone here, since the
        // destructor does not run for an object whose constructor throws.
        const int error = errno;
        umount2(folder.c_str(), MNT_DETACH);
        throw IOException("Could not make '{0}' read-only: {1}", folder.string(), std::strerror(error));
    }
}

ReadOnlyMount::~ReadOnlyMount() {
    umount2(folder.c_str(), MNT_DETACH);
}

} // namespace Orvane::Testing
