#pragma once

#include "platform/base/json/json_options.h"
#include "platform/base/types/type_of.h"

// The typed face of JsonOptions.
namespace Orvane {

template <class T>
void WriteJson(JsonWriter& writer, const T& value, const JsonOptions& options = {}) {
    options.Write(writer, TypeOf<T>(), &value);
}

// T is a plain value; a counted object is read as Ref<T>.
template <class T>
T ReadJson(const JsonValue& json, const JsonOptions& options = {}) {
    T value{};
    options.Read(json, TypeOf<T>(), &value);
    return value;
}

template <class T>
std::string ToJson(const T& value, const JsonOptions& options = {}) {
    JsonWriter writer(options.Layout);
    WriteJson(writer, value, options);
    return writer.Text();
}

template <class T>
T FromJson(std::string_view text, const JsonOptions& options = {}) {
    return ReadJson<T>(JsonValue::Parse(text, options.Comments), options);
}

// The converter of exactly one type. ReadValue is handed the value that the member holds so far.
template <class T>
class TypedJsonConverter : public JsonConverter {
public:
    virtual void ReadValue(const JsonValue& json, T& value, const JsonOptions& options) const = 0;
    virtual void WriteValue(JsonWriter& writer, const T& value, const JsonOptions& options) const = 0;

    bool CanConvert(Type type) const final { return type == TypeId<T>(); }

    void Read(const JsonValue& json, Type, void* value, const JsonOptions& options) const final {
        ReadValue(json, *static_cast<T*>(value), options);
    }

    void Write(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) const final {
        WriteValue(writer, *static_cast<const T*>(type.Upcast(value, TypeId<T>())), options);
    }
};

} // namespace Orvane
