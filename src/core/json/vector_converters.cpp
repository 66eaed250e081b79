/*
 * Reads and writes a type as a JSON object of numbers, one for each field. Reading checks the
 * whole object before it touches the target.
 */
#include "core/json/vector_converters.h"

#include <algorithm>

#include "platform/base/json/described_form.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Core {

void ComponentsConverter::Read(const JsonValue& json, Type type, void* value, const JsonOptions& options) const {
    const auto isComponent = [&](const JsonValue& member) {
        return member.Kind() == JsonKind::Number && type.FindField(member.Name());
    };
    // Once every name is known to be a field, more members than fields can only mean a repeated
    // name.
    if (json.Kind() != JsonKind::Object || json.Members().size() > type.Fields().size() ||
        !std::ranges::all_of(json.Members(), isComponent)) {
        throw JsonException("Invalid token type");
    }
    // Without this, components that the JSON leaves out would keep what the target held before.
    for (const Field& component : type.Fields()) {
        SetNumber(component.Type, component.In(value), 0);
    }
    ReadDescribedForm(json, type, value, options);
}

void ComponentsConverter::Write(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) const {
    WriteDescribedForm(writer, type, value, options);
}

} // namespace Orvane::Core
