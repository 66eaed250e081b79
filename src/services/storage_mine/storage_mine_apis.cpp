/*
 * Opens a storage mine and reports the rewards, the cost and the altars used. The gRPC version
 * asks the backend and converts the answer. The embedded one finds the mine and its generator,
 * checks the price, rolls and stacks the loot and lets altars replace items. It only describes the
 * outcome: the price is not taken and the rewards are not handed out here. The activator registers
 * one of the two, depending on local play.
 */
#include "services/storage_mine/storage_mine_apis.h"

#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/player_location_state_utils.h"
#include "platform/base/closing_scope.h"
#include "rules/battle/mine_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/items_utils.h"
#include "rules/items/loot_generation.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"
#include "rules/rewards/altar_desires_utils.h"
#include "services/contracts/meta.mine.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"
#include "state/player/player_location_state.h"
#include "state/rewards/altars_state.h"

namespace Orvane::Services {

using Rules::StorageMineOpenError;
using Rules::StorageMineOpenResult;

Task<StorageMineOpenResult> StorageMineApiGrpc::OpenAsync(Core::MineId mineId, std::uint8_t tier, std::uint16_t rank) {
    // Tested before the flag is set and the guard is made, so a refused call cannot clear the flag
    // of the one still running.
    if (isOpening) {
        co_return StorageMineOpenResult{.Error = StorageMineOpenError::TooManyRequests};
    }
    isOpening = true;
    // Clears the flag on every way out, also when the call throws. Without it, one failed request
    // would block all later ones.
    const ClosingScope release([this] { isOpening = false; });

    namespace Wire = meta::goodspack::public_;
    Wire::MineOpenRequest request;
    request.set_id(mineId.Value);
    request.set_tier(tier);
    request.set_rank(rank);
    const Wire::MineOpenResponse response = co_await connector->Call(Wire::StorageMinePublicService::OpenMine, request);

    // The error is taken over by number, so the enum must match the wire values. Rewards, cost and
    // altars are converted whatever the error says.
    StorageMineOpenResult result{.Error = static_cast<StorageMineOpenError>(response.error())};
    for (const auto& item : response.rewards()) {
        result.Rewards.push_back(Converter::Convert(item));
    }
    result.OpenCost = Converter::ConvertToPrice(response.cost());
    for (const std::int32_t altar : response.usedaltars()) {
        result.UsedAltars.push_back(Core::AltarId(altar));
    }
    co_return result;
}

Task<StorageMineOpenResult> EmbeddedStorageMineApi::OpenAsync(Core::MineId mineId, std::uint8_t tier,
                                                              std::uint16_t rank) {
    // The work is synchronous; Open can also be called directly where no task is wanted.
    co_return Open(mineId, tier, rank);
}

StorageMineOpenResult EmbeddedStorageMineApi::Open(Core::MineId mineId, std::uint8_t tier, std::uint16_t rank) {
    const Rules::MineEntry* mine = mineRegistry->TryGet(mineId);
    if (!mine) {
        return {.Error = StorageMineOpenError::UnknownMine};
    }
    // A mine of no generator group gives nothing but is still paid for.
    const Core::GeneratorId generator =
        mine->GeneratorGroupId.Value == 0
            ? Core::GeneratorId()
            : Rules::GetGeneratorForTier(generatorGroupRegistry->Get(mine->GeneratorGroupId), tier);
    const auto& where = *store->Get<State::PlayerLocationState>();
    const auto& altars = *store->Get<State::AltarsState>();
    const Configuration::ItemPrice price = mine->InteractionConfig.CostItem;
    // Checked before anything is rolled, so an opening the player cannot pay for uses up no random
    // numbers. Nothing is taken here: the caller learns the price from OpenCost.
    if (!Rules::IsEnoughItems(*playerItems, price)) {
        return {.Error = StorageMineOpenError::NotEnough};
    }
    // The reference time is derived from the player's location state together with the clock, not
    // from the clock alone.
    const Rules::LocationModifierAttributes attributes{
        where.CurrentLocationId, tier, rank,
        Model::PlayerLocationStateUtils::GetModifierReferenceTime(where, *timeProvider)};
    State::ItemList items;
    // Without a generator the list stays empty, and the steps below run on it all the same.
    if (generator.Value != 0) {
        items = Rules::LocationLootGenerationUtils::GenerateItemsForLocation(
            *generatorConfigRegistry, generator, attributes, Rules::LocationGenerationSourceType::Mine,
            *locationModifierGenerationService, *itemCreationService, *itemRegistry);
    }
    // Goes before the altar step, which thus works on merged stacks rather than on single drops.
    Rules::StackItems(items, *itemRegistry);
    // Works on items in place, so it has to finish before the list is moved into the result.
    // Writing this call inside the return expression, after the move, would hand it an emptied
    // list.
    std::vector<Core::AltarId> usedAltars = Rules::AltarDesiresUtils::ReplaceItemsByAltar(
        items, altars, *altarDesiresRegistry, random, *itemCreationService);
    return {.Rewards = std::move(items), .OpenCost = {price}, .UsedAltars = std::move(usedAltars)};
}

Task<> StorageMineServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The same question decides the shop's purchase service, so both follow the connector's
    // answer.
    if (connector->IsLocalPlay()) {
        tree.Register<EmbeddedStorageMineApi>();
    } else {
        tree.Register<StorageMineApiGrpc>();
    }
    return {};
}

} // namespace Orvane::Services
