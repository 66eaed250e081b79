/*
 * Translates an entry in two passes over its JSON. The first needs no type: it finds marked names
 * wherever they stand and writes the document anew with their ids. The second reads that document
 * as the entry type through a converter, which notes a replacement for names, texts and colours as
 * it meets them. In both passes the replacements are gathered first and put in when the document
 * is written out.
 */
#include "configuration/naming/entry_translator.h"

#include <unordered_map>
#include <unordered_set>

#include "configuration/registry/config_serializer.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Configuration {
namespace {

// What stands in the output for some values and member names of a document.
struct Replacements {
    // Keyed by the address of a node, so the replacements fit just the document they were gathered
    // from, and it has to stay in place until it is written. Values hold JSON text, while names
    // are plain.
    std::unordered_map<const JsonValue*, std::string> Values;
    std::unordered_map<const JsonValue*, std::string> Names;
};

void WriteReplaced(JsonWriter& writer, const JsonValue& json, const Replacements& replacements) {
    if (const auto value = replacements.Values.find(&json); value != replacements.Values.end()) {
        // A replaced value is not looked into, so replacements noted for nodes inside it have no
        // effect.
        writer.Copy(JsonValue::Parse(value->second));
    } else if (json.Kind() == JsonKind::Array) {
        writer.BeginArray();
        for (const JsonValue& element : json.Elements()) {
            WriteReplaced(writer, element, replacements);
        }
        writer.EndArray();
    } else if (json.Kind() == JsonKind::Object) {
        writer.BeginObject();
        for (const JsonValue& member : json.Members()) {
            const auto name = replacements.Names.find(&member);
            writer.Name(name == replacements.Names.end() ? member.Name() : name->second);
            WriteReplaced(writer, member, replacements);
        }
        writer.EndObject();
    } else {
        writer.Copy(json);
    }
}

std::string Replaced(const JsonValue& json, const Replacements& replacements) {
    JsonWriter writer;
    WriteReplaced(writer, json, replacements);
    return writer.Text();
}

// "@section/name" is an id wherever it stands, which serves the places that are declared as plain numbers.
bool IsMarkedName(std::string_view text) {
    // "@items/sword" passes; "@sword" has no section, and "@items/iron sword" has a space, so both
    // stay plain text.
    return text.starts_with('@') && text.find('/') != std::string_view::npos &&
           text.find(' ') == std::string_view::npos;
}

// Also refuses repeated members, of which a reader would silently keep the last.
void FindMarkedNames(const JsonValue& json, INameResolver& names, Replacements& replacements) {
    if (json.Kind() == JsonKind::String && IsMarkedName(json.AsString())) {
        // Without the '@' the resolver gets "items/sword", and an empty type, because this pass
        // does not know what the place is declared as.
        replacements.Values[&json] = std::to_string(names.IdOf(json.AsString().substr(1), {}, json));
    } else if (json.Kind() == JsonKind::Array) {
        for (const JsonValue& element : json.Elements()) {
            FindMarkedNames(element, names, replacements);
        }
    } else if (json.Kind() == JsonKind::Object) {
        std::unordered_set<std::string_view> seen;
        for (const JsonValue& member : json.Members()) {
            // Names are compared as they are written, before they are resolved.
            if (!seen.insert(member.Name()).second) {
                member.Fail("The member is written twice");
            }
            if (IsMarkedName(member.Name())) {
                replacements.Names[&member] = std::to_string(names.IdOf(member.Name().substr(1), {}, member));
            }
            FindMarkedNames(member, names, replacements);
        }
    }
}

bool IsId(Type type) {
    return type.Is(TypeId<Core::IConfigId>());
}

// Reads the places that may hold a name, and notes what is to stand there instead.
class NameReader final : public JsonConverter {
public:
    NameReader(INameResolver& names, Replacements& replacements) : names(names), replacements(replacements) {}

    bool CanConvert(Type type) const override {
        return IsId(type) || type == TypeId<Color>() || type == TypeId<AssetReference>() ||
               (type.Kind() == TypeKind::Map && IsId(MapOf(type).Key()));
    }

