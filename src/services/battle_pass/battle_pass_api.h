/*
 * Gives ClientBattlePassService one interface for the battle pass operations, wherever they are
 * carried out. One implementation asks the backend, the other runs the shared rules on the device.
 * Both answer with the rules' own result types, and BattlePassServiceActivator registers one or
 * the other.
 */
#pragma once

#include "platform/base/async/task.h"
#include "rules/battle_pass/battle_pass_service.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// A refused claim comes back as a result whose Error is not None, so a caller must look at Error
// before it treats the claim as done.
class IBattlePassApi : public virtual Object {
public:
    virtual Task<Rules::BattlePassUpdate> UpdateBattlePassAsync() = 0;
    virtual Task<Rules::BattlePassRewards> CollectAllOpenedRewardsAsync() = 0;
    // The index alone does not name a reward: isPremium goes with it, and ClientBattlePassService
    // validates the two together before it calls.
    virtual Task<Rules::BattlePassRewards> CollectRewardByIndexAsync(int index, bool isPremium) = 0;
    virtual Task<Rules::BattlePassQuestRewards> CollectQuestRewardAsync(Core::QuestId id) = 0;
    virtual Task<Rules::BattlePassQuestRewards> CollectAllQuestRewardsAsync(bool isDaily) = 0;
};

// Holds no state besides the connector, so each call stands for itself.
class BattlePassApiGrpc final : public IBattlePassApi {
public:
    explicit BattlePassApiGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    // The answer has no place for the error of an ending pass, which so is always None.
    Task<Rules::BattlePassUpdate> UpdateBattlePassAsync() override;
    Task<Rules::BattlePassRewards> CollectAllOpenedRewardsAsync() override;
    Task<Rules::BattlePassRewards> CollectRewardByIndexAsync(int index, bool isPremium) override;
    Task<Rules::BattlePassQuestRewards> CollectQuestRewardAsync(Core::QuestId id) override;
    Task<Rules::BattlePassQuestRewards> CollectAllQuestRewardsAsync(bool isDaily) override;

private:
    Ref<ClusterConnector> connector;
};

// Goes by the device's clock; the rules add the player's offset.
class EmbeddedBattlePassServiceApi final : public IBattlePassApi {
public:
    explicit EmbeddedBattlePassServiceApi(Ref<Rules::BattlePassService> service) : service(std::move(service)) {}

    Task<Rules::BattlePassUpdate> UpdateBattlePassAsync() override;
    Task<Rules::BattlePassRewards> CollectAllOpenedRewardsAsync() override;
    Task<Rules::BattlePassRewards> CollectRewardByIndexAsync(int index, bool isPremium) override;
    Task<Rules::BattlePassQuestRewards> CollectQuestRewardAsync(Core::QuestId id) override;
    Task<Rules::BattlePassQuestRewards> CollectAllQuestRewardsAsync(bool isDaily) override;

private:
    Ref<Rules::BattlePassService> service;
};

} // namespace Orvane::Services
