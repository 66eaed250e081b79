#pragma once

#include "platform/base/types/registry.h"

namespace Orvane {
class Component;
}

namespace Orvane::inline Tessark {

// The public constructor of a class that has no default one; attached to its Type.
struct Constructor {
    std::span<const TypeGetter> Inputs;
    // Takes one value for each input.
    Value (*Call)(const Value* inputs);
};

namespace Constructing {

inline constexpr std::size_t MaxInputs = 48;

// C++20 cannot list the parameters of a constructor. A Probe converts to whatever a parameter asks for, and its
// conversion defines the function that Position declares, whose result then names the parameter's type.
template <class T, std::size_t Count, std::size_t Index>
struct Position {
    friend auto ParameterAt(Position);
};

template <class Where, class Parameter>
struct Note {
    friend auto ParameterAt(Where) { return std::type_identity<Parameter>{}; }
};

template <class T, class Where>
struct Probe {
    template <class Parameter, class Plain = std::remove_cv_t<Parameter>,
              std::enable_if_t<!std::is_same_v<Plain, T>, int> = 0,
              std::size_t = sizeof(Where) + sizeof(Note<Where, Plain>)>
    operator Parameter&() const;
};

// A parameter is a Ref or a Handle, a reference to a counted object, or a plain value.
template <class Parameter>
struct Input {
    static constexpr TypeGetter DataType = &TypeId<Parameter>;
    static Parameter& From(const Value& value) { return *value.As<Parameter>(); }
};

template <class T>
struct Input<Ref<T>> {
    static_assert(!std::is_convertible_v<T*, const Component*>, "the scene owns its components: take a Handle");
    static constexpr TypeGetter DataType = &TypeId<std::remove_const_t<T>>;
    static Ref<T> From(const Value& value) { return value.AsRef<T>(); }
};

template <class T>
struct Input<Handle<T>> {
    static constexpr TypeGetter DataType = &TypeId<std::remove_const_t<T>>;
    static Handle<T> From(const Value& value) { return value.AsRef<T>(); }
};

template <class T, std::size_t Count, std::size_t Index>
using InputAt = Input<typename decltype(ParameterAt(Position<T, Count, Index>{}))::type>;

template <class T, std::size_t... Index>
const Constructor& Find(std::index_sequence<Index...>) {
    constexpr std::size_t Count = sizeof...(Index);
    if constexpr (std::is_constructible_v<T, Probe<T, Position<T, Count, Index>>...>) {
        static constexpr TypeGetter Inputs[]{InputAt<T, Count, Index>::DataType...};
        static constexpr Constructor Found{Inputs, [](const Value* inputs) -> Value {
                                               return MakeRef<T>(InputAt<T, Count, Index>::From(inputs[Index])...);
                                           }};
        return Found;
    } else if constexpr (Count < MaxInputs) {
        return Find<T>(std::make_index_sequence<Count + 1>{});
    } else {
        static_assert(Count < MaxInputs, "the class has no public constructor that the tree can call");
    }
}

} // namespace Constructing

// Describes T together with its constructor, so that the tree can build it from the Type alone.
template <class T>
Type ConstructibleType() {
    static_assert(Counted<T> && !std::is_abstract_v<T>, "the tree builds concrete classes that derive from Object");
    const Type type = TypeOf<T>();
    if constexpr (!std::is_default_constructible_v<T>) {
        type.Attach(Constructing::Find<T>(std::index_sequence<0>{}));
    }
    return type;
}

// Registers classes with constructor parameters that are found by a collector and then built by the tree.
template <class... T>
void AddConstructible(Module& module) {
    (module.Add(ConstructibleType<T>()), ...);
}

} // namespace Orvane::inline Tessark
