#pragma once

#include "core/json/json_serializer.h"

namespace Orvane::Configuration {

// Reads and writes entries, which people edit: it skips comments and indents.
class ConfigSerializer final : public Core::JsonSerializer {
public:
    explicit ConfigSerializer(JsonOptions baseOptions);

    JsonValue DeserializeToJsonDocument(std::span<const std::uint8_t> bytes) const;
};

namespace ConfigurationSerializerOptions {

// What the client parses its packages with. Records of the layers below that need a converter, such as the parameters
// of quests, name it themselves with ORVANE_JSON_CONVERTER.
JsonOptions CreateOptions(JsonOptions coreOptions = Core::CoreSerializerOptions::CreateOptions());

} // namespace ConfigurationSerializerOptions
} // namespace Orvane::Configuration
