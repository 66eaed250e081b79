/*
 * Answers a request to open a storage mine with the price to pay and the rewards rolled by the
 * game's rule. The request's tier and rank are checked against the types that the rule takes, then
 * the rule runs through BackendRules::Call. A granted opening is written out three ways: into the
 * response for the client, into BackendRules::Granted for the rewards, and into Opens as the net
 * change of holdings. A refused one carries its error alone and leaves no record.
 */
#include "support/backend/backend_storage_mine.h"

#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "core/time/time_provider_interface.h"
#include "rules/battle/mine_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"
#include "services/contracts/meta.mine.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/storage_mine/storage_mine_apis.h"
#include "support/backend/backend_astral_tide.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Wire = meta::goodspack::public_;
using Rules::StorageMineOpenError;
using Rules::StorageMineOpenResult;

BackendStorageMine::BackendStorageMine(TestBackend& backend) {
    backend.Serve(Wire::StorageMinePublicService::OpenMine, [this, &backend](const Wire::MineOpenRequest& request,
                                                                             const BackendCall& call) {
        const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
        Wire::MineOpenResponse response;
        // Out of the range of the location's tier and rank, no location has such a mine.
        if (request.tier() < 0 || request.tier() > 0xff || request.rank() < 0 || request.rank() > 0xffff) {
            // The check must come before the casts below, which would wrap: tier 256 would become
            // 0 and open a different mine. The answer is an ordinary response with an error, and
            // the rule does not run.
            response.set_error(static_cast<std::int32_t>(StorageMineOpenError::UnknownMine));
            return response;
        }
        BackendRules& rules = backend.Get<BackendRules>();
        const StorageMineOpenResult result = rules.Call<Model::IStorageMineApi, StorageMineOpenResult>(
            user,
            [&](DependencyTree& tree) {
                // The location modifiers come from the BackendAstralTide of this backend, so the
                // opening is rolled with the modifiers it installs.
                backend.Get<BackendAstralTide>().InstallLocationModifiers(tree);
                tree.Register<Services::EmbeddedStorageMineApi>();
            },
            [&](Model::IStorageMineApi& api) {
                return api.OpenAsync(Core::MineId(request.id()), static_cast<std::uint8_t>(request.tier()),
                                     static_cast<std::uint16_t>(request.rank()));
            });
        response.set_error(static_cast<std::int32_t>(result.Error));
        if (result.Error != StorageMineOpenError::None) {
            return response;
        }
        Holdings change;
        for (const Configuration::ItemPrice& price : result.OpenCost) {
            State::Item paid{.Id = price.Id, .Count = price.Count};
            *response.add_cost() = Services::Converter::Convert(paid);
            // Costs are negative and rewards positive, summed by item. A mine that takes 5 of an
            // item and gives back 2 of it is noted as -3.
            change[price.Id] -= price.Count;
        }
        for (const State::Item& item : result.Rewards) {
            *response.add_rewards() = Services::Converter::Convert(item);
            change[item.Id] += item.Count;
        }
        for (const Core::AltarId altar : result.UsedAltars) {
            response.add_usedaltars(altar.Value);
        }
        // Grant gets the rewards in full, without the price taken off, unlike the net change kept
        // in Opens.
        rules.Grant(result.Rewards);
        Opens.push_back(std::move(change));
        return response;
    });
}

} // namespace Orvane::Testing
