#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/base/text/to_string_formatter.h"
#include "platform/base/types/fields.h"

namespace Orvane::Core {

// The number inside an id. In JSON, in map keys and in blueprints an id is just that number.
template <typename Integer>
struct NumericId {
    Integer Value = 0;

    ORVANE_SCALAR(Value)
};

// In JSON the id is written as the bare number, and also read as {"value": 17}. A blueprint may give its name.
void DescribeConfigId(Type type);

// The base of every id that keys configuration. The whole signed range is in use.
struct IConfigId : NumericId<std::int32_t> {
    template <class>
    static void OnDescribed(Type type) {
        DescribeConfigId(type);
    }
};

template <typename T>
concept TypedIdType = std::same_as<typename T::IdType, T>;

// "ClassId(7)"
std::string FormatId(const std::type_info& type, std::int64_t value);

// An id costs what its integer costs, and neither converts to nor compares with a number or an id of another kind.
template <typename Self, typename Base = IConfigId>
struct TypedId : Base {
    using IdType = Self;
    using Integer = decltype(Base::Value);

    constexpr TypedId() = default;
    constexpr explicit TypedId(Integer value) { this->Value = value; }
    constexpr explicit operator Integer() const { return this->Value; }

    constexpr bool operator==(const TypedId& other) const { return this->Value == other.Value; }
    constexpr auto operator<=>(const TypedId& other) const { return this->Value <=> other.Value; }

    std::string ToString() const { return FormatId(typeid(Self), this->Value); }
};

} // namespace Orvane::Core

// Declares a configuration id. What follows the name goes into the body of the type.
#define ORVANE_ID(Name, ...)                                                                                           \
    struct Name : ::Orvane::Core::TypedId<Name> {                                                                      \
        using TypedId::TypedId;                                                                                        \
        __VA_ARGS__                                                                                                    \
    }

// Declares an id that keys no configuration, and so may have any width.
#define ORVANE_PLAIN_ID(Name, Integer)                                                                                 \
    struct Name : ::Orvane::Core::TypedId<Name, ::Orvane::Core::NumericId<Integer>> {                                  \
        using TypedId::TypedId;                                                                                        \
    }

template <Orvane::Core::TypedIdType Id>
struct std::hash<Id> {
    std::size_t operator()(const Id& id) const noexcept { return static_cast<std::size_t>(id.Value); }
};

template <Orvane::Core::TypedIdType Id>
struct fmt::formatter<Id> : Orvane::ToStringFormatter {};
