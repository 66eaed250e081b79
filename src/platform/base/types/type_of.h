/*
 * Works out a constant TypeDescription for T at compile time, from its type traits and from the
 * member lists that overload resolution finds. ShapeOf picks the kind and the matching table of
 * functions; MakeDescription adds size, construction, copying and the member tables. TypeOf<T>()
 * hands the result to the type table on its first call and then runs the class's hook, if it has
 * one. The tables name other types by getter functions, so a field's type is looked up only when
 * its getter is called.
 */
#pragma once

#include <optional>

#include "platform/base/types/collection_shapes.h"
#include "platform/base/types/value.h"

// TypeOf<T>(): builds the constant tables of shape.h for T and for the types of its fields. Include it where types are
// registered or walked; a header that only lists its fields needs no more than fields.h.
//
// A class, or a base of it, may declare `template <class T> static void OnDescribed(Type type)`. It runs once for each
// such T, to make the attachments that every class of the family needs.

namespace Orvane {
namespace Describing {

// The answer of the catch-all overload below. Its ellipsis ranks behind every real conversion, so
// it is chosen only where neither T nor a base of it has a list.
struct NoList {};
template <class List, class Skipped>
NoList OrvaneMembers(Query<List, Skipped>, ...);

// An ambiguous call here means that two unrelated bases of T have lists; only one line of bases may.
template <class T, class List, class Skipped = void>
using NearestList = decltype(OrvaneMembers(Query<List, Skipped>{}, static_cast<const T*>(nullptr)));

template <class T, class List, class Skipped = void>
inline constexpr bool HasList = !std::is_same_v<NearestList<T, List, Skipped>, NoList>;

template <class Owner, class List>
inline constexpr auto OwnMembers = OrvaneMembers(Query<List>{}, static_cast<const Owner*>(nullptr));

template <class T, class List, class Skipped = void>
constexpr const MemberTable<typename List::Entry>* TableOf();

// One table for each class that has a list. Skipping Owner in the last member makes the look-up
// start above it; otherwise the table would link to itself.
template <class Owner, class List>
inline constexpr MemberTable<typename List::Entry> OwnTable{&typeid(Owner), OwnMembers<Owner, List>.Entries,
                                                            TableOf<Owner, List, Owner>()};

template <class T, class List, class Skipped>
constexpr const MemberTable<typename List::Entry>* TableOf() {
    // A pointer to T converts best to its closest base, so a class without a list of its own uses
    // the table of the nearest base that has one. Where no list is left, null ends the chain.
    if constexpr (HasList<T, List, Skipped>) {
        return &OwnTable<typename NearestList<T, List, Skipped>::Owner, List>;
    } else {
        return nullptr;
    }
}

template <class T, template <class> class Template>
inline constexpr bool IsInstance = false;
template <class T, template <class> class Template>
inline constexpr bool IsInstance<Template<T>, Template> = true;

// A handler is matched by the identity of its parameter; other methods get theirs from data, which needs a description.
template <class List, class Parameter>
constexpr TypeGetter ParameterType() {
    if constexpr (std::is_same_v<List, HandlerList>) {
        using Plain = std::remove_cvref_t<Parameter>;
        static_assert(!std::is_pointer_v<Plain> && !IsInstance<Plain, Ref> && !IsInstance<Plain, Handle>,
                      "a handler takes the value itself: const T& or T&");
        return &TypeId<Plain>;
    } else {
        return &TypeOf<std::remove_cvref_t<Parameter>>;
    }
}

template <class... Parameters>
struct ParameterPack {};
// Has no body, as it serves only in decltype, to take the parameter types from a member pointer.
// The second overload is for const methods.
template <class Result, class Class, class... Parameters>
ParameterPack<Parameters...> ParametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
ParameterPack<Parameters...> ParametersOf(Result (Class::*)(Parameters...) const);

template <class List, class... Parameters>
inline constexpr std::array<TypeGetter, sizeof...(Parameters)> ParameterTypes{ParameterType<List, Parameters>()...};

// Gives the caller's own argument as an lvalue: a parameter of type T& changes it in place, while
// a by-value parameter copies it.
template <class Parameter>
auto& ArgumentAt(const void* address) {
    return *static_cast<std::remove_reference_t<Parameter>*>(const_cast<void*>(address));
}

// Wraps a member pointer in a plain function of one fixed signature, so that methods of different
// classes and parameters fit into one table. For a method that takes (int, const std::string&),
// arguments[0] is read as an int and arguments[1] as a const std::string.
template <class Owner, auto Pointer, class List>
struct MethodCaller {
    static constexpr MethodEntry Entry(std::string_view name, std::uint32_t marks) {
        return Entry(name, marks, decltype(ParametersOf(Pointer)){});
    }

