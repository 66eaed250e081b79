/*
 * Carries out premium crafts, craft speed-ups and station upgrades on the caller's stored states
 * and records the holdings that each successful one changed. Each request opens its own operation
 * for the player, runs the shared rule on it and commits it. The recorded changes are computed
 * here from recipes and station configuration, not read back from the states, so a test can
 * compare the two. For stations, the price must be worked out before the rule runs, because the
 * rule alters what the price depends on.
 */
#include "support/backend/backend_crafting.h"

#include "platform/base/time/date_time.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/exchange/craft.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "rules/items/armor_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "state/equipment/equipment_craft.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/time/player_time_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Exchange = meta::exchange::public_;
namespace GoodsPacks = meta::goodspack::public_;
using namespace Rules;
using Services::Converter::Convert;

namespace {

// Null stands for both a missing station and one that the registry does not know, so callers have
// a single case to check.
const EquipmentItemEntry* StationEntry(const State::EquipmentState* station, const EquipmentItemRegistry& stations) {
    return station ? stations.TryGet(EquipmentItemRegistryUtils::GetEquipmentId(*station)) : nullptr;
}

// Each craft of the batch that is not finished yet, at the recipe's price.
Configuration::CurrencyItem SpeedUpPrice(BackendOperation& player, int containerId, Core::RecipeId recipeId,
                                         const DateTime& now, const EquipmentItemRegistry& stations) {
    const State::EquipmentState* station = player.Get<State::EquipmentsState>().Equipments.Find(containerId);
    const EquipmentItemEntry* entry = StationEntry(station, stations);
    // A recipe is looked up only when the entry exists, and an entry exists only for a station
    // that was found. Past the check below, the station pointer is therefore not null.
    const auto recipe = entry ? EquipmentItemRegistryUtils::TryGetRecipeConfig(*entry, recipeId) : std::nullopt;
    if (!recipe) {
        // An empty price is no refusal. The rule still runs and gives the status, and the price is
        // recorded only if that status is success.
        return {};
    }
    // Craft progress is measured on the player's own clock, which is the given time shifted by the
    // stored offset. With an offset of 3600 seconds, a craft that has half an hour left by the
    // given time counts as finished.
    const DateTime playersNow = now.AddSeconds(player.Get<State::PlayerTimeState>().SecondsOffset);
    // Finished crafts cost nothing: if 3 of a batch are still in progress at 10 each, the price is
    // 30, and with none in progress it is 0.
    const int unfinished =
        State::EquipmentCraftUtils::CalculateCraftData(station->EquipmentCraft, playersNow).InProgressCount;
    const Configuration::CurrencyItem& each = recipe->Config.SpeedUpCost;
    return {each.Id, each.Count * static_cast<std::uint32_t>(unfinished)};
}

// The price of the station's next tier.
Configuration::CurrencyItem UpgradePrice(BackendOperation& player, int containerId,
                                         const EquipmentItemRegistry& stations) {
    const State::EquipmentState* station = player.Get<State::EquipmentsState>().Equipments.Find(containerId);
    const EquipmentItemEntry* entry = StationEntry(station, stations);
    // The tier is an index into the configurations, and the next one holds the price of reaching
    // it. With 3 configurations, tier 1 pays the price at index 2, while tier 2 gives 3, which is
    // past the end, and so an empty price.
    const std::size_t next = station ? std::size_t{station->Tier} + 1 : 0;
    return entry && next < entry->TierConfigs.size() ? entry->TierConfigs[next].UpgradeCurrencyPrice
                                                     : Configuration::CurrencyItem{};
}

} // namespace

