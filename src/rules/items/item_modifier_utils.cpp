/*
 * Finds, fills, empties and lists the modifier slots of an item, where an id of 0 marks an empty
 * slot. The edits and queries are built on a few slot loops that take a predicate, and OfKind
 * turns a registry into such a predicate. Removing or overriding ends by closing the gaps, which
 * can move modifiers to lower slots, so a slot index found before an edit may not fit after it.
 */
#include "rules/items/item_modifier_utils.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Rules::ItemModifierUtils {
namespace {

using State::MaxModifiers;
using State::Modifier;

bool IsFilled(const Modifier& modifier) {
    return modifier.Id.Value != 0;
}

// Empty slots are ruled out before the registry is asked, so id 0 never counts as a kind. The
// predicate holds a reference to the registry and must not outlive it.
auto OfKind(const IItemModifierRegistry& kind) {
    return [&kind](const Modifier& modifier) { return IsFilled(modifier) && kind.ContainsKey(modifier.Id); };
}

// -1 when none matches.
int FindSlot(const State::Modifiers& modifiers, const auto& matches) {
    for (int index = 0; index < MaxModifiers; ++index) {
        if (matches(modifiers[index])) {
            return index;
        }
    }
    return -1;
}

// Throws before the caller has written anything, so a failed edit leaves the item as it was.
int RequireSlotFor(Core::ItemModifierId id, const State::Item& item, const auto& matches) {
    const int index = FindSlot(item.Modifiers, matches);
    if (index < 0) {
        throw InvalidOperationException("All Modifiers is used, cant add modifier: {0}", id);
    }
    return index;
}

void EmptySlots(State::Item& item, const auto& matches) {
    for (int index = 0; index < MaxModifiers; ++index) {
        if (matches(item.Modifiers[index])) {
            item.Modifiers[index] = {};
        }
    }
}

std::vector<Modifier> ListSlots(const State::Item& item, const auto& matches) {
    std::vector<Modifier> list;
    for (int index = 0; index < MaxModifiers; ++index) {
        if (matches(item.Modifiers[index])) {
            list.push_back(item.Modifiers[index]);
        }
    }
    return list;
}

// Null without a modifier of the kind.
template <class Entry>
const Entry* FindFirstEntry(const State::Modifiers& modifiers, const ItemModifierRegistry<Entry>& registry) {
    // The slot was matched through the same registry, so Get is asked for an id that it holds. The
    // -1 of a failed search must be caught before it is used as an index.
    const int index = FindSlot(modifiers, OfKind(registry));
    return index < 0 ? nullptr : &registry.Get(modifiers[index].Id);
}

} // namespace

void AddModifier(State::Item& item, Core::ItemModifierId id, float normalizedValue) {
    item.Modifiers[RequireSlotFor(id, item, std::not_fn(IsFilled))] = {id, normalizedValue};
}

void ReplaceModifier(State::Item& item, Core::ItemModifierId id, const IItemModifierRegistry& kind,
                     float normalizedValue) {
    // The slot is chosen before anything is emptied, so a full item without this kind throws
    // unchanged. A full item that has the kind still works, because its slot can be reused. With
    // X, K1, Y, K2, where K1 and K2 are of the kind, slot 1 is chosen, both are emptied, and the
    // result is X, new, Y.
    const int index =
        RequireSlotFor(id, item, [&](const Modifier& slot) { return !IsFilled(slot) || kind.ContainsKey(slot.Id); });
    EmptySlots(item, OfKind(kind));
    OverrideModifierByIndex(item, index, id, normalizedValue);
}

void OverrideModifierByIndex(State::Item& item, int index, Core::ItemModifierId id, float normalizedValue) {
    if (index < MaxModifiers) {
        item.Modifiers[index] = {id, normalizedValue};
        // The new modifier may not stay at the given index: written to slot 2 while slot 1 is
        // empty, it moves down.
        CompressModifiers(item.Modifiers);
    }
}

void RemoveModifiers(State::Item& item, const IItemModifierRegistry& kind) {
    EmptySlots(item, OfKind(kind));
    CompressModifiers(item.Modifiers);
}

void RemoveModifierById(State::Item& item, Core::ItemModifierId id) {
    // The first match is the one in the lowest slot, and later ones with the same id stay.
    const int index = FindSlot(item.Modifiers, [&](const Modifier& slot) { return slot.Id == id; });
    if (index >= 0) {
        item.Modifiers[index] = {};
    }
    CompressModifiers(item.Modifiers);
}

void RemoveModifiersById(State::Item& item, Core::ItemModifierId id) {
    EmptySlots(item, [&](const Modifier& slot) { return slot.Id == id; });
    CompressModifiers(item.Modifiers);
}

void CompressModifiers(State::Modifiers& modifiers) {
    int next = 0;
    for (int index = 0; index < MaxModifiers; ++index) {
        if (IsFilled(modifiers[index])) {
            // The slot is emptied before the modifier is written back. When nothing precedes it to
            // close up, next equals index, and the other order would erase it. Since next never
            // passes index, no unread slot is overwritten: A, empty, B becomes A, B, empty.
            const Modifier moved = std::exchange(modifiers[index], {});
            modifiers[next++] = moved;
        }
    }
}

int CountModifiers(const State::Item& item) {
    return CountOf(GetModifiersList(item));
}

int CountModifiers(const State::Item& item, const IItemModifierRegistry& kind) {
    return CountOf(GetModifiersList(item, kind));
}

bool HasModifiers(const State::Item& item, const IItemModifierRegistry& kind) {
    return FindSlot(item.Modifiers, OfKind(kind)) >= 0;
}

std::vector<Modifier> GetModifiersList(const State::Item& item) {
    return ListSlots(item, IsFilled);
}

std::vector<Modifier> GetModifiersList(const State::Item& item, const IItemModifierRegistry& kind) {
    return ListSlots(item, OfKind(kind));
}

// Two modifiers of the same stat give two pairs in slot order; nothing is summed here.
std::vector<std::pair<Core::StatId, float>> GetStatModifierList(const State::Item& item,
                                                                const ItemModifierStatRegistry& registry) {
    std::vector<std::pair<Core::StatId, float>> stats;
    for (const Modifier& modifier : GetModifiersList(item, registry)) {
        stats.emplace_back(registry.Get(modifier.Id).StatId, modifier.NormalizedValue);
    }
    return stats;
}

Core::ElementalId GetElementalId(const State::Slot& item, const ItemModifierElementalRegistry& registry) {
    // An empty item slot and an item without an elemental modifier both give null here, and so
    // ElementalIdNone.
    const auto* entry = item ? FindFirstEntry(item->Modifiers, registry) : nullptr;
    return entry ? entry->ElementalId : ElementalIdNone;
}

Core::DamageTypeId GetWeaponDamageTypeOrDefault(const State::Modifiers& modifiers,
                                                const ItemModifierWeaponDamageTypeRegistry& registry,
                                                Core::DamageTypeId fallback) {
    const auto* entry = FindFirstEntry(modifiers, registry);
    return entry ? entry->DamageType : fallback;
}

Core::DamageTypeId GetWeaponDamageTypeOrDefault(const State::Item& item,
                                                const ItemModifierWeaponDamageTypeRegistry& registry,
                                                Core::DamageTypeId fallback) {
    return GetWeaponDamageTypeOrDefault(item.Modifiers, registry, fallback);
}

} // namespace Orvane::Rules::ItemModifierUtils
