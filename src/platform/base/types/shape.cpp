/*
 * Gives typed access to the shape that a type description holds as an untyped pointer. Each
 * accessor pairs one shape struct with its kind, and ShapeOf compares kinds before it casts.
 */
#include "platform/base/types/shape.h"

#include "platform/base/exception.h"
#include "platform/base/types/collection_shapes.h"

namespace Orvane {
namespace {

template <class Shape>
const Shape& ShapeOf(Type type, TypeKind kind, std::string_view kindName) {
    if (type.Kind() != kind) {
        throw InvalidCastException("Type {0} is not {1}", type, kindName);
    }
    // Only the kind tells what the pointer leads to, so a wrong pairing of Shape and kind in an
    // accessor would compile and misread memory.
    return *static_cast<const Shape*>(type.Description().Shape);
}

} // namespace

const EnumShape& EnumOf(Type type) {
    return ShapeOf<EnumShape>(type, TypeKind::Enum, "an enumeration");
}

const TextShape& TextOf(Type type) {
    return ShapeOf<TextShape>(type, TypeKind::Text, "a text");
}

const WrapperShape& WrapperOf(Type type) {
    return ShapeOf<WrapperShape>(type, TypeKind::Wrapper, "a wrapper");
}

const ListShape& ListOf(Type type) {
    return ShapeOf<ListShape>(type, TypeKind::List, "a list");
}

const MapShape& MapOf(Type type) {
    return ShapeOf<MapShape>(type, TypeKind::Map, "a map");
}

const OptionalShape& OptionalOf(Type type) {
    return ShapeOf<OptionalShape>(type, TypeKind::Optional, "optional");
}

const ReferenceShape& ReferenceOf(Type type) {
    return ShapeOf<ReferenceShape>(type, TypeKind::Reference, "a reference");
}

void Describing::CheckCapacity(std::size_t count, std::size_t capacity) {
    // A count equal to the capacity still fits: 4 elements go into a list of 4, and 5 throw.
    if (count > capacity) {
        throw ArgumentOutOfRangeException("{0} elements do not fit a list of {1}", count, capacity);
    }
}

} // namespace Orvane
