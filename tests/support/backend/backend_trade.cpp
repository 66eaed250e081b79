/*
 * Runs item exchanges, forging and repairs on the caller's states and answers with the rules'
 * status. Each call opens a BackendOperation, runs one rule on it, commits, and on success notes
 * in Exchanges what the player paid and got. Two shared lambdas hold that sequence: one for
 * exchanges, whose result itself lists price and goods, and one for forging and repair, whose
 * rules return a status alone, so that their cost is worked out beforehand. The registries are
 * fetched once, when the object is built, and shared by the handlers.
 */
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

// Cast by number, so both enumerations must keep the same values; a status added to one needs its
// twin in the other.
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

// What was paid is negative and what was received positive, summed by item. Paying 3 ore and 10
// coins for 1 sword gives ore -3, coins -10, sword +1; an item on both sides ends up as the
// difference.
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

// What the forge asks for the item in the slot: the recipe's currency and items.
Holdings ForgingPrice(const State::Slot& item, const NpcShopBlacksmithEntry* shop) {
    // An unknown shop, an empty slot and an item without a recipe all end in a null recipe and so
    // in an empty price. The rule still runs afterwards and decides the status.
    const BlacksmithRecipe* recipe =
        shop && !State::IsEmpty(item) ? BlacksmithServiceOperations::GetRecipe(*shop, item->Id) : nullptr;
    if (!recipe) {
        return {};
    }
    // The price is widened to 64 bits before the minus, so the negation happens in a signed type.
    // The requirements are then subtracted into the same map, so one that is the shop's main
    // currency adds to the price instead of replacing it.
    Holdings price{{shop->MainCurrencyId, -std::int64_t{recipe->Price}}};
    for (const Configuration::ItemPrice& requirement : recipe->RequirementItems) {
        price[requirement.Id] -= requirement.Count;
    }
    return price;
}

// What a repair of the item in the slot costs at the shop.
Holdings RepairPrice(const State::Slot& item, const NpcShopRepairEntry* shop, const ItemsRepairEntry& repairs,
                     const Configuration::ItemRegistry& items) {
    // Checked first because the cost below reads both the shop's currency and the item in the
    // slot.
    if (!shop || State::IsEmpty(item)) {
        return {};
    }
    return {{shop->MainCurrencyId,
             -std::int64_t{ItemRepairOperations::CalculateRepairCost(repairs, items, *item).Currency}}};
}

} // namespace

// A missing registry throws here, while the backend is being set up, and not in the middle of a
// call. The handlers keep this object and the backend by reference, so both must outlive the
// calls.
BackendTrade::BackendTrade(TestBackend& backend) {
    BackendRules& rules = backend.Get<BackendRules>();
    const auto items = rules.Get<Configuration::ItemRegistry>();
    const auto exchangers = rules.Get<NpcShopExchangerRegistry>();
    // Both kinds of exchange are one change of the stored states, or none.
    const auto exchange = [this, &backend](const BackendCall& call, const auto& rule) {
        // The operation is local to the call: if the rule throws, it is destroyed without Commit
        // and the stored states keep their old values.
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        const ExchangeResult result = rule(player);
        // Commit runs whatever the status is and stores what the rule dispatched. The record
        // follows it, so Exchanges never lists an exchange whose commit threw.
        player.Commit();
        if (result.Status == ExchangeStatus::Success) {
            Exchanges.push_back(ChangeOf(result));
        }
        return ResponseOf(result);
    };
    // Copies the registry references and the shared lambda, which are locals of the constructor.
    // The inner lambda may hold the request by reference, as it runs before the handler returns.
    backend.Serve(Wire::ExchangerService::ExchangeItems,
                  [=](const Wire::ExchangeItemsRequest& request, const BackendCall& call) {
                      return exchange(call, [&](BackendOperation& player) {
                          // The player's items are passed twice because the rule takes them in two
                          // roles. Both are the same object of this operation, so what one role
                          // changes the other sees.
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
                          // Takes no exchange index and no count, unlike a single exchange; the
                          // request gives a reputation level instead.
                          return ExchangerOperations::ExchangeAll(player.Items(), player.Items(), player.Store(),
                                                                  Core::NpcShopId(request.npcshopid()),
                                                                  static_cast<std::uint8_t>(request.sectionindex()),
                                                                  request.reputationlevel(), *exchangers, *items);
                      });
                  });

    // A forging and a repair answer with their status alone, and cost what the shop and the item ask.
    const auto priced = [this, &backend](const BackendCall& call, const auto& price, const auto& rule) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        // The cost has to be read before the rule runs: forging and repairing change the very item
        // it depends on, and a repaired item would no longer show what its repair cost.
        const Holdings cost = price(player);
        const ExchangeStatus status = rule(player);
        player.Commit();
        if (status == ExchangeStatus::Success) {
            // Holds costs alone, all of them negative or zero. The forged or repaired item itself
            // is not noted, so a test that compares holdings has to account for a forged item
            // separately.
            Exchanges.push_back(cost);
        }
        return StatusOf(status);
    };

    const auto blacksmiths = rules.Get<NpcShopBlacksmithRegistry>();
    const auto elementals = rules.Get<ItemModifierElementalRegistry>();
    backend.Serve(
        Wire::BlacksmithService::ForgeItem, [=](const Wire::ForgeItemRequest& request, const BackendCall& call) {
            const State::SlotReference slot = Convert(request.slotreference());
            const Core::NpcShopId shopId(request.shopid());
            Wire::ForgeItemResponse response;
            // The price and the rule are two lambdas over the same operation, so both see one
            // slot, one shop and one set of states.
            response.set_status(priced(
                call,
                [&](BackendOperation& player) {
                    return ForgingPrice(TryGetItem(player.Items(), slot), blacksmiths->TryGet(shopId));
                },
                [&](BackendOperation& player) {
                    return BlacksmithServiceOperations::ForgeItem(slot, shopId, player.Items(), player.Items(),
                                                                  player.Store(), *blacksmiths, *elementals);
                }));
            return response;
        });

    const auto prices = rules.Get<ItemsRepairRegistry>();
    const auto repairShops = rules.Get<NpcShopRepairRegistry>();
    backend.Serve(Wire::RepairService::RepairItem,
                  [=](const Wire::RepairItemRequest& request, const BackendCall& call) {
                      const State::SlotReference slot = Convert(request.slotreference());
                      const Core::NpcShopId shopId(request.npcshopid());
                      Wire::RepairItemResponse response;
                      response.set_status(priced(
                          call,
                          [&](BackendOperation& player) {
                              // Looks the item and the shop up again instead of taking them from
                              // the rule, which returns no more than a status. A shop that is not
                              // in the registry comes back as null, and RepairPrice turns that
                              // into an empty cost.
                              return RepairPrice(TryGetItem(player.Items(), slot), repairShops->TryGet(shopId),
                                                 prices->GetSingleton(), *items);
                          },
                          [&](BackendOperation& player) {
                              // The time is the machine's own at the moment of the call, not one
                              // sent by the client. The repair and time states are read from the
                              // open operation, so the rule judges them as the backend holds them.
                              return ItemRepairOperations::RepairItem(
                                  player.Items(), player.Items(), player.Store(), shopId, request.shoptier(), slot,
                                  DateTime::UtcNow(), player.Get<State::NpcRepairsState>(),
                                  player.Get<State::PlayerTimeState>(), *prices, *repairShops, *items);
                          }));
                      return response;
                  });
}

} // namespace Orvane::Testing
