#pragma once

#include "client/item_rarity_extraction/rarity_extraction_messages.h"
#include "configuration/declarations.h"
#include "core/container/injected.h"
#include "platform/base/random/random.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/rarity_extraction.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Model {
struct RarityExtractionState;
}

namespace Orvane::Client::RarityExtraction {

// Chooses the item of the extraction screen, keeps what its extraction would give for the screen, and extracts it:
// locally while the tutorial makes the screen free, otherwise in a transaction. A done extraction opens its result
// window and is told to quests and analytics.
class ClientRarityExtractionService final : public virtual Object {
public:
    using Messages = RarityExtractionMessages;

    explicit ClientRarityExtractionService(Messages messages);

    // Refuses locked, worn and stacked items; the chosen one again clears the choice.
    void SelectRarityExtractionTarget(const Rules::TargetItem& selectedTargetItem);
    void ResetState();
    Rules::RarityExtractionArguments GetRarityExtractionInfo() const { return lastRarityExtractionConfig; }

    Task<> ExtractFromItemAsync();
    Task<Rules::RarityExtractionResult> ExtractRarityAsync(State::SlotReference reference);

    void ShowNotEnoughCurrency(Configuration::CurrencyItem item);
    void ShowMessage(Core::UILocalizationId messageId);

private:
    Model::RarityExtractionState& State() const;

    Need<IStore> store;
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::IRarityExtractionServiceApi> serviceApi;
    Need<Rules::IRarityExtractionService> service;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    Messages messages;
    Rules::RarityExtractionArguments lastRarityExtractionConfig;
    Rules::RarityExtractionResult lastRarityExtractionResult;
    Random random;

    ORVANE_FIELDS(store, playerItems, itemRegistry, localizationProvider, serviceApi, service, transactionOrchestrator)
};

} // namespace Orvane::Client::RarityExtraction
