/*
 * Declares local implementations of the goods pack interfaces, to be registered in place of the
 * clients that call the backend. Each class holds injected references to the states it reads, the
 * registries that set prices and limits, and the store through which changes are made. The classes
 * do not call one another; what they share is the player's state and the store. Callers see the
 * same interfaces and result types as online.
 */
#pragma once

#include "configuration/core/core_registries.h"
#include "core/container/injected.h"
#include "core/time/time_provider_interface.h"
#include "rules/client_core/reward_registries.h"
#include "rules/diaries/diary_rewards.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "rules/goods_packs/operations/reward_operations.h"
#include "rules/multiclass/multiclass_service.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "state/rewards/enter_rewards_state.h"

// For local play: the backend's rules, run on the client's own store. Each answers at once.
namespace Orvane::Services {

// Covers operations on the player as a whole. Stats and name go to static operations that receive
// the store, while the two multiclass calls rely on the service below.
class EmbeddedGoodsPackPlayerServiceApi final : public IGoodsPackPlayerServiceApi {
public:
    Task<Rules::GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId classId) override;
    Task<Rules::GoodsPackUnpackStatus> ChangeNameAsync(std::string newName) override;
    Task<Rules::GoodsPackUnpackStatus> SkipMulticlassQuestAsync() override;
    Task<Rules::GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId> classIds) override;

private:
    Need<State::CurrencyState> currency;
    Need<IStore> store;
    Need<State::PlayerClassStatsState> statsState;
    Need<Rules::ClassConfigRegistry> classes;
    Need<Rules::StatLevelUpRegistry> levelUps;
    Need<State::PlayerTimeState> playerTime;
    Need<Rules::StatRegistry> stats;
    Need<Rules::PlayerNameChangePriceRegistry> namePrices;
    // Both computes and applies the multiclass results, so those calls use neither the currency
    // state nor the store of this class directly.
    Need<Rules::MulticlassService> multiclasses;

    // Names each Need declared above; a new dependency has to be added in both places.
    ORVANE_FIELDS(currency, store, statsState, classes, levelUps, playerTime, stats, namePrices, multiclasses)
};

// Both operations find the equipment by container id and take the currency state; only the craft
// speed-up also needs the player's time.
class EmbeddedGoodsPackEquipmentServiceApi final : public IGoodsPackEquipmentServiceApi {
public:
    Task<Rules::GoodsPackUnpackStatus> SpeedUpCraftAsync(int containerId, Core::RecipeId recipeId) override;
    Task<Rules::GoodsPackUnpackStatus> UpgradeEquipmentAsync(int containerId) override;

private:
    Need<State::EquipmentsState> equipments;
    Need<State::CurrencyState> currency;
    Need<State::PlayerTimeState> playerTime;
    Need<IStore> store;
    Need<Rules::EquipmentItemRegistry> registry;

    ORVANE_FIELDS(equipments, currency, playerTime, store, registry)
};

// Moves a node's rank up or down; the tier is given by the caller for an upgrade only.
class EmbeddedGoodsPackGlobalMapServiceApi final : public IGoodsPackGlobalMapServiceApi {
public:
    Task<Rules::GoodsPackUnpackStatus> UpgradeNodeRankAsync(Core::GlobalMapNodeId nodeId, std::uint8_t tier) override;
    Task<Rules::GoodsPackUnpackStatus> DowngradeNodeRankAsync(Core::GlobalMapNodeId nodeId) override;

private:
    Need<Rules::GlobalMapNodeRankRegistry> ranks;
    Need<Rules::GlobalMapNodeRegistry> nodes;
    Need<State::GlobalMapState> map;
    // Used with the item index by the upgrade alone, as the downgrade touches no items.
    Need<Rules::IPlayerContainers> containers;
    Need<Rules::IPlayerItemIndex> index;
    Need<IStore> store;

    ORVANE_FIELDS(ranks, nodes, map, containers, index, store)
};

// Hands out one enter reward at a time, and only the one that is due now.
class EmbeddedEnterRewardsServiceApi final : public IGoodsPackEnterRewardsServiceApi {
public:
    Task<Rules::GoodsPackUnpackingResult> CollectRewardsAsync(int rewardIndex) override;

private:
    Need<Rules::EnterRewardsRegistry> rewards;
    // Supplies the offset at which a day starts, which decides when the next reward falls due.
    Need<Configuration::TimeRegistry> days;
    Need<State::EnterRewardsState> state;
    // Decides whether a reward is due. The unpacking itself is given the system's UTC time.
    Need<Core::ITimeProvider> time;
    Need<Rules::IGoodsPackUnpackingService> unpacking;
    Need<IStore> store;

    ORVANE_FIELDS(rewards, days, state, time, unpacking, store)
};

// Collects diary rewards at three levels: a stage, a quest chain or the whole diary. All three use
// the same fields and differ only in the ids they pass.
class EmbeddedGoodsPackDiaryServiceApi final : public IGoodsPackDiaryServiceApi {
public:
    Task<Rules::GoodsPackUnpackingResult> CollectStageRewardsAsync(int diaryId, int diaryStageId) override;
    Task<Rules::GoodsPackUnpackingResult> CollectQuestChainRewardsAsync(int diaryId, int questChainId) override;
    Task<Rules::GoodsPackUnpackingResult> CollectDiaryRewardsAsync(int diaryId) override;

private:
    Need<State::DiariesState> diaries;
    Need<Rules::DiaryRewardsCollectService> rewards;
    Need<Rules::IGoodsPackUnpackingService> unpacking;
    Need<IStore> store;

    ORVANE_FIELDS(diaries, rewards, unpacking, store)
};

} // namespace Orvane::Services
