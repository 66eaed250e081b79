/*
 * Carries out the battle pass operations in two ways that give the same result types. The gRPC
 * side sends a request, awaits the answer and converts it into the rules' structures. The embedded
 * side calls the rules' service directly and returns its result. Neither side checks its arguments
 * here.
 */
#include "services/battle_pass/battle_pass_api.h"

#include "services/contracts/meta.battlepass.public.pb.h"
#include "services/goods_packs/wire/converter.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::battlepass::public_;
using Backend = Wire::BattlePassPublicService;
using Converter::Convert;
using Converter::MapFromInts;
using Rules::BattlePassQuestRewards;
using Rules::BattlePassRewards;
using Rules::BattlePassRewardsError;
using Rules::BattlePassUpdate;

// The error is cast by its number, so the rules' enum and the message's must number their values
// alike. ClientBattlePassService takes anything but None as a refusal.
BattlePassRewards ToRewards(const Wire::OpenResponse& response) {
    return {static_cast<BattlePassRewardsError>(response.error()),
            MapFromInts<Core::GoodsPackConfigId>(response.rewards()), Convert(response.unpackresult())};
}

// The ids are those of the quests claimed, where the overload above has goods packs. The client
// service sends one event for each.
BattlePassQuestRewards ToRewards(const Wire::CollectQuestRewardResponse& response) {
    return {static_cast<BattlePassRewardsError>(response.error()), MapFromInts<Core::QuestId>(response.questids()),
            Convert(response.unpackresult())};
}

} // namespace

Task<BattlePassUpdate> BattlePassApiGrpc::UpdateBattlePassAsync() {
    const Wire::UpdateResponse response = co_await connector->Call(Backend::Update);
    co_return BattlePassUpdate{
        .NewBattlePassStarted = response.newstarted(),
        .CurrentBattlePassEnded = response.currentended(),
        .NewDay = response.newday(),
        .NewBattlePassId = Core::BattlePassId(response.newbattlepassid()),
        .NewSeasonId = Core::ConfigId(response.newseasonid()),
        .Rewards = {.Ids = MapFromInts<Core::GoodsPackConfigId>(response.rewards()),
                    .UnpackingResult = Convert(response.unpackresult())},
    };
}

Task<BattlePassRewards> BattlePassApiGrpc::CollectAllOpenedRewardsAsync() {
    co_return ToRewards(co_await connector->Call(Backend::CollectAllOpenedRewards));
}

Task<BattlePassRewards> BattlePassApiGrpc::CollectRewardByIndexAsync(int index, bool isPremium) {
    Wire::CollectRewardRequest request;
    request.set_index(index);
    request.set_premium(isPremium);
    co_return ToRewards(co_await connector->Call(Backend::CollectReward, request));
}

Task<BattlePassQuestRewards> BattlePassApiGrpc::CollectQuestRewardAsync(Core::QuestId id) {
    Wire::CollectQuestRewardRequest request;
    // Only the bare number travels; the answer's ids are wrapped in Core::QuestId again by
    // ToRewards.
    request.set_questid(id.Value);
    co_return ToRewards(co_await connector->Call(Backend::CollectQuestReward, request));
}

Task<BattlePassQuestRewards> BattlePassApiGrpc::CollectAllQuestRewardsAsync(bool isDaily) {
    Wire::CollectAllQuestRewardsRequest request;
    request.set_isdaily(isDaily);
    co_return ToRewards(co_await connector->Call(Backend::CollectAllQuestRewards, request));
}

// The time is read anew at each call, so an update and a claim made after it may fall on different
// days.
Task<BattlePassUpdate> EmbeddedBattlePassServiceApi::UpdateBattlePassAsync() {
    co_return service->UpdateBattlePass(DateTime::UtcNow());
}

Task<BattlePassRewards> EmbeddedBattlePassServiceApi::CollectAllOpenedRewardsAsync() {
    co_return service->CollectAllRewards(DateTime::UtcNow());
}

Task<BattlePassRewards> EmbeddedBattlePassServiceApi::CollectRewardByIndexAsync(int index, bool isPremium) {
    co_return service->CollectRewardByIndex(index, isPremium, DateTime::UtcNow());
}

// Quest claims pass no time to the rules, unlike the update and the level claims above.
Task<BattlePassQuestRewards> EmbeddedBattlePassServiceApi::CollectQuestRewardAsync(Core::QuestId id) {
    co_return service->CollectQuestRewards(id);
}

Task<BattlePassQuestRewards> EmbeddedBattlePassServiceApi::CollectAllQuestRewardsAsync(bool isDaily) {
    co_return service->CollectAllQuestRewards(isDaily);
}

} // namespace Orvane::Services
