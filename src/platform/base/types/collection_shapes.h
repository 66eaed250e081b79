/*
 * Builds tables of functions through which code that knows a collection only by its address can
 * count, reach, add and clear its elements. MakeListShape chooses the functions by the concept
 * that T meets; MapShapeOf does the same work for maps. The functions cannot check what lies at an
 * address, so a shape may be used only with collections of its own type T.
 */
#pragma once

#include <iterator>

#include "platform/base/types/shape.h"

// The shapes of lists and maps, ours and the standard library's. Part of type_of.h.

namespace Orvane::Describing {

template <class T>
T& Mutable(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

void CheckCapacity(std::size_t count, std::size_t capacity);

template <class T>
void ClearCollection(void* collection) {
    // A std::array keeps its size: its elements go back to their default values.
    Mutable<T>(collection) = T();
}

template <class T>
std::size_t CountOf(const void* collection) {
    return Mutable<T>(collection).size();
}

// A std::map also meets ListLike, through its insert, so ListLike alone does not tell a list from
// a map.
template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept Sequence = requires(T list) { list.resize(0); };

template <class T>
concept Array = requires(T list) { list.fill(*list.begin()); };

template <class T>
using ElementOf = std::remove_cvref_t<decltype(*std::declval<T&>().begin())>;

template <class T>
concept Set = requires(T set, ElementOf<T> element) { set.Add(std::move(element)); } ||
              requires(T set, ElementOf<T> element) { set.insert(std::move(element)); };

// The elements must have addresses, which rules std::vector<bool> out.
template <class T>
concept ListLike =
    std::is_lvalue_reference_v<decltype(*std::declval<T&>().begin())> && (Sequence<T> || Array<T> || Set<T>);

template <class T>
constexpr ListShape MakeListShape() {
    using Element = ElementOf<T>;
    // What T cannot do stays null: an array has no Add and a set has no Resize.
    ListShape shape{&TypeOf<Element>, &CountOf<T>, nullptr, &ClearCollection<T>, nullptr, nullptr};
    shape.At = [](const void* list, std::size_t index) -> void* {
        // Index 2 needs three elements, hence the + 1.
        CheckCapacity(index + 1, CountOf<T>(list));
        auto position = Mutable<T>(list).begin();
        // Takes one step per element in a set, so reaching late elements costs more.
        std::advance(position, index);
        // A set's elements are const; writing through this pointer would break the set's order or
        // hashing.
        return const_cast<Element*>(&*position);
    };
    if constexpr (Sequence<T>) {
        shape.Resize = [](void* list, std::size_t count) { Mutable<T>(list).resize(count); };
        // Moves the value out of the caller's element, as the other Add functions do.
        shape.Add = [](void* list, void* element) { Mutable<T>(list).push_back(std::move(Mutable<Element>(element))); };
    } else if constexpr (Array<T>) {
        // The size is fixed, so the count is only checked and no element changes.
        shape.Resize = [](void* list, std::size_t count) { CheckCapacity(count, CountOf<T>(list)); };
    } else if constexpr (requires(T set) { set.Add(std::declval<Element>()); }) {
        shape.Add = [](void* set, void* element) { Mutable<T>(set).Add(std::move(Mutable<Element>(element))); };
    } else {
        shape.Add = [](void* set, void* element) { Mutable<T>(set).insert(std::move(Mutable<Element>(element))); };
    }
    return shape;
}

template <class T>
inline constexpr ListShape ListShapeOf = MakeListShape<T>();

template <class T>
using KeyOfMap = std::remove_const_t<typename ElementOf<T>::first_type>;

// The last function uses operator[], so a missing key is added with a default value and the
// address of that value is returned.
template <class T>
inline constexpr MapShape MapShapeOf{
    &TypeOf<KeyOfMap<T>>,
    &TypeOf<typename T::mapped_type>,
    &CountOf<T>,
    [](const void* map, const MapShape::Visitor& visit) {
        // The visitor gets addresses inside the map and must not add or remove entries during the
        // walk.
        for (auto& entry : Mutable<T>(map)) {
            visit(&entry.first, &entry.second);
        }
    },
    &ClearCollection<T>,
    [](void* map, const void* key) -> void* { return &Mutable<T>(map)[Mutable<KeyOfMap<T>>(key)]; }};

} // namespace Orvane::Describing
