/*
 * Compares and prints items and handles the lock bits packed into their flags. One bit locks the
 * whole item, and six more mark its modifier slots. The functions for modifier locks all get their
 * bit from GetModifierFlag, so its range check guards them too.
 */
#include "state/items/item.h"

#include "core/numbers/flags_helper.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"

namespace Orvane::State {

bool Item::operator==(const Item& other) const {
    // Modifiers are compared through Modifier's own operator, which treats NaN in the same way.
    return Id == other.Id && Count == other.Count && Rank == other.Rank && Rarity == other.Rarity &&
           EqualOrBothNaN(NormalizedExperience, other.NormalizedExperience) &&
           EqualOrBothNaN(Durability, other.Durability) && Modifiers == other.Modifiers && Flags == other.Flags;
}

std::string Item::ToString() const {
    return FormatText("[#{0} x{1} lv{2} {3:0.##}xp Rarity: {4} Durability: {5:0.##} Flags: {6} Modifiers:{7}]",
                      Id.Value, Count, Rank, NormalizedExperience, Rarity, Durability, EnumToString(Flags), Modifiers);
}

inline namespace ItemFlagsExtensions {

bool IsLocked(const Slot& slot) {
    // A slot without a value is never locked; the test on the slot must come first, as the flags
    // are read through it.
    return slot && Core::FlagsHelper::IsSet(slot->Flags, ItemFlags::Lock);
}

ItemFlags GetModifierFlag(int index) {
    if (index < 0 || index >= MaxModifiers) {
        throw ArgumentOutOfRangeException("Index must be from 0 to 5, but was {0}", index);
    }
    // Bit 0 is the lock of the item itself, so the modifier bits start at 2: index 0 gives 2,
    // index 2 gives 8 and index 5 gives 64.
    return static_cast<ItemFlags>(2 << index);
}

bool IsModifierLocked(const Item& item, int index) {
    return Core::FlagsHelper::IsSet(item.Flags, GetModifierFlag(index));
}

void SetModifierLocked(Item& item, int index, bool locked) {
    if (locked) {
        Core::FlagsHelper::Set(item.Flags, GetModifierFlag(index));
    } else {
        Core::FlagsHelper::Unset(item.Flags, GetModifierFlag(index));
    }
}

std::optional<std::uint8_t> TryGetLockedModifierIndex(const Item& item) {
    // The lowest set index wins: flags of 9 hold Lock and the bit 8, so the result is 2.
    for (std::uint8_t index = 0; index < MaxModifiers; ++index) {
        if (IsModifierLocked(item, index)) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace ItemFlagsExtensions

} // namespace Orvane::State