    template <class... Parameters>
    static constexpr MethodEntry Entry(std::string_view name, std::uint32_t marks, ParameterPack<Parameters...>) {
        static_assert(!std::is_same_v<List, HandlerList> || sizeof...(Parameters) == 1,
                      "a handler takes exactly one parameter");
        return {name, ParameterTypes<List, Parameters...>, marks,
                Caller<Parameters...>(std::index_sequence_for<Parameters...>{})};
    }

    template <class... Parameters, std::size_t... Index>
    static constexpr auto Caller(std::index_sequence<Index...>) {
        // The plus turns the captureless lambda into a function pointer. The owner must already be
        // the Owner part of the object, which Method::Invoke sees to with Upcast.
        return +[](void* owner, [[maybe_unused]] const void* const* arguments) {
            static_cast<void>((static_cast<Owner*>(owner)->*Pointer)(ArgumentAt<Parameters>(arguments[Index])...));
        };
    }
};

template <class T>
struct ReferenceTraits;
template <class T>
struct ReferenceTraits<Ref<T>> {
    using Target = std::remove_const_t<T>;
    static constexpr TypeGetter TargetType = &TypeOf<Target>;
    static constexpr bool Owns = true;
};
// What a handle points at describes itself where it is registered.
template <class T>
struct ReferenceTraits<Handle<T>> {
    using Target = std::remove_const_t<T>;
    static constexpr TypeGetter TargetType = &TypeId<Target>;
    static constexpr bool Owns = false;
};

// Reading gives a Value made from the reference. Writing casts first, so a value of another class
// throws InvalidCastException before the target changes, while an empty one passes null on.
template <class T>
inline constexpr ReferenceShape ReferenceShapeOf{
    ReferenceTraits<T>::TargetType, ReferenceTraits<T>::Owns,
    [](const void* reference) { return Value(*static_cast<const T*>(reference)); },
    [](void* reference, const Value& value) {
        using Target = ReferenceTraits<T>::Target;
        *static_cast<T*>(reference) = T(static_cast<Target*>(value.Cast(TypeId<Target>())), value.Owner());
    }};

template <class Base>
inline constexpr ReferenceShape ReferenceShapeOf<AnyOf<Base>>{
    &TypeId<Base>, true, [](const void* reference) { return static_cast<const AnyOf<Base>*>(reference)->AsValue(); },
    [](void* reference, const Value& value) { *static_cast<AnyOf<Base>*>(reference) = AnyOf<Base>(value); }};

// The first function answers null for an empty optional. The second replaces whatever is held with
// a default-constructed value and returns its address, and the third empties the optional.
template <class T>
inline constexpr OptionalShape OptionalShapeOf{
    &TypeOf<typename T::value_type>,
    [](const void* optional) -> void* { return Mutable<T>(optional) ? &*Mutable<T>(optional) : nullptr; },
    [](void* optional) -> void* { return &Mutable<T>(optional).emplace(); },
    [](void* optional) { Mutable<T>(optional).reset(); }};

template <class T>
inline constexpr TextShape TextShapeOf{
    [](void* value, std::string_view text) { Mutable<T>(value) = T::Parse(text); },
    [](const void* value) { return std::string(static_cast<const T*>(value)->ToString()); }};

// A class derived from a wrapper adds no data, so the member lies where it does in the wrapper.
template <class T>
inline constexpr WrapperShape WrapperShapeOf{TableOf<T, ScalarList>()->Entries[0].Type,
                                             TableOf<T, ScalarList>()->Entries[0].Offset};

template <class T>
inline constexpr auto NamesOf = OrvaneEnumNames(T{});

template <class T>
constexpr EnumShape MakeEnumShape() {
    if constexpr (requires { OrvaneEnumNames(T{}); }) {
        return {&TypeOf<std::underlying_type_t<T>>, NamesOf<T>.Names, NamesOf<T>.IsFlags,
                requires {OrvaneWrittenByName(T{});
    }
};
} // namespace Describing
else {
    return {&TypeOf<std::underlying_type_t<T>>, {}, false};
}
} // namespace Orvane
template <class T>
inline constexpr EnumShape EnumShapeOf = MakeEnumShape<T>();

// Parse must return exactly T, so a class that merely inherits Parse from a base does not qualify.
template <class T>
concept TextLike = requires(const T& value, std::string_view text) {
    { T::Parse(text) } -> std::same_as<T>;
    std::string(value.ToString());
};

struct KindAndShape {
    TypeKind Kind;
    const void* Shape = nullptr;
};

// The first match wins, so the order decides for types that pass several tests. bool is also an
// integral type and has to come before them. std::string is also a range of characters, and a
// class with a field list may have Parse and ToString too, so both are settled before the text and
// collection tests.
template <class T>
constexpr KindAndShape ShapeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return {TypeKind::Bool};
    } else if constexpr (std::is_integral_v<T>) {
        return {std::is_signed_v<T> ? TypeKind::Signed : TypeKind::Unsigned};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {TypeKind::Float};
    } else if constexpr (std::is_enum_v<T>) {
        return {TypeKind::Enum, &EnumShapeOf<T>};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {TypeKind::String};
    } else if constexpr (HasList<T, ScalarList>) {
        return {TypeKind::Wrapper, &WrapperShapeOf<T>};
    } else if constexpr (Counted<T> || HasList<T, FieldList>) {
        return {TypeKind::Record};
    } else if constexpr (IsInstance<T, Ref> || IsInstance<T, Handle> || IsInstance<T, AnyOf>) {
        return {TypeKind::Reference, &ReferenceShapeOf<T>};
    } else if constexpr (IsInstance<T, std::optional>) {
        return {TypeKind::Optional, &OptionalShapeOf<T>};
    } else if constexpr (TextLike<T>) {
        return {TypeKind::Text, &TextShapeOf<T>};
    } else if constexpr (MapLike<T>) {
        return {TypeKind::Map, &MapShapeOf<T>};
    } else if constexpr (ListLike<T>) {
        return {TypeKind::List, &ListShapeOf<T>};
    } else {
        // A class without data has nothing to hide, so it counts as a record with no fields even
        // without a list.
        return {std::is_empty_v<T> ? TypeKind::Record : TypeKind::Opaque};
    }
}

