#pragma once

#include "platform/base/types/fields.h"

// What a described type is made of: constant tables of pointers, built by TypeOf<T>() and walked by code that is
// compiled once. A walker switches on type.Kind() and takes the matching shape, such as ListOf(type).

namespace Orvane {

class Object;

struct EnumShape {
    TypeGetter Underlying;
    // Empty without ORVANE_ENUM or ORVANE_FLAGS.
    std::span<const EnumName> Names;
    bool IsFlags = false;
    bool IsWrittenByName = false;
};

struct TextShape {
    void (*Parse)(void* value, std::string_view text);
    std::string (*Print)(const void* value);
};

struct WrapperShape {
    TypeGetter Inner;
    std::size_t Offset;

    void* In(void* wrapper) const { return static_cast<std::byte*>(wrapper) + Offset; }
    const void* In(const void* wrapper) const { return static_cast<const std::byte*>(wrapper) + Offset; }
};

// Vectors, arrays, fixed lists and sets. A sequence is filled by Resize and At, a set by Clear and Add.
struct ListShape {
    TypeGetter Element;
    std::size_t (*Count)(const void* list);
    void* (*At)(const void* list, std::size_t index);
    // An array is reset to default elements.
    void (*Clear)(void* list);
    // Null for a set. Throws past a fixed capacity; an array keeps its length.
    void (*Resize)(void* list, std::size_t count);
    // Moves the element in. Null for an array.
    void (*Add)(void* list, void* element);
};

struct MapShape {
    using Visitor = std::function<void(const void* key, void* value)>;

    TypeGetter Key;
    TypeGetter Element;
    std::size_t (*Count)(const void* map);
    void (*ForEach)(const void* map, const Visitor& visit);
    void (*Clear)(void* map);
    // The value under the key, default-constructed when new.
    void* (*Insert)(void* map, const void* key);
};

struct OptionalShape {
    TypeGetter Element;
    // Null when empty.
    void* (*Get)(const void* optional);
    // Fills it with a default value and returns that.
    void* (*Emplace)(void* optional);
    void (*Reset)(void* optional);
};

struct ReferenceShape {
    TypeGetter Target;
    // False for a Handle, whose target lives elsewhere.
    bool Owns;
    // The target as its dynamic type; empty for null and for a dead Handle.
    Value (*Get)(const void* reference);
    // An empty value clears it; one that is no Target throws InvalidCastException.
    void (*Set)(void* reference, const Value& value);
};

// One class's list of members, and the way to the list of its nearest base that has one.
template <class Entry>
struct MemberTable {
    const std::type_info* Owner;
    std::span<const Entry> Entries;
    const MemberTable* Base;
};

struct TypeDescription {
    TypeKind Kind = TypeKind::Opaque;
    bool IsAbstract = false;
    // Derives from Object.
    bool IsCounted = false;
    bool IsTriviallyCopyable = false;
    std::size_t Size = 0;
    std::size_t Alignment = 0;
    // The shape that goes with Kind, if it has one.
    const void* Shape = nullptr;

    const MemberTable<Describing::FieldEntry>* Fields = nullptr;
    const MemberTable<Describing::MethodEntry>* Methods = nullptr;
    const MemberTable<Describing::MethodEntry>* Handlers = nullptr;

    // Null when the type cannot do it, and Destroy and Copy also when they are trivial. A counted type has only New.
    Object* (*New)() = nullptr;
    void (*Construct)(void* memory) = nullptr;
    void (*Destroy)(void* value) = nullptr;
    void (*Copy)(void* target, const void* source) = nullptr;
};

// Each throws InvalidCastException for a type of another kind.
const EnumShape& EnumOf(Type type);
const TextShape& TextOf(Type type);
const WrapperShape& WrapperOf(Type type);
const ListShape& ListOf(Type type);
const MapShape& MapOf(Type type);
const OptionalShape& OptionalOf(Type type);
const ReferenceShape& ReferenceOf(Type type);

} // namespace Orvane
