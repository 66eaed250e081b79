/*
 * Reads and writes configuration ids, in JSON and in blueprint text. DescribeConfigId attaches one
 * shared converter and one shared syntax to each id type it is given; both work on the IConfigId
 * base alone.
 */
#include "core/ids/id_of_name.h"
#include "platform/base/json/json.h"
#include "platform/content/markup/value_syntax.h"

namespace Orvane::Core {
namespace {

// Serves every id derived from IConfigId, none of which adds data to it.
class ConfigIdConverter final : public TypedJsonConverter<IConfigId> {
public:
    void ReadValue(const JsonValue& json, IConfigId& id, const JsonOptions&) const override {
        id.Value = (json.Kind() == JsonKind::Object ? OnlyMemberOf(json) : json).AsNumber<std::int32_t>();
    }

    void WriteValue(JsonWriter& writer, const IConfigId& id, const JsonOptions&) const override {
        writer.Number(id.Value);
    }

private:
    static const JsonValue& OnlyMemberOf(const JsonValue& object) {
        const auto members = object.Members();
        // So {"id": 17} is refused here and {"value": 17, "x": 1} by the next check. An empty
        // object passes both and is left to At.
        if (!members.empty() && members.front().Name() != "value") {
            throw InvalidOperationException(R"(Property name "{0}" is not "value")", members.front().Name());
        }
        if (members.size() > 1) {
            throw InvalidOperationException("Expected end of object, but got {0}", "PropertyName");
        }
        return object.At("value");
    }
};

// The pointer must be to the IConfigId part of the id, since a cast from void* adjusts nothing.
// Blank text gives 0, "17" gives 17, and "iron_sword" gives its HashOfName.
void ParseNumberOrName(void* id, std::string_view text) {
    text = Trim(text);
    static_cast<IConfigId*>(id)->Value =
        text.empty() ? 0 : TryParseNumber<std::int32_t>(text).value_or(HashOfName(text));
}

} // namespace

void DescribeConfigId(Type type) {
    static const ConfigIdConverter converter;
    static constexpr ValueSyntax syntax{ParseNumberOrName};
    type.Attach<JsonConverter>(converter);
    type.Attach(syntax);
}

} // namespace Orvane::Core
