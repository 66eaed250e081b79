#pragma once

#include "configuration/values/config_native_list.h"
#include "configuration/values/ranked_value.h"
#include "core/ids/rarity_type.h"

namespace Orvane::Configuration {

template <class T>
struct RarityToValue {
    Core::RarityType Rarity = Core::RarityType::Common;
    T Value{};

    ORVANE_FIELDS(Rarity, Value)
};

// A value for each rarity, and a default for those that have none.
template <class T>
struct RarityValue {
    const T& GetByRarity(Core::RarityType rarity) const {
        const auto* found = FindFirst(Rarities, [&](const RarityToValue<T>& pair) { return pair.Rarity == rarity; });
        return found ? found->Value : DefaultValue;
    }

    // Items hold their rarity as its number.
    const T& GetByRarity(std::uint16_t rarity) const { return GetByRarity(static_cast<Core::RarityType>(rarity)); }

    // The index is the number of the rarity, not its place among the rarities.
    std::vector<T> GetSource(int count) const {
        return Tabulate(count, [this](std::uint16_t rarity) { return GetByRarity(rarity); });
    }

    T DefaultValue{};
    ConfigNativeList<RarityToValue<T>> Rarities;

    ORVANE_FIELDS(DefaultValue, Rarities)
};

} // namespace Orvane::Configuration
