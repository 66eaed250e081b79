#pragma once

#include "platform/base/random/random.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/player_items_transfers.h"

// An extraction consumes an item and gives one of two others. The item's level raises the chance and both amounts.
namespace Orvane::Rules {

struct RarityExtractionArguments {
    std::uint16_t Rarity = 0;
    float SuccessChance = 0; // in whole percents, as the screen shows it
    Configuration::CurrencyItem CurrencyItem;
    State::Item SuccessItem;
    State::Item FailItem;

    float FailChance() const { return 1 - SuccessChance; }

    bool operator==(const RarityExtractionArguments&) const = default;
};

class IRarityExtractionService : public virtual Object {
public:
    // All zero for an item that gives nothing.
    virtual RarityExtractionArguments CalculateRarityExtraction(const State::Item& item) const = 0;
};

class RarityExtractionService final : public IRarityExtractionService {
public:
    RarityExtractionService(Ref<Configuration::ItemRegistry> items, Ref<RarityExtractionRegistry> extractions)
        : items(std::move(items)), extractions(std::move(extractions)) {}

    RarityExtractionArguments CalculateRarityExtraction(const State::Item& item) const override;

    static State::Item GetExtractionResultItem(const ExtractionResultConfig& config, const State::Item& target);

private:
    Ref<Configuration::ItemRegistry> items;
    Ref<RarityExtractionRegistry> extractions;
};

namespace RarityExtractionOperations {

RarityExtractionResult ExtractRarityFromItem(const IRarityExtractionService& service, IStore& store,
                                             const Configuration::ItemRegistry& items, State::SlotReference reference,
                                             Random& random, IPlayerContainers& containers, IPlayerItemIndex& index);

// Without checks or payment. A currency drawn goes to the purse, never into a kit.
RarityExtractionResult ReplaceItems(State::SlotReference reference, Random& random, IPlayerContainers& containers,
                                    IStore& store, const Configuration::ItemRegistry& items,
                                    const RarityExtractionArguments& extractConfig);

} // namespace RarityExtractionOperations

} // namespace Orvane::Rules
