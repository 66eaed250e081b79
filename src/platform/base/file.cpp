/*
 * Reads, writes, lists and deletes whole files, turning system errors into IOException through
 * Check. A write goes to a temporary file beside the target, which is flushed and then renamed
 * over it; the listings skip such files by their extension, and DeleteUnfinished finds the
 * writer's process id in their names. Changes to the disk are announced through BeginStep, which
 * runs a hook shared by all threads under a mutex.
 */
#include "platform/base/file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/base/bytes.h"
#include "platform/base/exception.h"

namespace Orvane::File {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryExtension = ".unfinished";

std::mutex stepHookMutex;
StepHook stepHook;

// The hook runs while the mutex is held, so it must not call SetStepHook or anything here that
// changes the disk: the mutex is not recursive. Hooks called from several threads run one at a
// time.
void BeginStep(const Path& path) {
    const std::scoped_lock lock(stepHookMutex);
    if (stepHook) {
        stepHook(path);
    }
}

void Check(std::error_code error, std::string_view action, const Path& path) {
    if (error) {
        throw IOException("Could not {0} '{1}': {2}", action, path.string(), error.message());
    }
}

// Call it right after the failed call, before anything else can overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Owns one file descriptor and closes it on every way out, exceptions included. It cannot be
// copied, as two owners would close the same number twice. O_CLOEXEC keeps it from programs
// started by exec.
class Descriptor {
public:
    Descriptor(const Path& path, int flags, mode_t mode = 0) : number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            close(number);
        }
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

std::error_code WriteAndFlush(const Path& path, std::string_view content, Access access) {
    // The mode counts only when the file is created, and the umask still narrows it. O_NOFOLLOW
    // makes the open fail if the temporary name is a symbolic link.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access == Access::OwnerOnly ? 0600 : 0666);
    if (!file.IsOpen()) {
        return LastError();
    }
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return LastError();
        }
        // A write may take only part of the content: if 4 of 10 bytes went, the next round offers
        // the other 6. An interrupted call returns -1, which counts as 0 here, so the same bytes
        // are tried again.
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    // The content has to be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

Path DirectoryOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// Makes a rename or a deletion last, so that changes reach the disk in the order they were made.
void FlushDirectoryOf(const Path& path) {
    const Descriptor directory(DirectoryOf(path), O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) {
        fsync(directory.Number());
    }
}

// Two threads or two running clients never share one.
Path TemporaryNameFor(const Path& path) {
    // The process id keeps clients apart and the counter keeps writes within one process apart:
    // "save.json" may become "save.json.4711-0.unfinished".
    static std::atomic<unsigned> counter;
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), counter++, TemporaryExtension);
}

// The process whose write left this temporary file, from the name that TemporaryNameFor gave it; 0 if it has none.
pid_t WriterOf(const Path& temporary) {
    // Taking the stem strips the extension, so "save.json.4711-0.unfinished" leaves
    // "save.json.4711-0", with the id between the last dot and the last dash. Names such as
    // "my-save.json", whose dash comes before the dot, give 0.
    const std::string stem = temporary.stem().string();
    const std::size_t dot = stem.rfind('.');
    const std::size_t dash = stem.rfind('-');
    if (dot == std::string::npos || dash == std::string::npos || dash < dot) {
        return 0;
    }
    pid_t writer = 0;
    const char* first = stem.data() + dot + 1;
    const auto [end, error] = std::from_chars(first, stem.data() + dash, writer);
    return error == std::errc() && end == stem.data() + dash ? writer : 0;
}

bool IsRunning(pid_t process) {
    // Signal 0 sends nothing and only tests whether the process exists. EPERM means that it does,
    // but belongs to someone else.
    return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
}

