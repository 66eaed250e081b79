#pragma once

#include <string>

#include "core/ids/ids.h"

namespace Orvane::State {

// How items compare their fractions, so that every item equals its own copy.
constexpr bool EqualOrBothNaN(float a, float b) {
    return a == b || (a != a && b != b);
}

struct Modifier {
    Core::ItemModifierId Id; // 0 in an empty slot
    float NormalizedValue = 0;

    ORVANE_FIELDS(Id, NormalizedValue)

    bool operator==(const Modifier& other) const;
    std::string ToString() const;
};

// The modifier slots of an item. They are packed: no empty slot stands before a filled one.
struct Modifiers {
    Modifier Modifier0;
    Modifier Modifier1;
    Modifier Modifier2;
    Modifier Modifier3;
    Modifier Modifier4;
    Modifier Modifier5;

    ORVANE_FIELDS(Modifier0, Modifier1, Modifier2, Modifier3, Modifier4, Modifier5)

    // Throws ArgumentOutOfRangeException outside 0 to 5.
    Modifier& operator[](int index);
    const Modifier& operator[](int index) const;

    bool operator==(const Modifiers&) const = default;
    std::string ToString() const;
};

inline namespace ModifiersExtensions {

inline constexpr int MaxModifiers = 6;

// The slots that are filled.
int CountModifiers(const Modifiers& modifiers);

} // namespace ModifiersExtensions

} // namespace Orvane::State
