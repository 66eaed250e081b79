/*
 * Trades items at a shop's configured rates, either one row for a wanted count or a whole section
 * for as much as the player can pay. Both paths first work out counts and price, then collect the
 * yield in Proceeds, then spend, and hand over last. The index is not written to before the
 * spending, so ExchangeAll keeps its own tally of what earlier rows have used. The Calculate
 * functions are pure arithmetic and share one rounding.
 */
#include "rules/exchange/exchanger.h"

#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "rules/exchange/exchange_steps.h"
#include "state/containers/container_extensions.h"

namespace Orvane::Rules::ExchangerOperations {

using Configuration::ItemRegistry;

namespace {

// Rounding first absorbs float noise: 2.9999998 becomes 3.0 and counts as 3, where plain
// truncation would give 2. The price is that 2.96 also counts as 3, while 2.94 becomes 2.9 and
// counts as 2.
std::uint32_t ToCount(float amount) {
    return TruncateToInt<std::uint32_t>(RoundToDecimals(amount, 1));
}

// An unknown shop and an index without a section both end as null, which the callers answer with
// NoRecipe.
const NpcShopExchangerEntry::Section* FindSection(const NpcShopExchangerEntry* shop, std::uint8_t sectionIndex) {
    return shop ? TryGetAtIndex(shop->Sections, sectionIndex) : nullptr;
}

// What an exchange gives, sorted before anything is spent: an item without a definition throws.
class Proceeds {
public:
    void Add(Core::ItemId id, std::uint32_t count, const ItemRegistry& registry) {
        const bool isCurrency = registry.Get(id).Type == Configuration::ItemType::Currency;
        (isCurrency ? currencies : items).push_back({.Id = id, .Count = count});
    }