    // Fills the value and, as a side effect, notes what the output needs. The notes are what
    // TranslateEntry keeps.
    void Read(const JsonValue& json, Type type, void* value, const JsonOptions& options) const override {
        if (type.Kind() == TypeKind::Map) {
            return ReadMap(json, MapOf(type), value, options);
        }
        if (std::optional<std::string> text = Translate(json, type)) {
            // The value is read from the replacement, so what is checked against the type is what
            // the output will hold.
            plain.Read(JsonValue::Parse(*text), type, value);
            replacements.Values[&json] = std::move(*text);
            return;
        }
        // Gets what Translate has left alone: ids that are already numbers or objects with a
        // "value", and asset references, which can be checked once they are read.
        plain.Read(json, type, value);
        if (type == TypeId<AssetReference>() && static_cast<AssetReference*>(value)->IsSet()) {
            names.CheckAsset(*static_cast<AssetReference*>(value), json);
        }
    }

    void Write(JsonWriter& writer, Type type, const void* value, const JsonOptions&) const override {
        plain.Write(writer, type, value);
    }

private:
    std::optional<std::string> Translate(const JsonValue& json, Type type) const {
        // {"En": "Iron sword"} has no "value" and becomes a new text with its own id, whereas an
        // object with "value" is taken for an id written in full.
        if (type == TypeId<Core::UILocalizationId>() && json.Kind() == JsonKind::Object && !json.Find("value")) {
            return std::to_string(names.AddText(json));
        }
        if (json.Kind() != JsonKind::String || type == TypeId<AssetReference>()) {
            return std::nullopt;
        }
        if (IsId(type)) {
            return std::to_string(names.IdOf(json.AsString(), type, json));
        }
        // Just colours get this far: Read has dealt with maps, and ids and asset references have
        // returned above.
        const std::optional<Color> color = Color::TryParse(json.AsString());
        if (!color) {
            json.Fail(fmt::format("'{0}' is not a colour", json.AsString()));
        }
        return ToJson(*color, plain);
    }

    void ReadMap(const JsonValue& json, const MapShape& shape, void* map, const JsonOptions& options) const {
        // Leaves the map as it was handed in.
        if (json.IsNull()) {
            return;
        }
        const Value key = shape.Key().Create();
        for (const JsonValue& member : json.Members()) {
            const std::optional<int> number = TryParseNumber<int>(member.Name());
            // A member "12" is id 12 without a lookup; "sword" is looked up among the ids of the
            // key type.
            const int id = number ? *number : names.IdOf(member.Name(), shape.Key(), member);
            replacements.Names[&member] = std::to_string(id);
            // One key object serves the whole map, with its number set anew before the insertion.
            key.As<Core::IConfigId>()->Value = id;
            // Goes through the options that hold this converter, so that names deeper in the
            // element are translated too.
            options.Read(member, shape.Element(), shape.Insert(map, key.Address()));
        }
    }

    INameResolver& names;
    Replacements& replacements;
    // Lacks this converter, so reading an id or a colour with it does not lead back here.
    JsonOptions plain = ConfigurationSerializerOptions::CreateOptions();
};

} // namespace

std::string TranslateEntry(const JsonValue& source, Type entryType, INameResolver& names) {
    if (source.IsNull()) {
        source.Fail("An entry cannot be null");
    }
    Replacements marked;
    FindMarkedNames(source, names, marked);
    // The second pass needs a document of its own, in which marked names are numbers already. Its
    // notes refer to these nodes, which is why the last step writes the entry and not the source.
    const JsonValue entry = JsonValue::Parse(Replaced(source, marked));

    Replacements named;
    JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    // The output is copied from the JSON and not from the object read, so a misspelt member would
    // otherwise end up in it.
    options.UnknownMembers = JsonUnknownMembers::Refuse;
    // Goes first to take ids, colours and such maps before the converters that the options already
    // have.
    options.AddFirst<NameReader>(names, named);
    // The object is dropped; reading it serves to check the entry and to fill the replacements.
    options.ReadNew(entry, entryType);
    return Replaced(entry, named);
}

} // namespace Orvane::Configuration
