/*
 * Gives the six separate modifier fields access by index, and compares, prints and counts
 * modifiers. A table of member pointers maps an index to its field; both index operators reach it
 * through the range check in SlotAt, while counting walks the table directly.
 */
#include "state/items/modifiers.h"

#include "platform/base/exception.h"
#include "platform/base/text/format.h"

namespace Orvane::State {
namespace {

// The order must match the field names, since the position in this table is the slot index.
constexpr std::array<Modifier Modifiers::*, MaxModifiers> Slots{&Modifiers::Modifier0, &Modifiers::Modifier1,
                                                                &Modifiers::Modifier2, &Modifiers::Modifier3,
                                                                &Modifiers::Modifier4, &Modifiers::Modifier5};

Modifier Modifiers::* SlotAt(int index) {
    if (index < 0 || index >= MaxModifiers) {
        throw ArgumentOutOfRangeException("Index must be from 0 to {0}, but was {1}", MaxModifiers - 1, index);
    }
    return Slots[index];
}

} // namespace

bool Modifier::operator==(const Modifier& other) const {
    return Id == other.Id && EqualOrBothNaN(NormalizedValue, other.NormalizedValue);
}

std::string Modifier::ToString() const {
    // Only a modifier with both id and value at zero prints as nothing; an id of 0 with some other
    // value is still shown.
    return *this == Modifier{} ? "" : FormatText("{0}x{1:0.00}", Id.Value, NormalizedValue);
}

Modifier& Modifiers::operator[](int index) {
    return this->*SlotAt(index);
}

const Modifier& Modifiers::operator[](int index) const {
    return this->*SlotAt(index);
}

std::string Modifiers::ToString() const {
    return FormatText("{0} {1} {2} {3} {4} {5}", Modifier0, Modifier1, Modifier2, Modifier3, Modifier4, Modifier5);
}

int ModifiersExtensions::CountModifiers(const Modifiers& modifiers) {
    // The id alone decides. As the slots are packed, the count is also the index of the first
    // empty slot: 3 when slots 0 to 2 are filled. With all filled it is 6, which operator[]
    // rejects.
    return static_cast<int>(std::ranges::count_if(Slots, [&](auto slot) { return (modifiers.*slot).Id.Value != 0; }));
}

} // namespace Orvane::State
