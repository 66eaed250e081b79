#include "core/ids/typed_id.h"
#include "platform/base/json/json.h"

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
        if (!members.empty() && members.front().Name() != "value") {
            throw InvalidOperationException(R"(Property name "{0}" is not "value")", members.front().Name());
        }
        if (members.size() > 1) {
            throw InvalidOperationException("Expected end of object, but got {0}", "PropertyName");
        }
        return object.At("value");
    }
};

} // namespace

const JsonConverter& GetConfigIdConverter() {
    static const ConfigIdConverter converter;
    return converter;
}

} // namespace Orvane::Core
