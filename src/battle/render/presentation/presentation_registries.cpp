/*
 * Works out two values from the visual configuration without changing it: the number format of a
 * modifier's value and the display order of altars.
 */
#include "battle/render/presentation/presentation_registries.h"

#include "platform/base/collections/sort.h"

namespace Orvane::Battle {

// An index missing from the overrides falls back to ValueFormat: with an override for 1 only,
// index 0 gets ValueFormat.
Core::NumberFormatType ItemModifierVisualEntry::GetValueFormatType(int valueIndex) const {
    if (!ValueIndexToOverrideFormats) {
        return ValueFormat;
    }
    const Core::NumberFormatType* format = ValueIndexToOverrideFormats->Find(valueIndex);
    return format ? *format : ValueFormat;
}

std::vector<Core::AltarId>
AltarDesiresVisualRegistryExtensions::GetSortedAltarIds(const AltarDesiresVisualRegistry& registry) {
    std::vector<std::pair<Core::AltarId, int>> altars;
    for (const auto& [id, entry] : registry) {
        altars.emplace_back(id, entry.SortingOrder);
    }
    // Orders 2, 1, 1 for altars A, B, C give B, C, A.
    StableSortBy(altars, [](const auto& altar) { return altar.second; });
    std::vector<Core::AltarId> ids;
    for (const auto& [id, order] : altars) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace Orvane::Battle