template <class Iterator>
std::vector<Path> List(const Path& directory, bool (*isWanted)(const Path&)) {
    std::vector<Path> paths;
    if (!DirectoryExists(directory)) {
        return paths;
    }
    std::error_code error;
    for (Iterator entry(directory, error); !error && entry != Iterator(); entry.increment(error)) {
        if (entry->path().extension() != TemporaryExtension && isWanted(entry->path())) {
            paths.push_back(entry->path());
        }
    }
    // An error in opening or advancing the iterator ends the loop and is thrown here, so a partial
    // list is never returned.
    Check(error, "list", directory);
    std::ranges::sort(paths);
    return paths;
}

} // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DirectoryExists(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> TryRead(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        // A missing file becomes an empty error code, which Check lets pass, so only that case
        // reaches the nullopt.
        Check(errno == ENOENT ? std::error_code() : LastError(), "read", path);
        return std::nullopt;
    }
    std::string content;
    char block[1 << 16];
    // Zero marks the end of the file. A negative count enters the loop, where an interrupted read
    // is repeated and other errors throw.
    while (const ssize_t count = read(file.Number(), block, sizeof(block))) {
        if (count > 0) {
            content.append(block, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Check(LastError(), "read", path);
        }
    }
    return content;
}

std::string Read(const Path& path) {
    auto content = TryRead(path);
    if (!content) {
        Check(std::make_error_code(std::errc::no_such_file_or_directory), "read", path);
    }
    return std::move(*content);
}

std::vector<std::uint8_t> ReadBytes(const Path& path) {
    const std::string content = Read(path);
    return {content.begin(), content.end()};
}

void Write(const Path& path, std::string_view content, Access access) {
    CreateDirectories(DirectoryOf(path));
    // The temporary file lies in the target's directory, because a rename cannot cross file
    // systems.
    const Path temporary = TemporaryNameFor(path);
    BeginStep(path);
    std::error_code error = WriteAndFlush(temporary, content, access);
    if (!error) {
        BeginStep(path);
        fs::rename(temporary, path, error);
    }
    if (error) {
        unlink(temporary.c_str());
    }
    Check(error, "write", path);
    FlushDirectoryOf(path);
}

void Write(const Path& path, std::span<const std::uint8_t> content, Access access) {
    Write(path, AsText(content), access);
}

void CreateDirectories(const Path& path) {
    // Returning early keeps the hook from seeing a step when there is nothing to make.
    if (DirectoryExists(path)) {
        return;
    }
    BeginStep(path);
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create", path);
}

void Delete(const Path& path) {
    BeginStep(path);
    std::error_code error;
    fs::remove(path, error);
    Check(error, "delete", path);
    FlushDirectoryOf(path);
}

void DeleteDirectory(const Path& path) {
    BeginStep(path);
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "delete", path);
}

void DeleteUnfinished(const Path& directory) {
    if (!DirectoryExists(directory)) {
        return;
    }
    std::error_code error;
    std::vector<Path> unfinished;
    for (fs::recursive_directory_iterator entry(directory, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const Path& path = entry->path();
        // Paths are collected first and deleted after the walk, so the directories do not change
        // under the iterator. An error ends the walk early, and what was found by then is still
        // deleted.
        if (path.extension() == TemporaryExtension && Exists(path)) {
            const pid_t writer = WriterOf(path);
            // The id must be positive before it reaches kill, where 0 and negative numbers address
            // groups of processes. If an ended writer's id has been given to a new process, the
            // file stays for now.
            if (writer > 0 && !IsRunning(writer)) {
                unfinished.push_back(path);
            }
        }
    }
    // Tidying is no reason to fail: a read-only disk keeps them.
    for (const Path& path : unfinished) {
        try {
            Delete(path);
        } catch (const IOException&) {
        }
    }
}

std::vector<Path> ListFiles(const Path& directory) {
    return List<fs::directory_iterator>(directory, Exists);
}

std::vector<Path> ListFilesRecursively(const Path& directory) {
    return List<fs::recursive_directory_iterator>(directory, Exists);
}

std::vector<Path> ListDirectories(const Path& directory) {
    return List<fs::directory_iterator>(directory, DirectoryExists);
}

void SetStepHook(StepHook hook) {
    // Waits for a hook that is running, so the old one is no longer in use once this returns. An
    // empty hook turns the calls off.
    const std::scoped_lock lock(stepHookMutex);
    stepHook = std::move(hook);
}

} // namespace Orvane::File
