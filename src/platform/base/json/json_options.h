#pragma once

#include <memory>
#include <vector>

#include "platform/base/json/json_writer.h"
#include "platform/base/types/value.h"

namespace Orvane {

class JsonOptions;

// Gives some types a JSON form other than the one their description implies. Most derive from TypedJsonConverter.
// A converter is shared between threads, and sees null too unless the value stands behind a reference.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(Type type) const = 0;
    virtual void Read(const JsonValue& json, Type type, void* value, const JsonOptions& options) const = 0;

    // Behind a reference, `type` is the class that the value really has.
    virtual void Write(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) const = 0;

    // Makes a default value and reads into it. A converter that chooses the class overrides this.
    virtual Value ReadNew(const JsonValue& json, Type type, const JsonOptions& options) const;
};

// What reading does with a member that the record does not list. Refusing finds the typos of hand-written files.
enum class JsonUnknownMembers { Skip, Refuse };

// How values of described types become JSON and back; docs/json.md has the forms.
class JsonOptions {
public:
    JsonLayout Layout = JsonLayout::Compact;
    JsonComments Comments = JsonComments::Refuse;
    JsonUnknownMembers UnknownMembers = JsonUnknownMembers::Skip;

    // The first converter that accepts a type serves it.
    template <class Converter, class... Arguments>
    void Add(Arguments&&... arguments) {
        converters.push_back(std::make_shared<const Converter>(std::forward<Arguments>(arguments)...));
    }

    template <class Converter, class... Arguments>
    void AddFirst(Arguments&&... arguments) {
        converters.insert(converters.begin(), std::make_shared<const Converter>(std::forward<Arguments>(arguments)...));
    }

    void Read(const JsonValue& json, Type type, void* value) const;
    void Write(JsonWriter& writer, Type type, const void* value) const;

    // Null reads as an empty Value, and an empty Value writes null.
    Value ReadNew(const JsonValue& json, Type type) const;
    void WriteAsOwnClass(JsonWriter& writer, const Value& value) const;

    // Null when the type takes the form of its description.
    const JsonConverter* FindConverter(Type type) const;

private:
    std::vector<std::shared_ptr<const JsonConverter>> converters;
};

} // namespace Orvane