template <class T>
constexpr TypeDescription MakeDescription() {
    constexpr KindAndShape shape = ShapeOf<T>();
    TypeDescription description;
    description.Kind = shape.Kind;
    description.Shape = shape.Shape;
    description.IsAbstract = std::is_abstract_v<T>;
    description.IsCounted = Counted<T>;
    description.IsTriviallyCopyable = std::is_trivially_copyable_v<T>;
    description.Size = sizeof(T);
    description.Alignment = alignof(T);
    if constexpr (shape.Kind == TypeKind::Record) {
        description.Fields = TableOf<T, FieldList>();
        description.Methods = TableOf<T, MethodList>();
        description.Handlers = TableOf<T, HandlerList>();
    }
    // Counted objects get New alone. As they have no Copy function, Type::Copy goes through their
    // listed fields instead of assigning the whole object.
    if constexpr (Counted<T>) {
        if constexpr (std::is_default_constructible_v<T>) {
            description.New = []() -> Object* { return new T(); };
        }
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            // The parentheses value-initialise, so a plain struct without constructors starts with
            // its numbers at zero.
            description.Construct = [](void* memory) { ::new (memory) T(); };
        }
        if constexpr (!std::is_trivially_destructible_v<T> && std::is_destructible_v<T>) {
            description.Destroy = [](void* value) { static_cast<T*>(value)->~T(); };
        }
        if constexpr (!std::is_trivially_copyable_v<T> && std::is_copy_assignable_v<T>) {
            description.Copy = [](void* target, const void* source) {
                *static_cast<T*>(target) = *static_cast<const T*>(source);
            };
        }
    }
    return description;
}

template <class T>
inline constexpr TypeDescription DescriptionOf = MakeDescription<T>();

template <class T>
Type Describe() {
    // The description is stored before the hook runs, so the hook can already use it. The hook
    // gets the type as an argument, because calling TypeOf<T>() there would re-enter the static
    // that is still being initialised.
    const Type type = Type::Describe(typeid(T), DescriptionOf<T>);
    if constexpr (requires { T::template OnDescribed<T>(type); }) {
        T::template OnDescribed<T>(type);
    }
    return type;
}

} // namespace Describing

template <class T>
Type TypeOf() {
    static const Type type = Describing::Describe<std::remove_cv_t<T>>();
    return type;
}

} // namespace Orvane
