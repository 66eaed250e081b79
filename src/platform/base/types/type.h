#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/text/to_string_formatter.h"

namespace Orvane {

class Type;
class Value;
struct Field;
struct Method;
struct TypeDescription;
struct TypeRecord;

// Types name each other through functions, so that a type may contain itself.
using TypeGetter = Type (*)();

// How a value is laid out, for code that walks values of any type. shape.h has the operations of each kind.
enum class TypeKind : std::uint8_t {
    Opaque, // nothing is known of its inside
    Bool,
    Signed,   // an integer of Size() bytes
    Unsigned, // an integer of Size() bytes
    Float,    // float or double, by Size()
    String,   // std::string
    Enum,
    Text,    // reads and prints as text: GUIDs, times, fixed texts
    Wrapper, // reads and prints as its only member: typed ids
    Record,  // a class with Fields(), possibly none
    List,
    Map,
    Optional,
    Reference, // Ref, Handle, AnyOf
};

// A C++ type as a value: the size of a pointer, comparable, usable as a map key, and valid for the whole process.
//
// Every type has a name, bases and casts, taken from the compiler's run-time information. Its shape, fields and
// construction are known once it is described, which TypeOf<T>() and registration do.
class Type {
public:
    // No type.
    constexpr Type() = default;
    explicit Type(const std::type_info& info);

    // Called by TypeOf<T>().
    static Type Describe(const std::type_info& info, const TypeDescription& description);

    explicit operator bool() const { return record != nullptr; }
    friend bool operator==(Type, Type) = default;

    // "StateChanged<ScreenState>": without namespaces and enclosing classes.
    const std::string& Name() const;
    // "Orvane::Core::StateChanged<Orvane::Client::ScreenState>"
    const std::string& FullName() const;
    const std::string& ToString() const { return FullName(); }
    // Small and dense, for tables indexed by type. It differs from run to run.
    std::size_t Index() const;

    // An interface is a class whose name is I and another capital: IStore, IUIComponent.
    bool IsInterface() const;
    // The public direct bases, interfaces included, in declaration order.
    std::span<const Type> Bases() const;
    // The type itself, then each interface it implements directly or through a base.
    std::span<const Type> SelfAndInterfaces() const;
    // Whether the type is `other`, derives from it or implements it.
    bool Is(Type other) const;
    // The `base` part of a value of this type; null when the type is no `base`.
    void* Upcast(void* value, Type base) const;
    const void* Upcast(const void* value, Type base) const { return Upcast(const_cast<void*>(value), base); }

    bool IsDescribed() const;
    // Throws for a type that is not described, as does everything that follows but Kind(), which answers Opaque.
    const TypeDescription& Description() const;
    TypeKind Kind() const;
    std::size_t Size() const;
    bool IsAbstract() const;

    // The fields of the bases first, then the type's own.
    std::span<const Field> Fields() const;
    const Field* FindField(std::string_view key) const;
    // The type's own first, then those of its bases.
    std::span<const Method> Methods() const;
    std::span<const Method> Handlers() const;
    const Method* FindMethod(std::string_view name) const;

    bool CanCreate() const;
    // A new default-constructed value.
    Value Create() const;
    bool CanCopy() const;
    // Assigns one value of this type to another; a counted object by those of its fields that can be copied.
    void Copy(void* target, const void* source) const;

    // Higher layers hang what they know about a type on it, one attachment of each class. The attachment is not
    // copied: it is a constant table or lives as long as the process.
    template <class Attachment>
    void Attach(const Attachment& attachment) const {
        SetAttachment(typeid(Attachment), &attachment);
    }
    template <class Attachment>
    void Attach(const Attachment&& temporary) const = delete;
    template <class Attachment>
    const Attachment* Attached() const {
        return static_cast<const Attachment*>(FindAttachment(typeid(Attachment)));
    }

private:
    friend struct std::hash<Type>;

    TypeRecord& Record() const;
    std::size_t OffsetOf(Type base) const;
    void SetAttachment(const std::type_info& key, const void* attachment) const;
    const void* FindAttachment(const std::type_info& key) const;

    TypeRecord* record = nullptr;
};

// The identity of T, without describing it: all that look-ups, casts and names need, and nearly free to compile.
template <class T>
Type TypeId() {
    static const Type type(typeid(T));
    return type;
}

// T with its description. Defined in type_of.h.
template <class T>
Type TypeOf();

struct Field {
    // The name in data: the member's, less a trailing underscore, unless the list gives another.
    std::string_view Key;
    Orvane::Type Type;
    // The class that lists the field.
    Orvane::Type Owner;
    // From the start of the type whose Fields() this came from.
    std::size_t Offset = 0;

    void* In(void* record) const { return static_cast<std::byte*>(record) + Offset; }
    const void* In(const void* record) const { return static_cast<const std::byte*>(record) + Offset; }
};

struct Method {
    std::string_view Name;
    // The class that lists the method.
    Type Owner;
    // Without const and reference.
    std::span<const TypeGetter> Parameters;
    // What the list says about the method; the layer that reads the list gives the bits their meaning.
    std::uint32_t Marks = 0;
    // Takes the Owner part of the object and the address of each argument. A result is dropped.
    void (*Call)(void* owner, const void* const* arguments) = nullptr;

    void Invoke(Type type, void* object, std::span<const void* const> arguments = {}) const;
};

} // namespace Orvane

template <>
struct std::hash<Orvane::Type> {
    std::size_t operator()(Orvane::Type type) const noexcept { return std::hash<const void*>()(type.record); }
};

template <>
struct fmt::formatter<Orvane::Type> : Orvane::ToStringFormatter {};