    void HandOver(IPlayerContainers& containers, IStore& store, ExchangeResult& result) const {
        result.ResultItems = State::MergeItems(items);
        // Currencies join the result after this call, so they are reported to the caller but never
        // routed into a container, and the fit flag concerns the items alone.
        result.HasFitInInventory = ExchangeSteps::Deliver(containers, result.ResultItems);
        for (const State::Item& currency : State::MergeItems(currencies)) {
            AddCurrency(store, currency.Id, currency.Count);
            result.ResultItems.push_back(currency);
        }
    }

private:
    State::ItemList items;
    State::ItemList currencies;
};

} // namespace

ExchangeResult ExchangeItems(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
                             Core::NpcShopId shopId, std::uint8_t sectionIndex, std::uint16_t exchangeIndex,
                             std::uint32_t count, const NpcShopExchangerRegistry& shops, const ItemRegistry& items) {
    const NpcShopExchangerEntry* shop = shops.TryGet(shopId);
    const auto* section = FindSection(shop, sectionIndex);
    const SectionItem* row = section ? TryGetAtIndex(section->Items, exchangeIndex) : nullptr;
    if (!row) {
        return {ExchangeStatus::NoRecipe};
    }
    const Configuration::ItemPrice required{row->From, CalculateConsumingCount(*row, count)};
    // At a rate of 100, a single wanted unit needs 0.01, which rounds to 0.
    if (required.Count == 0 && count > 0) {
        return {ExchangeStatus::InvalidArguments};
    }
    if (!IsEnoughItems(index, required)) {
        return {ExchangeStatus::NoResources};
    }
    // The fee follows the units handed in, not those received: 10 wanted at a rate of 0.5 take 20,
    // and a row price of 3 makes that 60.
    ExchangeResult result{.ItemPrice = {required},
                          .Price = {shop->MainCurrencyId, CalculatePrice(*row, required.Count)}};
    if (!IsEnoughCurrency(index, result.Price)) {
        return {ExchangeStatus::NoCurrency};
    }
    Proceeds proceeds;
    proceeds.Add(row->To, count, items);

    // The last refusal and the registry lookup that can throw lie above this line; from here on
    // the player's things change.
    Spend(containers, index, store, result.Price, required);
    proceeds.HandOver(containers, store, result);
    return result;
}

ExchangeResult ExchangeAll(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
                           Core::NpcShopId shopId, std::uint8_t sectionIndex, int reputationLevel,
                           const NpcShopExchangerRegistry& shops, const ItemRegistry& items) {
    const NpcShopExchangerEntry* shop = shops.TryGet(shopId);
    const auto* section = FindSection(shop, sectionIndex);
    if (!section) {
        return {ExchangeStatus::NoRecipe};
    }

    ExchangeResult result{.Price = {.Id = shop->MainCurrencyId}};
    Proceeds proceeds;
    OrderedMap<Core::ItemId, std::uint32_t> consumed;
    for (const SectionItem& row : section->Items) {
        // Two rows may take the same item. With 70,000 held, a free first row at rate 1 takes
        // 50,000, and the next row for that item sees 20,000. Both subtractions are unsigned and
        // rely on CalculateMaxCounts staying within the limits it was given. What a row yields
        // cannot feed a later one, since it is handed over after the loop.
        const std::uint32_t held = GetItemCount(index, row.From) - consumed[row.From];
        const std::uint32_t budget = index.GetCurrencyCount(shop->MainCurrencyId) - result.Price.Count;
        const MaxCounts counts = CalculateMaxCounts(row, held, MaxExchangeCount, MaxExchangeCount, budget);
        // A row that does not qualify is passed over, not refused; if none does, the call still
        // ends as Success with a zero price.
        if (reputationLevel < row.RequiredReputation || !counts.IsExchangeable()) {
            continue;
        }
        consumed[row.From] += counts.Consuming;
        result.ItemPrice.push_back({row.From, counts.Consuming});
        result.Price.Count += counts.Price;
        proceeds.Add(row.To, counts.Getting, items);
    }

    // No price check is needed here, because the rows were cut to the held items and the remaining
    // currency as they were added up.
    SpendItems(containers, index, result.ItemPrice, 1);
    if (result.Price.Count != 0) {
        SpendCurrency(store, result.Price);
    }
    proceeds.HandOver(containers, store, result);
    return result;
}

std::uint32_t CalculateGettingCount(const SectionItem& row, std::uint32_t consumingCount) {
    return ToCount(row.ExchangeRate * static_cast<float>(consumingCount));
}

std::uint32_t CalculateConsumingCount(const SectionItem& row, std::uint32_t gettingCount) {
    return ToCount(static_cast<float>(gettingCount) / row.ExchangeRate);
}

std::uint32_t CalculatePrice(const SectionItem& row, std::uint32_t consumingCount) {
    // Wrapping around would make a huge order cheap.
    const std::int64_t price = std::int64_t{row.Price} * consumingCount;
    // A product of 6,000,000,000 becomes 4,294,967,295 instead of wrapping to 1,705,032,704, and a
    // negative one becomes 0.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::uint32_t>::max()));
}

MaxCounts CalculateMaxCounts(const SectionItem& row, std::uint32_t consumingCount, std::uint32_t consumingLimit,
                             std::uint32_t gettingLimit, std::uint32_t priceLimit) {
    std::uint32_t available = std::min(consumingCount, consumingLimit);
    if (std::int64_t{row.Price} * available > priceLimit) {
        // The division cannot meet a zero price, since the product above would then be 0 and never
        // exceed the limit. A limit of 100 at a price of 7 leaves 14 units.
        available = priceLimit / row.Price;
    }
    std::uint32_t getting = std::min(CalculateGettingCount(row, available), gettingLimit);
    // At a low rate, a unit that was rounded up takes more than there is.
    if (getting > 0 && CalculateConsumingCount(row, getting) > available) {
        --getting;
    }
    // Worked back from the yield, so that a remainder stays with the player: 11 units at a rate of
    // 0.3 give 3, and those take only 10.
    const std::uint32_t consuming = CalculateConsumingCount(row, getting);
    return {.Consuming = consuming, .Getting = getting, .Price = CalculatePrice(row, consuming)};
}

} // namespace Orvane::Rules::ExchangerOperations
