#pragma once

#include <string_view>

#include "platform/base/types/type.h"

namespace Orvane {

// How a whole value that is no scalar is written in one attribute. Vectors, rotations, colours and rectangles have one.
struct ValueSyntax {
    void (*Parse)(void* value, std::string_view text);
};

// Null when the type has none.
const ValueSyntax* FindValueSyntax(Type type);

// Makes scene data read a T with `static T Parse(std::string_view)`, as a short form beside its field list. A type
// without a field list that has Parse and ToString needs no such call.
template <class T>
void AddValueSyntax() {
    static constexpr ValueSyntax syntax{
        [](void* value, std::string_view text) { *static_cast<T*>(value) = T::Parse(text); }};
    TypeId<T>().Attach(syntax);
}

} // namespace Orvane
