/*
 * Works out what an item yields when its rarity is extracted, then carries the exchange out. The
 * service turns an item and its config row into a chance, a price and two possible results.
 * ExtractRarityFromItem refuses on a missing item, recipe or currency before it changes anything,
 * then pays. ReplaceItems draws the outcome and swaps the item for it.
 */
#include "rules/exchange/rarity_extraction.h"

#include "platform/base/math/scalar.h"
#include "rules/exchange/exchange_steps.h"

namespace Orvane::Rules {

RarityExtractionArguments RarityExtractionService::CalculateRarityExtraction(const State::Item& item) const {
    const RarityExtractionConfig* row =
        ExchangeSteps::FindByTypeRarityAndTier(extractions->GetSingleton().Extractions, item, items->Get(item.Id));
    // A row without a success item counts as no row. ExtractRarityFromItem reads the empty result
    // as a missing recipe.
    if (!row || IsEmpty(row->Success.ResultItem)) {
        return {};
    }
    // A Chance of 0.2 with 0.0125 per level gives 0.3875 at Rank 15, rounded to 0.39. ReplaceItems
    // draws against the rounded value.
    const float chance = row->Chance + row->ChancePerItemLevel * static_cast<float>(item.Rank);
    return {.Rarity = item.Rarity,
            .SuccessChance = Clamp01(static_cast<float>(RoundToDecimals(chance, 2))),
            .CurrencyItem = row->ExtractionCurrency,
            .SuccessItem = GetExtractionResultItem(row->Success, item),
            .FailItem = GetExtractionResultItem(row->Fail, item)};
}

State::Item RarityExtractionService::GetExtractionResultItem(const ExtractionResultConfig& config,
                                                             const State::Item& target) {
    // Levels up to the start earn nothing, and neither does an unfinished interval. Rank 27 with a
    // start of 10, an interval of 5 and 2 per interval gives 17 / 5 = 3 intervals, so 6 extra. An
    // interval of 0 means no bonus and must not reach the division.
    const int levels = std::max(target.Rank - config.StartLevelForBonus, 0);
    const int bonus = config.LevelInterval == 0 ? 0 : config.CountPerLevelInterval * (levels / config.LevelInterval);
    return Copy(config.ResultItem, config.ResultItem.Count + bonus);
}

namespace RarityExtractionOperations {

RarityExtractionResult ExtractRarityFromItem(const IRarityExtractionService& service, IStore& store,
                                             const Configuration::ItemRegistry& items, State::SlotReference reference,
                                             Random& random, IPlayerContainers& containers, IPlayerItemIndex& index) {
    const State::Slot item = TryGetItem(containers, reference);
    if (IsEmpty(item)) {
        return {ExchangeStatus::NoItem};
    }
    const RarityExtractionArguments arguments = service.CalculateRarityExtraction(*item);
    if (IsEmpty(arguments.SuccessItem)) {
        return {ExchangeStatus::NoRecipe};
    }
    if (!IsEnoughCurrency(index, arguments.CurrencyItem)) {
        return {ExchangeStatus::NoCurrency};
    }

    SpendCurrency(store, arguments.CurrencyItem);
    return ReplaceItems(reference, random, containers, store, items, arguments);
}

RarityExtractionResult ReplaceItems(State::SlotReference reference, Random& random, IPlayerContainers& containers,
                                    IStore& store, const Configuration::ItemRegistry& items,
                                    const RarityExtractionArguments& extractConfig) {
    const bool isSuccess = random.NextDouble() <= extractConfig.SuccessChance;
    const State::Item& extracted = isSuccess ? extractConfig.SuccessItem : extractConfig.FailItem;
    // The source goes first, so its slot is already vacated when the result is delivered.
    RemoveByReference(containers, reference);
    ExchangeSteps::Deliver(containers, store, items, {extracted});
    return {.Rarity = extractConfig.Rarity, .IsSuccess = isSuccess, .Item = extracted};
}

} // namespace RarityExtractionOperations

} // namespace Orvane::Rules
