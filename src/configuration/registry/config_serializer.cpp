/*
 * Sets up how entries are turned to and from JSON. CreateOptions adds the converters for asset
 * references and colors, and ConfigSerializer takes a set of options and overrides its layout and
 * comment handling.
 */
#include "configuration/registry/config_serializer.h"

#include "core/json/vector_converters.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Configuration {
namespace {

// A reference that names nothing is null.
class AssetReferenceConverter final : public TypedJsonConverter<AssetReference> {
    void ReadValue(const JsonValue& json, AssetReference& reference, const JsonOptions&) const override {
        // Mirrors WriteValue: an unset reference is written as null and null reads back as unset.
        reference = json.IsNull() ? AssetReference() : AssetReference::Parse(json.AsString());
    }

    void WriteValue(JsonWriter& writer, const AssetReference& reference, const JsonOptions&) const override {
        if (reference.IsSet()) {
            writer.String(reference.ToString());
        } else {
            writer.Null();
        }
    }
};

// Works on its own copy and changes just these two settings, so converters added by the caller
// stay in effect.
JsonOptions ForPeople(JsonOptions options) {
    options.Layout = JsonLayout::Indented;
    options.Comments = JsonComments::Skip;
    return options;
}

} // namespace

ConfigSerializer::ConfigSerializer(JsonOptions baseOptions) : JsonSerializer(ForPeople(std::move(baseOptions))) {}

JsonValue ConfigSerializer::DeserializeToJsonDocument(std::span<const std::uint8_t> bytes) const {
    // Parses with the serializer's own comment setting, so a text with comments is accepted here
    // as well.
    return JsonValue::Parse(AsText(bytes), Options().Comments);
}

JsonOptions ConfigurationSerializerOptions::CreateOptions(JsonOptions coreOptions) {
    coreOptions.Add<AssetReferenceConverter>();
    coreOptions.Add<Core::ColorToStringConverter>();
    return coreOptions;
}

} // namespace Orvane::Configuration
