/*
 * Feeds configuration to a loader's caller from memory and records what was asked for.
 */
#pragma once

#include <map>

#include "configuration/registry/config_data.h"

namespace Orvane::Testing {

inline Configuration::ConfigData MakeConfig(int id, std::string section, std::string entryName, std::string_view json) {
    return {Core::ConfigId(id), std::move(section), {std::move(entryName)}, {json.begin(), json.end()}};
}

// Serves the packages it is given; any other is empty.
class MemoryLoader final : public Configuration::IConfigurationLoader {
public:
    Task<std::vector<Configuration::ConfigData>> GetConfigurationFiles(Configuration::ConfigPackage package) override {
        Requests.push_back(package.Name);
        // Indexing adds an empty entry for an unknown name instead of failing. The result is a
        // copy, so a package can be requested again.
        co_return Packages[package.Name];
    }

    std::map<std::string, std::vector<Configuration::ConfigData>> Packages;
    // Package names in the order of the requests, repeats included.
    std::vector<std::string> Requests;
};

} // namespace Orvane::Testing
