#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <boost/pfr/core.hpp>

namespace Orvane {

// Hashes whatever may be a key: texts, types with a std::hash or a Hash() member, and pairs, tuples and plain
// aggregates of those. Not stable between builds, so never stored or sent.
template <class T>
std::size_t HashOf(const T& value) {
    std::size_t hash = 0;
    [[maybe_unused]] const auto mix = [&hash](const auto& part) { hash = hash * 1000003 + HashOf(part); };
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        hash = std::hash<std::string_view>{}(value);
    } else if constexpr (std::is_default_constructible_v<std::hash<T>>) {
        hash = std::hash<T>{}(value);
    } else if constexpr (requires { value.Hash(); }) {
        hash = static_cast<std::size_t>(value.Hash());
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        std::apply([&](const auto&... parts) { (mix(parts), ...); }, value);
    } else {
        boost::pfr::for_each_field(value, mix);
    }
    return hash;
}

// The default hasher of OrderedMap and OrderedSet; it serves the standard hash containers too.
struct Hasher {
    template <class T>
    std::size_t operator()(const T& value) const {
        return HashOf(value);
    }
};

} // namespace Orvane
