/*
 * Answers the shop's calls by running the game's rules on the caller's states and turning the
 * results into wire messages. Purchases, lootbox openings, wheel turns and enter rewards go
 * through BackendRules::Call, which builds the API for that one operation; the altar step works on
 * an open BackendOperation and commits it itself. After a success the handler raises its counter
 * and, except for the altar, reports the gain to BackendRules::Grant. A refusal by the rules is an
 * ordinary response with its status, and leaves counters and grants alone.
 */
#include "support/backend/backend_shop.h"

#include "model/rewards/lootbox_api.h"
#include "rules/exchange/altar_desires.h"
#include "rules/rewards/loot_box_service.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/contracts/meta.shop.pb.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/goods_packs/wire/converter.h"
#include "services/lootbox/lootbox_apis.h"
#include "services/shop/purchase_services.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "state/inventory/currency_state.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {
namespace {

namespace Lootboxes = meta::lootbox::public_;
using Installer = BackendRules::Installer;

// The error travels as its number, so the client must read it with the same enumeration. A refused
// opening is converted the same way, with whatever rewards and altars its result holds.
Lootboxes::OpenResponse ToMessage(const Rules::LootBoxOpenResult& result) {
    Lootboxes::OpenResponse response;
    response.set_error(static_cast<std::int32_t>(result.Error));
    for (const State::Item& item : result.Rewards) {
        *response.add_rewards() = Services::Converter::Convert(item);
    }
    for (const Core::AltarId altar : result.UsedAltars) {
        response.add_usedaltars(altar.Value);
    }
    response.set_hasfitininventory(result.HasFitInInventory);
    return response;
}

} // namespace

// The handlers capture this object and outlive the constructor, so the shop must stay in place for
// as long as the backend takes calls.
BackendShop::BackendShop(TestBackend& backend) : backend(backend) {
    ServePurchases();
    ServeLootBoxes();
    ServeEnterRewards();
    ServeAltars();
}

// The altar's gem step: the token steps and the drop that uses the chance up are the client's own and the lootbox's.
void BackendShop::ServeAltars() {
    namespace Exchange = meta::exchange::public_;
    backend.Serve(Exchange::AltarDesiresService::IncreaseChancePremium,
                  [this](const Exchange::IncreaseAltarChancePremiumRequest& request, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      // The rule is a plain function over a state and a store, not an API with
                      // tasks, so it runs on an operation held open here instead of through Call.
                      // If it throws, the operation is dropped uncommitted and the player's states
                      // stay as they were.
                      BackendOperation player(backend.Get<BackendRules>(), user);
                      const Rules::ExchangeStatus status = Rules::AltarDesiresOperations::IncreaseChancePremium(
                          player.Get<State::CurrencyState>(), player.Store(), Core::AltarId(request.altarid()),
                          *backend.Get<BackendRules>().Get<Rules::AltarDesiresRegistry>());
                      // Without this the step would be answered as done while the backend still
                      // held the old currency and chance. It comes before the counter, so a commit
                      // that throws counts no step.
                      player.Commit();
                      if (status == Rules::ExchangeStatus::Success) {
                          ++AltarSteps;
                      }
                      Exchange::IncreaseAltarChancePremiumResponse response;
                      // Cast by number: the values of the rules' status and of the wire's must
                      // match one for one, or the client reads a different outcome.
                      response.set_status(static_cast<Exchange::ExchangeStatusGrpc>(status));
                      return response;
                  });
}

void BackendShop::ServePurchases() {
    backend.Serve(meta::shop::PurchaseService::PurchaseForCurrency,
                  [this](const meta::shop::PurchaseForCurrencyRequest& request, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      const Core::ShopOfferConfigId offer(request.offerid());
                      // Call builds a container group with the purchase API in it, runs the
                      // purchase there and stores what it dispatched as one change. The lambda may
                      // hold the offer by reference because Call finishes the task before it
                      // returns, and throws if the task would have to wait.
                      const Services::PurchaseResult result =
                          backend.Get<BackendRules>().Call<Services::IPurchaseServiceApi, Services::PurchaseResult>(
                              user, [](DependencyTree& tree) { tree.Register<Services::EmbeddedPurchaseServiceApi>(); },
                              [&](Services::IPurchaseServiceApi& api) { return api.PurchaseForCurrencyAsync(offer); });
                      meta::shop::PurchaseResponse response;
                      response.set_offerid(result.OfferId.Value);
                      // The order id and the error message are optional in the result but plain
                      // strings on the wire, so a missing one is sent as an empty string. The
                      // status is what tells success from failure.
                      response.set_orderid(result.OrderId.value_or(""));
                      response.set_status(static_cast<meta::shop::PurchaseStatus>(result.Status));
                      response.set_errormessage(result.ErrorMessage.value_or(""));
                      *response.mutable_goodspackunpackresult() =
                          Services::Converter::Convert(result.GoodsPackUnpackingResult);
                      // A refused purchase still sends its unpacking result, but is neither
                      // counted nor granted. Granted must hold what players really received, since
                      // tests compare the states with it.
                      if (result.Status == Services::PurchaseStatus::Success) {
                          ++Purchases;
                          backend.Get<BackendRules>().Grant(result.GoodsPackUnpackingResult);
                      }
                      return response;
                  });
}

