#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/async/task.h"

namespace Orvane::Configuration {

// The entries that are shipped and loaded together, such as "battle.core".
struct ConfigPackage {
    std::string Name;

    bool operator==(const ConfigPackage&) const = default;
};

// Tells the entries of one config apart, such as "Weapon" and "WeaponVisual".
struct ConfigEntryName {
    std::string Name;

    bool operator==(const ConfigEntryName&) const = default;
};

// One entry of one config.
struct ConfigData {
    Core::ConfigId Id;
    // The section.
    std::string Category;
    ConfigEntryName EntryName;
    // JSON text.
    std::vector<std::uint8_t> Data;

    bool operator==(const ConfigData&) const = default;
};

class IConfigurationLoader : public virtual Object {
public:
    virtual Task<std::vector<ConfigData>> GetConfigurationFiles(ConfigPackage package) = 0;
};

// A loader that keeps what it has read, and can read it anew.
class IClearable : public virtual Object {
public:
    virtual void Clear() = 0;
};

} // namespace Orvane::Configuration
