#pragma once

#include <string>

#include "core/container/injected.h"
#include "core/declarations.h"
#include "model/rewards/lootbox_api.h"
#include "rules/shop/config/loot_box_registries.h"

namespace Orvane::Rules {
class IPlayerItems;
} // namespace Orvane::Rules

namespace Orvane::Services {
class IMetaStoreTransactionOrchestrator;
} // namespace Orvane::Services

namespace Orvane::Client::Lootboxes {

// Opens lootboxes for the screen, as a transaction of the meta store that brings back the player's currencies,
// inventory, storage, miss counters and altars. While the tutorial makes the screen free, the price is given first, so
// that the backend's own check passes.
class ClientLootBoxService final : public Object {
public:
    Task<Rules::LootBoxOpenResult> OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                                    std::string iconGuid);

private:
    Need<Model::ILootBoxServiceApi> api;
    Need<Services::IMetaStoreTransactionOrchestrator> orchestrator;
    Need<Rules::IPlayerItems> playerItems;
    Need<IStore> store;
    Need<Rules::LootBoxRegistry> lootBoxRegistry;
    Need<Rules::LootBoxGroupRegistry> lootBoxGroupRegistry;

    ORVANE_FIELDS(api, orchestrator, playerItems, store, lootBoxRegistry, lootBoxGroupRegistry)
};

} // namespace Orvane::Client::Lootboxes
