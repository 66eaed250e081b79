#include "support/backend/backend_trade.h"

#include "platform/base/time/date_time.h"
#include "rules/exchange/blacksmith.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/exchanger.h"
#include "rules/exchange/item_repair.h"
#include "rules/items/item_modifier_registries.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/time/player_time_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Wire = meta::exchange::public_;
using namespace Rules;
using Services::Converter::Convert;
using Services::Converter::ConvertToItemPrice;

namespace {

Wire::ExchangeStatusGrpc StatusOf(ExchangeStatus status) {
    return static_cast<Wire::ExchangeStatusGrpc>(status);
}

Wire::ExchangeItemsResponse ResponseOf(const ExchangeResult& result) {
    Wire::ExchangeItemsResponse response;
    response.set_status(StatusOf(result.Status));
    *response.mutable_result() = Convert(result.ResultItems);
    *response.mutable_source() = ConvertToItemPrice(result.ItemPrice);
    *response.mutable_price() = Convert(result.Price);
    response.set_hasfitininventory(result.HasFitInInventory);
    return response;
}

Holdings ChangeOf(const ExchangeResult& result) {
    Holdings change;
    for (const Configuration::ItemPrice& price : result.ItemPrice) {
        change[price.Id] -= price.Count;
    }
    change[result.Price.Id] -= result.Price.Count;
    for (const State::Item& item : result.ResultItems) {
        change[item.Id] += item.Count;
    }
    return change;
}

} // namespace

BackendTrade::BackendTrade(TestBackend& backend) {
    BackendRules& rules = backend.Get<BackendRules>();
    const auto items = rules.Get<Configuration::ItemRegistry>();
    const auto exchangers = rules.Get<NpcShopExchangerRegistry>();
    // Both kinds of exchange are one change of the stored states, or none.
    const auto exchange = [this, &backend](const BackendCall& call, const auto& rule) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        const ExchangeResult result = rule(player);
        player.Commit();
        if (result.Status == ExchangeStatus::Success) {
            Exchanges.push_back(ChangeOf(result));
        }
        return ResponseOf(result);
    };
    backend.Serve(Wire::ExchangerService::ExchangeItems,
                  [=](const Wire::ExchangeItemsRequest& request, const BackendCall& call) {
                      return exchange(call, [&](BackendOperation& player) {
                          return ExchangerOperations::ExchangeItems(player.Items(), player.Items(), player.Store(),
                                                                    Core::NpcShopId(request.npcshopid()),
                                                                    static_cast<std::uint8_t>(request.sectionindex()),
                                                                    static_cast<std::uint16_t>(request.exchangeindex()),
                                                                    request.count(), *exchangers, *items);
                      });
                  });
    backend.Serve(Wire::ExchangerService::ExchangeAll,
                  [=](const Wire::ExchangeAllRequest& request, const BackendCall& call) {
                      return exchange(call, [&](BackendOperation& player) {
                          return ExchangerOperations::ExchangeAll(player.Items(), player.Items(), player.Store(),
                                                                  Core::NpcShopId(request.npcshopid()),
                                                                  static_cast<std::uint8_t>(request.sectionindex()),
                                                                  request.reputationlevel(), *exchangers, *items);
                      });
                  });

    const auto blacksmiths = rules.Get<NpcShopBlacksmithRegistry>();
    const auto elementals = rules.Get<ItemModifierElementalRegistry>();
    backend.Serve(Wire::BlacksmithService::ForgeItem,
                  [&backend, blacksmiths, elementals](const Wire::ForgeItemRequest& request, const BackendCall& call) {
                      BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
                      const ExchangeStatus status = BlacksmithServiceOperations::ForgeItem(
                          Convert(request.slotreference()), Core::NpcShopId(request.shopid()), player.Items(),
                          player.Items(), player.Store(), *blacksmiths, *elementals);
                      player.Commit();
                      Wire::ForgeItemResponse response;
                      response.set_status(StatusOf(status));
                      return response;
                  });

    const auto prices = rules.Get<ItemsRepairRegistry>();
    const auto repairShops = rules.Get<NpcShopRepairRegistry>();
    backend.Serve(Wire::RepairService::RepairItem, [&backend, prices, repairShops,
                                                    items](const Wire::RepairItemRequest& request,
                                                           const BackendCall& call) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        const ExchangeStatus status = ItemRepairOperations::RepairItem(
            player.Items(), player.Items(), player.Store(), Core::NpcShopId(request.npcshopid()), request.shoptier(),
            Convert(request.slotreference()), DateTime::UtcNow(), player.Get<State::NpcRepairsState>(),
            player.Get<State::PlayerTimeState>(), *prices, *repairShops, *items);
        player.Commit();
        Wire::RepairItemResponse response;
        response.set_status(StatusOf(status));
        return response;
    });
}

} // namespace Orvane::Testing
