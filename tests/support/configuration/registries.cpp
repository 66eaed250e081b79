/*
 * Turns literal JSON into records by way of the real entry translator and serializer, with a
 * resolver that accepts any name in place of one that knows the content.
 */
#include "support/configuration/registries.h"

#include "configuration/naming/entry_translator.h"
#include "configuration/registry/config_serializer.h"

namespace Orvane::Testing {
namespace {

class AnyName final : public Configuration::INameResolver {
public:
    std::int32_t IdOf(std::string_view name, Type, const JsonValue&) override {
        // Drops what precedes the first slash: a/b hashes b. Without a slash, find gives npos, and
        // npos + 1 wraps to 0, so the whole name is hashed.
        return Core::HashOfName(name.substr(name.find('/') + 1));
    }

    std::int32_t AddText(const JsonValue& text) override { return Core::HashOfName(text.At("En").AsString()); }
    void CheckAsset(const AssetReference&, const JsonValue&) override {}
};

Value Read(const JsonValue& json, Type type) {
    AnyName names;
    // Translation yields text with ids for names, which is parsed again.
    const std::string text = Configuration::TranslateEntry(json, type, names);
    return Configuration::ConfigurationSerializerOptions::CreateOptions().ReadNew(JsonValue::Parse(text), type);
}

} // namespace

Value ReadEntry(std::string_view json, Type type) {
    return Read(JsonValue::Parse(json, JsonComments::Skip), type);
}

void AddEntries(Configuration::IConfigRegistry& registry, std::string_view json, Type entryType) {
    const JsonValue entries = JsonValue::Parse(json, JsonComments::Skip);
    for (const JsonValue& entry : entries.Members()) {
        // "7" becomes id 7, while "iron_sword" becomes its hash.
        const int id = TryParseNumber<int>(entry.Name()).value_or(Core::HashOfName(entry.Name()));
        registry.Add(Core::ConfigId(id), Read(entry, entryType));
    }
}

} // namespace Orvane::Testing
