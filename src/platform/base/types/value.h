#pragma once

#include "platform/base/object.h"
#include "platform/base/types/type.h"

namespace Orvane {

namespace Describing {

// Standard containers claim to be comparable whatever they hold.
template <class T>
constexpr bool IsComparable() {
    if constexpr (requires { typename T::value_type; }) {
        return std::equality_comparable<T> && IsComparable<typename T::value_type>();
    } else if constexpr (requires { typename T::second_type; }) {
        return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
    } else {
        return std::equality_comparable<T>;
    }
}

// Gives a plain value a count.
class Box : public Object {
public:
    virtual bool Equals(const void* /*other*/) const { return false; }

    Type ContentType;
    void* Address = nullptr;
};

template <class T>
class BoxOf final : public Box {
public:
    explicit BoxOf(T value) : content(std::move(value)) {
        ContentType = TypeId<T>();
        Address = &content;
    }

    bool Equals([[maybe_unused]] const void* other) const override {
        if constexpr (IsComparable<T>()) {
            return content == *static_cast<const T*>(other);
        } else {
            return std::is_empty_v<T>;
        }
    }

private:
    T content;
};

} // namespace Describing

// A shared value of any type: a counted object as its dynamic class, or a plain value in a box. Copies share it.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    // An object, or the Owner() of another value.
    Value(const Object* object);
    template <class T>
    Value(const Ref<T>& object) : Value(object.AsObject()) {}
    template <class T>
    Value(const Handle<T>& object) : Value(object.AsObject()) {}

    // Boxes a plain value and passes any form of an object on as it is. A text literal becomes a std::string.
    template <class T>
    static Value Of(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_convertible_v<T, Value>) {
            return value;
        } else if constexpr (requires { value.AsValue(); }) {
            return value.AsValue();
        } else if constexpr (Counted<Plain>) {
            static_assert(std::is_lvalue_reference_v<T>, "make a counted object with MakeRef");
            return &value;
        } else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, std::string_view>) {
            return Of(std::string(value));
        } else {
            return MakeRef<Describing::BoxOf<Plain>>(std::forward<T>(value));
        }
    }

    explicit operator bool() const { return address != nullptr; }
    Type GetType() const { return type; }
    // Of the whole value, as its GetType().
    void* Address() const { return address; }
    // What keeps the value alive: the object itself, or its box.
    Object* Owner() const { return owner.Get(); }
    bool IsBoxed() const { return boxed; }

    // Null when the value is empty or of another type.
    void* As(Type base) const { return address ? type.Upcast(address, base) : nullptr; }
    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeId<std::remove_const_t<T>>()));
    }
    template <class T>
    Ref<T> AsRef() const {
        return Ref<T>(As<T>(), Owner());
    }
    // As As, but a value of another type throws InvalidCastException.
    void* Cast(Type base) const;

    std::string ToString() const;

    // The same object, or boxes of one type whose contents are equal.
    bool operator==(const Value& other) const;

private:
    Ref<Object> owner;
    void* address = nullptr;
    Type type;
    bool boxed = false;
};

// The dynamic class of an object.
inline Type ClassOf(const Object& object) {
    return Type(typeid(object));
}

// Any one of the plain structs that derive from the marker `Base`, such as an event of a family. Copies share it.
template <class Base>
class AnyOf {
public:
    using Element = Base;

    AnyOf() = default;
    explicit AnyOf(const Value& value) : value(value.Cast(TypeId<Base>()) ? value : Value()) {}

    // Needs type_of.h.
    template <std::derived_from<Base> T>
    AnyOf(T content) : value(Value::Of(std::move(content))) {
        TypeOf<T>();
    }

    template <std::derived_from<Base> Derived>
    AnyOf(const AnyOf<Derived>& other) : value(other.AsValue()) {}

    explicit operator bool() const { return static_cast<bool>(value); }
    Type GetType() const { return value.GetType(); }
    const Value& AsValue() const { return value; }

    // Null when it holds something else.
    template <class T>
    const T* As() const {
        return value.As<T>();
    }

    bool operator==(const AnyOf&) const = default;

private:
    Value value;
};

} // namespace Orvane
