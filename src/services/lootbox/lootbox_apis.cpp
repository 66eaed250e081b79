/*
 * Opens loot boxes in one of two ways and picks the way when the services are registered. In local
 * play the activator registers the shared rule and an adapter that hands it the arguments;
 * otherwise it registers an implementation that sends a request through the cluster connector and
 * translates the response. Both give the same result type, so a caller need not know which is in
 * use.
 */
#include "services/lootbox/lootbox_apis.h"

#include "rules/rewards/loot_box_service.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

using Rules::LootBoxOpenResult;

Task<LootBoxOpenResult> LootBoxServiceApiGrpc::OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count,
                                                                int labelId, std::string iconGuid) {
    namespace Wire = meta::lootbox::public_;
    Wire::OpenRequest request;
    request.set_id(lootBoxId.Value);
    request.set_count(count);
    request.set_label(labelId);
    request.set_iconguid(std::move(iconGuid));
    const Wire::OpenResponse response = co_await connector->Call(Wire::LootboxPublicService::OpenLootBox, request);

    // The cast carries the number over unchanged, so the contract and Rules::LootBoxOpenError must
    // number their errors alike.
    LootBoxOpenResult result{.Error = static_cast<Rules::LootBoxOpenError>(response.error()),
                             .HasFitInInventory = response.hasfitininventory()};
    for (const auto& item : response.rewards()) {
        // The rewards keep the order of the response.
        result.Rewards.push_back(Converter::Convert(item));
    }
    for (const std::int32_t altar : response.usedaltars()) {
        result.UsedAltars.push_back(Core::AltarId(altar));
    }
    co_return result;
}

Task<LootBoxOpenResult> EmbeddedLootBoxServiceApi::OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count,
                                                                    int labelId, std::string iconGuid) {
    // Has no co_await, so the rule runs to its end without waiting for anything.
    co_return service->OpenLootBox(lootBoxId, count, labelId, iconGuid);
}

Task<> LootBoxServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        // The embedded service needs an ILootBoxService, so the rule is registered along with it.
        tree.Register<Rules::LootBoxService>();
        tree.Register<EmbeddedLootBoxServiceApi>();
    } else {
        tree.Register<LootBoxServiceApiGrpc>();
    }
    return {};
}

} // namespace Orvane::Services
