/*
 * Derives equality and hash of an item entry from one shared tuple of fields, so that equal
 * entries have equal hashes.
 */
#include "configuration/core/item_registry.h"

#include "platform/base/collections/hash.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Configuration {
namespace {

// The tuple holds references into the entry and must not outlive it. A field added here counts in
// both operations.
auto ComparedFields(const ItemEntry& entry) {
    return std::tie(entry.Type, entry.Category, entry.Tier, entry.StackSize, entry.EquipmentContainerStackSize,
                    entry.IsDurable, entry.MaxDurability, entry.IsRarity);
}

} // namespace

bool ItemEntry::operator==(const ItemEntry& other) const {
    return ComparedFields(*this) == ComparedFields(other);
}

std::size_t ItemEntry::Hash() const {
    return HashOf(ComparedFields(*this));
}

} // namespace Orvane::Configuration

ORVANE_DESCRIBE_HERE(Orvane::Configuration::ItemEntry)
