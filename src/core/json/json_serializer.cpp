/*
 * Writes values as JSON text and reads them back under one set of options, and builds the option
 * set that the core starts from.
 */
#include "core/json/json_serializer.h"

#include "core/json/vector_converters.h"

namespace Orvane::Core {

std::string JsonSerializer::Serialize(const Value& data) const {
    if (!data) {
        throw NullReferenceException("There is no value to serialize");
    }
    JsonWriter writer(options.Layout);
    options.WriteAsOwnClass(writer, data);
    return writer.Text();
}

Value JsonSerializer::Deserialize(std::span<const std::uint8_t> bytes, Type type) const {
    return options.ReadNew(JsonValue::Parse(AsText(bytes), options.Comments), type);
}

JsonOptions CoreSerializerOptions::CreateOptions() {
    JsonOptions options;
    // With these converters, a vector holding an unknown or non-numeric component is refused.
    options.Add<Float3Converter>();
    options.Add<Float2Converter>();
    options.Add<Int2Converter>();
    return options;
}

} // namespace Orvane::Core
