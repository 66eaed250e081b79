#pragma once

#include "platform/base/json/json_options.h"
#include "platform/base/math/color.h"

namespace Orvane::Core {

// Reads an object of nothing but the type's components, each a number; those left out are 0. Anything else fails with
// "Invalid token type", so a misspelt component cannot pass as a zero.
class ComponentsConverter : public JsonConverter {
public:
    explicit ComponentsConverter(Type converted) : converted(converted) {}

    bool CanConvert(Type type) const override { return type == converted; }
    void Read(const JsonValue& json, Type type, void* value, const JsonOptions& options) const override;
    void Write(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) const override;

private:
    Type converted;
};

template <class T>
struct ComponentsConverterOf final : ComponentsConverter {
    ComponentsConverterOf() : ComponentsConverter(TypeId<T>()) {}
};

using Float2Converter = ComponentsConverterOf<Vector2>;
using Float3Converter = ComponentsConverterOf<Vector3>;
using Int2Converter = ComponentsConverterOf<Vector2Int>;
using ColorToStringConverter = ComponentsConverterOf<Color>;

} // namespace Orvane::Core
