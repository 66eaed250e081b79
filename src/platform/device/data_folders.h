#pragma once

#include "platform/base/file.h"

namespace Orvane::DataFolders {

// The environment variables that override the two folders.
inline constexpr const char* ReadOnlyVariable = "ORVANE_READ_ONLY_DIR";
inline constexpr const char* WritableVariable = "ORVANE_WRITABLE_DIR";

// What was shipped with the program: "data" beside it.
Path ReadOnly();

// What the client keeps between runs: "orvane" in the user's data folder. It is made by the first write.
Path Writable();

// What the player may still use of the disk that holds the writable folder.
std::int64_t FreeBytes();

} // namespace Orvane::DataFolders