void BackendShop::ServeLootBoxes() {
    // An opening and a turn of the wheel speak the same messages, and differ only by the API that rolls.
    const auto serve = [this]<class Api>(const BackendCall& call, int& count, const Installer& install,
                                         const std::function<Task<Rules::LootBoxOpenResult>(Api&)>& roll) {
        // Api is named by each handler, because a lambda passed as a std::function gives the
        // compiler nothing to deduce it from. The user is resolved before the call starts, so an
        // unknown caller never reaches the rules.
        const Rules::LootBoxOpenResult result = backend.Get<BackendRules>().Call<Api, Rules::LootBoxOpenResult>(
            backend.Get<BackendUsers>().UserOf(call), install, roll);
        // The count is a reference to Openings or Spins, chosen by the handler. It grows by one
        // per successful call, however many boxes were opened: a request for 10 boxes adds 1 to
        // Openings.
        if (result.Error == Rules::LootBoxOpenError::None) {
            ++count;
            backend.Get<BackendRules>().Grant(result.Rewards);
        }
        return ToMessage(result);
    };
    // The handler takes its own copy of the serve lambda, which is a local and gone once this
    // method returns. The copy still reaches the shop's counters through the captured object.
    backend.Serve(Lootboxes::LootboxPublicService::OpenLootBox,
                  [this, serve](const Lootboxes::OpenRequest& request, const BackendCall& call) {
                      return serve.template operator()<Model::ILootBoxServiceApi>(
                          call, Openings,
                          [](DependencyTree& tree) {
                              // The rules' service is registered beside the API that the handler
                              // asks for. Purchases and enter rewards add just their API.
                              tree.Register<Rules::LootBoxService>();
                              tree.Register<Services::EmbeddedLootBoxServiceApi>();
                          },
                          [&](Model::ILootBoxServiceApi& api) {
                              return api.OpenLootBoxAsync(Core::LootBoxId(request.id()), request.count(),
                                                          request.label(), request.iconguid());
                          });
                  });
    backend.Serve(Lootboxes::WheelOfFortunePublicService::GetRewards,
                  [this, serve](const Lootboxes::OpenRequest& request, const BackendCall& call) {
                      return serve.template operator()<Services::IWheelOfFortuneServiceApi>(
                          call, Spins,
                          [](DependencyTree& tree) {
                              tree.Register<Rules::WheelOfFortuneService>();
                              tree.Register<Services::EmbeddedWheelOfFortuneServiceApi>();
                          },
                          [&](Services::IWheelOfFortuneServiceApi& api) {
                              // A turn has no number of boxes: the count field of the shared
                              // request message is not read here.
                              return api.GetRewardsAsync(Core::LootBoxId(request.id()), request.label(),
                                                         request.iconguid());
                          });
                  });
}

void BackendShop::ServeEnterRewards() {
    namespace Wire = meta::goodspack::public_;
    backend.Serve(
        Wire::GoodsPackEnterRewardsService::CollectEnterRewards,
        [this](const Wire::CollectEnterRewardsRequest& request, const BackendCall& call) {
            const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
            // The reward index goes to the rule as the client sent it, and it is the rule's result
            // that decides whether the reward is collected.
            const Rules::GoodsPackUnpackingResult result =
                backend.Get<BackendRules>()
                    .Call<Services::IGoodsPackEnterRewardsServiceApi, Rules::GoodsPackUnpackingResult>(
                        user, [](DependencyTree& tree) { tree.Register<Services::EmbeddedEnterRewardsServiceApi>(); },
                        [&](Services::IGoodsPackEnterRewardsServiceApi& api) {
                            return api.CollectRewardsAsync(request.rewardindex());
                        });
            // The whole unpacking result is granted, as with a purchase, and the client gets the
            // same result converted, whether it succeeded or not.
            if (result.IsSuccess()) {
                ++EnterRewards;
                backend.Get<BackendRules>().Grant(result);
            }
            return Services::Converter::Convert(result);
        });
}

} // namespace Orvane::Testing
