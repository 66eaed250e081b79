#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/json/json.h"

namespace Orvane::Core {

// Turns values into UTF-8 bytes and back.
class ISerializer : public virtual Object {
public:
    // As the class the value really has. An empty value throws NullReferenceException.
    virtual std::vector<std::uint8_t> SerializeToBytes(const Value& data) const = 0;

    // Null reads as an empty value.
    virtual Value Deserialize(std::span<const std::uint8_t> bytes, Type type) const = 0;

    // Gives a Ref<T> for a counted T, empty for null; otherwise a T, for which null is an error.
    template <class T>
    auto Deserialize(std::span<const std::uint8_t> bytes) const {
        const Value value = Deserialize(bytes, TypeOf<T>());
        if constexpr (Counted<T>) {
            return value.AsRef<T>();
        } else {
            if (!value) {
                throw JsonException("Null is not a {0}", TypeId<T>().Name());
            }
            return std::move(*value.As<T>());
        }
    }

    template <class T>
    auto Deserialize(std::string_view text) const {
        return Deserialize<T>(AsBytes(text));
    }
};

// A serializer bound to one set of options.
class JsonSerializer : public ISerializer {
public:
    explicit JsonSerializer(JsonOptions options) : options(std::move(options)) {}

    // Takes a plain value, or any form of an object, which is written as the class it really has.
    template <class T>
    std::string Serialize(const T& data) const {
        if constexpr (Counted<T>) {
            TypeOf<T>();
            return Serialize(Value(&data));
        } else if constexpr (requires { data.AsObject(); }) {
            TypeOf<std::remove_cvref_t<decltype(*data)>>();
            return Serialize(Value(data));
        } else if constexpr (requires { data.AsValue(); }) {
            return Serialize(data.AsValue());
        } else {
            return ToJson(data, options);
        }
    }

    std::string Serialize(const Value& data) const;

    template <class T>
    std::vector<std::uint8_t> SerializeToBytes(const T& data) const {
        const std::string text = Serialize(data);
        return {text.begin(), text.end()};
    }

    std::vector<std::uint8_t> SerializeToBytes(const Value& data) const override {
        return SerializeToBytes<Value>(data);
    }

    using ISerializer::Deserialize;
    Value Deserialize(std::span<const std::uint8_t> bytes, Type type) const override;

    const JsonOptions& Options() const { return options; }

private:
    JsonOptions options;
};

namespace CoreSerializerOptions {

// What every JSON text of the game is read and written with; other options start from a copy.
// Lists, masks and single-number values need no converter, and an Item brings its own.
JsonOptions CreateOptions();

} // namespace CoreSerializerOptions
} // namespace Orvane::Core
