#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

// What code that reads any table by rank, rarity or tier asks of it. Being concepts, they leave records plain.
namespace Orvane::Configuration {

template <class Table, class T>
concept IRankedValue = requires(const Table& table, std::uint16_t rank) {
    { table.GetByRank(rank) } -> std::convertible_to<T>;
};

template <class Table, class T>
concept IRarityValue = requires(const Table& table, std::uint16_t rarity) {
    { table.GetByRarity(rarity) } -> std::convertible_to<T>;
};

template <class Table, class T>
concept IRankedRarityValue = requires(const Table& table, std::uint16_t rank, std::uint16_t rarity) {
    { table.GetByRankAndRarity(rank, rarity) } -> std::convertible_to<T>;
};

template <class Table, class T>
concept ITierRankedValue = requires(const Table& table, std::uint8_t tier, std::uint16_t rank) {
    { table.GetByTierAndRank(tier, rank) } -> std::convertible_to<T>;
};

// The usual body of a GetSource: what `valueAt` gives for 0, 1 ... count - 1, asked in that order.
template <class ValueAt>
auto Tabulate(int count, ValueAt valueAt) {
    std::vector<std::decay_t<decltype(valueAt(std::uint16_t{}))>> values;
    for (int index = 0; index < count; ++index) {
        values.push_back(valueAt(static_cast<std::uint16_t>(index)));
    }
    return values;
}

} // namespace Orvane::Configuration
