/*
 * Works out where the client reads its shipped data and where it keeps its own. An environment
 * variable decides first, and one that is set but empty counts as not set. The folders are worked
 * out again at each call, and nothing here creates them.
 */
#include "platform/device/data_folders.h"

#include <cstdlib>

#include "platform/base/exception.h"

namespace Orvane::DataFolders {
namespace {

// Empty when the variable is not set.
Path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

Path UserDataFolder() {
    // A relative XDG_DATA_HOME is passed over, and HOME decides: /home/player gives
    // /home/player/.local/share.
    if (const Path chosen = FromEnvironment("XDG_DATA_HOME"); chosen.is_absolute()) {
        return chosen;
    }
    const Path home = FromEnvironment("HOME");
    if (home.empty()) {
        throw IOException("There is no folder to save in: set HOME or {0}", WritableVariable);
    }
    return home / ".local/share";
}

} // namespace

Path ReadOnly() {
    const Path chosen = FromEnvironment(ReadOnlyVariable);
    // The link leads to the running program, so /opt/client/bin gives /opt/client/data whatever
    // the working directory is.
    return chosen.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" : chosen;
}

Path Writable() {
    const Path chosen = FromEnvironment(WritableVariable);
    return chosen.empty() ? UserDataFolder() / "orvane" : chosen;
}

std::int64_t FreeBytes() {
    // The writable folder may not exist yet, so the nearest existing parent is measured. The path
    // must be absolute for the climb to end at the root; the parent of a relative path ends up
    // empty and stays so.
    Path existing = std::filesystem::absolute(Writable());
    while (!File::DirectoryExists(existing)) {
        existing = existing.parent_path();
    }
    std::error_code error;
    const auto space = std::filesystem::space(existing, error);
    // `available` leaves out blocks reserved for privileged users, which `free` would count.
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

} // namespace Orvane::DataFolders
