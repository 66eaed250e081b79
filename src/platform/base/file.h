#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

using Path = std::filesystem::path;

// Whole files, from any thread. Every failure is an IOException that names the path and the reason.
namespace File {

enum class Access { Everyone, OwnerOnly };

bool Exists(const Path& path);
bool DirectoryExists(const Path& path);

// The bytes of the file, whatever they are.
std::string Read(const Path& path);
std::vector<std::uint8_t> ReadBytes(const Path& path);
// Nothing when there is no such file; other failures still throw.
std::optional<std::string> TryRead(const Path& path);

// Writes under a temporary name, flushes, then renames: a crash at any moment leaves the old content or the new.
// Missing directories are made.
void Write(const Path& path, std::string_view content, Access access = Access::Everyone);
void Write(const Path& path, std::span<const std::uint8_t> content, Access access = Access::Everyone);

void CreateDirectories(const Path& path);

// What is not there is already deleted.
void Delete(const Path& path);
void DeleteDirectory(const Path& path);

// Deletes, below the directory, what the writes of processes that have ended left unfinished: a process killed while it
// wrote leaves its temporary file. Those of a running process stay.
void DeleteUnfinished(const Path& directory);

// Full paths, sorted; empty for a missing directory. What an interrupted Write left behind is not listed.
std::vector<Path> ListFiles(const Path& directory);
std::vector<Path> ListFilesRecursively(const Path& directory);
std::vector<Path> ListDirectories(const Path& directory);

// Called before each step that changes the disk (a Write has two), with the path it is for. When the hook throws, the
// step is not taken and nothing is tidied up, as if the process had died. Tests use support/files/file_stop.h.
using StepHook = std::function<void(const Path& path)>;
void SetStepHook(StepHook hook);

} // namespace File
} // namespace Orvane
