#pragma once

#include <optional>
#include <span>

#include "configuration/registry/config_data.h"

// The contents of a package file and of a version file, before any compression. A reader gives nothing for a sound file
// of another kind, and throws FormatException for one that is damaged.
namespace Orvane::Configuration {

std::vector<std::uint8_t> SerializePackage(std::span<const ConfigData> configs);
std::optional<std::vector<ConfigData>> DeserializePackage(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> SerializeVersion(std::int32_t version);
std::optional<std::int32_t> DeserializeVersion(std::span<const std::uint8_t> bytes);

} // namespace Orvane::Configuration