BackendCrafting::BackendCrafting(TestBackend& backend) {
    BackendRules& rules = backend.Get<BackendRules>();
    // These handles are locals that the handler below copies, which keeps them usable after the
    // constructor has returned.
    const auto items = rules.Get<Configuration::ItemRegistry>();
    const auto recipes = rules.Get<RecipeRegistry>();
    const auto playerRecipes = rules.Get<PlayerCraftRecipeRegistry>();
    const auto armors = rules.Get<ArmorRegistry>();
    backend.Serve(Exchange::CraftService::CraftPremium,
                  [=, this, &backend](const Exchange::CraftPremiumRequest& request, const BackendCall& call) {
                      BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
                      const Core::RecipeId recipe(request.recipeid());
                      const CraftResult result = CraftOperations::CraftPremium(
                          player.Items(), player.Items(), player.Store(), recipe, request.isforceequip(),
                          *player.Group().Cast<IItemCreationService>(), *playerRecipes, *recipes, *items, *armors);
                      // Committed whatever the status, and before the answer is built, so a
                      // request that follows the answer finds the outcome stored.
                      player.Commit();
                      if (result.Status == ExchangeStatus::Success) {
                          Holdings change;
                          // Amounts are summed by item id. An ingredient listed twice is
                          // subtracted twice, and an item that is both used and made shows its net
                          // change: 3 taken and 1 given leave -2.
                          for (const Configuration::ItemPrice& requirement : recipes->Get(recipe).RequirementItems) {
                              change[requirement.Id] -= requirement.Count;
                          }
                          // The currency goes into the same record as the items, under its own id.
                          const Configuration::CurrencyItem price = playerRecipes->Get(recipe).CurrencyPrice;
                          change[price.Id] -= price.Count;
                          for (const State::Item& made : result.ResultItems) {
                              change[made.Id] += made.Count;
                          }
                          Crafts.push_back(std::move(change));
                      }
                      Exchange::CraftPremiumResponse response;
                      // The cast carries the number over unchanged, so the two enums have to agree
                      // value by value.
                      response.set_status(static_cast<Exchange::ExchangeStatusGrpc>(result.Status));
                      *response.mutable_result() = Convert(result.ResultItems);
                      return response;
                  });

    // A station's payments are in currency alone, at the prices that its configuration sets.
    const auto stations = rules.Get<EquipmentItemRegistry>();
    // Shared by both station requests, which supply the price and the rule as functions of the
    // same operation. The price is taken first: after a speed-up no craft may be left to count,
    // and after an upgrade from tier 1 to 2 the next price would be that of tier 3.
    const auto pay = [this, &backend](const BackendCall& call, const auto& price, const auto& rule) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        const Configuration::CurrencyItem cost = price(player);
        const GoodsPackUnpackStatus status = rule(player);
        player.Commit();
        if (status == GoodsPackUnpackStatus::Success) {
            // Widened to a signed 64-bit number before the minus sign, because negating an
            // unsigned 32-bit 5 would give 4294967291 and not -5.
            Crafts.push_back({{cost.Id, -std::int64_t{cost.Count}}});
        }
        return Convert(status);
    };
    backend.Serve(GoodsPacks::GoodsPackEquipmentService::SpeedUpCraft,
                  [=](const GoodsPacks::SpeedUpCraftRequest& request, const BackendCall& call) {
                      const Core::RecipeId recipe(request.recipeid());
                      // Read once and used for both the price and the rule. With two readings, a
                      // craft could finish in between and be charged for in one but not in the
                      // other.
                      const DateTime now = DateTime::UtcNow();
                      GoodsPacks::SpeedUpCraftResponse response;
                      response.set_status(pay(
                          call,
                          [&](BackendOperation& player) {
                              return SpeedUpPrice(player, request.containerid(), recipe, now, *stations);
                          },
                          [&](BackendOperation& player) {
                              return GoodsPackEquipmentOperations::SpeedUpCraft(
                                  player.Get<State::EquipmentsState>(), player.Get<State::CurrencyState>(),
                                  player.Get<State::PlayerTimeState>(), player.Store(), request.containerid(), recipe,
                                  now, *stations);
                          }));
                      return response;
                  });
    backend.Serve(
        GoodsPacks::GoodsPackEquipmentService::UpgradeEquipment,
        [=](const GoodsPacks::UpgradeEquipmentRequest& request, const BackendCall& call) {
            GoodsPacks::UpgradeEquipmentResponse response;
            // No clock is needed here, as the price depends only on the station's current tier.
            response.set_status(pay(
                call, [&](BackendOperation& player) { return UpgradePrice(player, request.containerid(), *stations); },
                [&](BackendOperation& player) {
                    return GoodsPackEquipmentOperations::UpgradeEquipment(
                        player.Get<State::EquipmentsState>(), player.Get<State::CurrencyState>(), player.Store(),
                        request.containerid(), *stations);
                }));
            return response;
        });
}

} // namespace Orvane::Testing
