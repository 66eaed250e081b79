#pragma once

#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/player_items_transfers.h"

// An exchanger trades items for others at a fixed rate, and charges a fee for each unit handed in. The consuming count
// is what the player hands in, the getting count what they receive.
namespace Orvane::Rules::ExchangerOperations {

// The most that one row of ExchangeAll takes or gives.
inline constexpr std::uint32_t MaxExchangeCount = 50'000;

struct MaxCounts {
    std::uint32_t Consuming = 0;
    std::uint32_t Getting = 0;
    std::uint32_t Price = 0;

    // False also for the few units that rounding would hand out for nothing.
    bool IsExchangeable() const { return Consuming > 0 && Getting > 0; }

    bool operator==(const MaxCounts&) const = default;
};

// `count` is the getting count; InvalidArguments when it is too small to cost anything. A lack of the items comes
// before NoCurrency, and reputation is for the screen to check.
ExchangeResult ExchangeItems(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
                             Core::NpcShopId shopId, std::uint8_t sectionIndex, std::uint16_t exchangeIndex,
                             std::uint32_t count, const NpcShopExchangerRegistry& shops,
                             const Configuration::ItemRegistry& items);

// Each row of the tab in turn, from the items and the currency that the earlier rows have left.
ExchangeResult ExchangeAll(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
                           Core::NpcShopId shopId, std::uint8_t sectionIndex, int reputationLevel,
                           const NpcShopExchangerRegistry& shops, const Configuration::ItemRegistry& items);

// Both round to one decimal and then drop the fraction.
std::uint32_t CalculateGettingCount(const SectionItem& row, std::uint32_t consumingCount);
std::uint32_t CalculateConsumingCount(const SectionItem& row, std::uint32_t gettingCount);
std::uint32_t CalculatePrice(const SectionItem& row, std::uint32_t consumingCount);

// The largest exchange out of `consumingCount` units that keeps within the three limits.
MaxCounts CalculateMaxCounts(const SectionItem& row, std::uint32_t consumingCount, std::uint32_t consumingLimit,
                             std::uint32_t gettingLimit, std::uint32_t priceLimit);

} // namespace Orvane::Rules::ExchangerOperations
