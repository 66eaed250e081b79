/*
 * Decides for each value whether a converter or the description of its type handles it. Read,
 * Write and ReadNew all ask FindConverter first and fall back on the described form. They pass
 * these same options along, so nested values are decided by the same converters.
 */
#include "platform/base/json/json_options.h"

#include "platform/base/json/described_form.h"
#include "platform/base/json/own_converter.h"

namespace Orvane {

void AttachJsonConverter(Type type, const JsonConverter& converter) {
    type.Attach(converter);
}

Value JsonConverter::ReadNew(const JsonValue& json, Type type, const JsonOptions& options) const {
    Value value = type.Create();
    Read(json, type, value.Address(), options);
    return value;
}

void JsonOptions::Read(const JsonValue& json, Type type, void* value) const {
    if (const JsonConverter* converter = FindConverter(type)) {
        converter->Read(json, type, value, *this);
    } else {
        ReadDescribedForm(json, type, value, *this);
    }
}

void JsonOptions::Write(JsonWriter& writer, Type type, const void* value) const {
    if (const JsonConverter* converter = FindConverter(type)) {
        converter->Write(writer, type, value, *this);
    } else {
        WriteDescribedForm(writer, type, value, *this);
    }
}

Value JsonOptions::ReadNew(const JsonValue& json, Type type) const {
    if (json.IsNull()) {
        return {};
    }
    if (const JsonConverter* converter = FindConverter(type)) {
        return converter->ReadNew(json, type, *this);
    }
    // Only a converter could choose a class here, and none was found. The JSON is blamed, with its
    // path.
    if (type.IsInterface() || !type.CanCreate()) {
        json.Fail(fmt::format("Nothing says which kind of {} to create", type.Name()));
    }
    Value value = type.Create();
    // The search for a converter has already failed, so the described form is called directly.
    ReadDescribedForm(json, type, value.Address(), *this);
    return value;
}

void JsonOptions::WriteAsOwnClass(JsonWriter& writer, const Value& value) const {
    if (value) {
        // The lookup uses the object's own class, so a converter meant for a base class serves
        // only if it accepts this class as well.
        Write(writer, value.GetType(), value.Address());
    } else {
        writer.Null();
    }
}

const JsonConverter* JsonOptions::FindConverter(Type type) const {
    for (const auto& converter : converters) {
        if (converter->CanConvert(type)) {
            return converter.get();
        }
    }
    // Converters added to the options come first, so they override the one attached to the type.
    return type.Attached<JsonConverter>();
}

} // namespace Orvane
