#pragma once

#include <array>
#include <concepts>
#include <type_traits>

#include "platform/base/types/for_each.h"
#include "platform/base/types/type.h"

// The lists by which a type describes itself. They may stand in any section of the class, change neither its size nor
// its being an aggregate, and cost nothing to compile until TypeOf<T>() reads them. Lists of bases are found by
// themselves.

// The members that data, blueprints and injection reach: ORVANE_FIELDS(Id, default_, (Cooldown, "Coldown")).
// A trailing underscore is not part of the key, and a pair gives the key outright.
#define ORVANE_FIELDS(...) ORVANE_MEMBER_LIST(FieldList, ORVANE_FIELD, __VA_ARGS__)

// A value type that reads and prints as its only member, such as an id.
#define ORVANE_SCALAR(member) ORVANE_MEMBER_LIST(ScalarList, ORVANE_FIELD, member)

// The methods that scene data may call by name.
#define ORVANE_METHODS(...) ORVANE_MEMBER_LIST(MethodList, ORVANE_METHOD, __VA_ARGS__)

// The fields of a class that cannot be edited. Stands in namespace Orvane.
#define ORVANE_FIELDS_OF(Class, ...)                                                                                   \
    namespace Describing {                                                                                             \
    ORVANE_LIST_FUNCTION(, FieldList, Class, ORVANE_FIELD, __VA_ARGS__)                                                \
    }

// The names of an enumeration, or of a set of flags. Stands after it (or after the class around it), in its namespace.
#define ORVANE_ENUM(Enum, ...) ORVANE_ENUM_NAMES(Enum, false, __VA_ARGS__)
#define ORVANE_FLAGS(Enum, ...) ORVANE_ENUM_NAMES(Enum, true, __VA_ARGS__)

// As ORVANE_ENUM, for the few enumerations that JSON holds by name rather than by number.
#define ORVANE_ENUM_BY_NAME(Enum, ...)                                                                                 \
    ORVANE_ENUM(Enum, __VA_ARGS__)                                                                                     \
    template <std::same_as<Enum> OrvaneEnum>                                                                           \
    void OrvaneWrittenByName(OrvaneEnum);

namespace Orvane {

struct EnumName {
    std::string_view Name;
    std::int64_t Value;
};

namespace Describing {

struct FieldEntry {
    std::string_view Key;
    std::size_t Offset;
    TypeGetter Type;
};

struct MethodEntry {
    std::string_view Name;
    std::span<const TypeGetter> Parameters;
    std::uint32_t Marks;
    void (*Call)(void* owner, const void* const* arguments);
};

struct FieldList {
    using Entry = FieldEntry;
};
struct ScalarList {
    using Entry = FieldEntry;
};
struct MethodList {
    using Entry = MethodEntry;
};
struct HandlerList {
    using Entry = MethodEntry;
};

// Asks a class for its nearest list of one kind, passing over the list of class `Skipped`.
template <class List, class Skipped = void>
struct Query {};

template <class ListOwner, class Entry, std::size_t Count>
struct Members {
    using Owner = ListOwner;
    std::array<Entry, Count> Entries;
};

template <class Owner, class Entry, std::size_t Count>
constexpr auto MembersOf(const Entry (&entries)[Count]) {
    return Members<Owner, Entry, Count>{std::to_array(entries)};
}

template <std::size_t Count>
struct EnumNames {
    bool IsFlags;
    std::array<EnumName, Count> Names;
};

template <std::size_t Count>
constexpr auto EnumNamesOf(bool isFlags, const EnumName (&names)[Count]) {
    return EnumNames<Count>{isFlags, std::to_array(names)};
}

constexpr std::string_view KeyOf(std::string_view member) {
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

// Defined in type_of.h.
template <class Owner, auto Pointer, class List>
struct MethodCaller;

// C++20 cannot name the class that a macro stands in. Writing SelfWriter<Key, decltype(this)> in a member's return
// type defines the function that SelfReader<Key> declares, and its result names the class.
template <class Key>
struct SelfReader {
    friend auto SelfOf(SelfReader);
};
template <class Key, class Pointer>
struct SelfWriter {
    friend auto SelfOf(SelfReader<Key>) { return Pointer{}; }
};
template <class Key>
using Self = std::remove_pointer_t<decltype(SelfOf(SelfReader<Key>{}))>;

} // namespace Describing
} // namespace Orvane

// A list is a friend function that takes a pointer to its class, so overload resolution finds the nearest one.
#define ORVANE_MEMBER_LIST(List, entry, ...)                                                                           \
    struct Orvane##List##Key;                                                                                          \
    auto Orvane##List##Owner()->decltype(void(                                                                         \
        ::Orvane::Describing::SelfWriter<Orvane##List##Key, decltype(this)>{})) {}                                     \
    ORVANE_LIST_FUNCTION(friend, List, ::Orvane::Describing::Self<Orvane##List##Key>, entry, __VA_ARGS__)

// clang-format off
#define ORVANE_LIST_FUNCTION(specifier, List, Class, entry, ...)                                                       \
    template <class OrvaneSkipped, class OrvaneOwner = Class,                                                          \
              std::enable_if_t<!std::is_same_v<OrvaneSkipped, OrvaneOwner>, int> = 0>                                  \
    specifier constexpr auto OrvaneMembers(::Orvane::Describing::Query<::Orvane::Describing::List, OrvaneSkipped>,     \
                                           const Class*) {                                                             \
        using OrvaneList = ::Orvane::Describing::List;                                                                 \
        _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winvalid-offsetof\"")                    \
        return ::Orvane::Describing::MembersOf<OrvaneOwner, OrvaneList::Entry>({ORVANE_FOR_EACH(entry, __VA_ARGS__)}); \
        _Pragma("clang diagnostic pop")                                                                                \
    }
// clang-format on

#define ORVANE_FIELD(entry) ORVANE_ENTRY(ORVANE_PLAIN_FIELD, ORVANE_KEYED_FIELD, entry)
#define ORVANE_PLAIN_FIELD(member) ORVANE_KEYED_FIELD(member, ::Orvane::Describing::KeyOf(#member))
#define ORVANE_KEYED_FIELD(member, key)                                                                                \
    {key, __builtin_offsetof(OrvaneOwner, member), &::Orvane::TypeOf<decltype(OrvaneOwner::member)>},

#define ORVANE_METHOD(entry) ORVANE_ENTRY(ORVANE_PLAIN_METHOD, ORVANE_MARKED_METHOD, entry)
#define ORVANE_PLAIN_METHOD(method) ORVANE_MARKED_METHOD(method, 0)
#define ORVANE_MARKED_METHOD(method, marks)                                                                            \
    ::Orvane::Describing::MethodCaller<OrvaneOwner, &OrvaneOwner::method, OrvaneList>::Entry(#method, marks),

#define ORVANE_ENUM_NAMES(Enum, isFlags, ...)                                                                          \
    template <std::same_as<Enum> OrvaneEnum>                                                                           \
    constexpr auto OrvaneEnumNames(OrvaneEnum) {                                                                       \
        return ::Orvane::Describing::EnumNamesOf(isFlags, {ORVANE_FOR_EACH(ORVANE_ENUM_NAME, __VA_ARGS__)});           \
    }
#define ORVANE_ENUM_NAME(name) {::Orvane::Describing::KeyOf(#name), static_cast<std::int64_t>(OrvaneEnum::name)},
