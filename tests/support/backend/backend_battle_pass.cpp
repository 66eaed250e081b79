/*
 * Serves the battle pass calls by running the embedded pass implementation under the backend's
 * rules for the calling user, then translating its result into a wire message. The calls that
 * change something share one helper, which runs the operation, grants what was unpacked and picks
 * the message by the result's type. Asking for the current season goes past that helper, because
 * it yields a plain id and has nothing to grant.
 */
#include "support/backend/backend_battle_pass.h"

#include "rules/availability/availability_service.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "services/battle_pass/battle_pass_api.h"
#include "services/contracts/meta.battlepass.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {
namespace {

namespace Wire = meta::battlepass::public_;
using Backend = Wire::BattlePassPublicService;
using Services::Converter::Convert;
using Services::Converter::MapToInts;

// Handed to BackendRules with each call, so whatever the embedded pass resolves beyond the
// backend's own registrations has to be added here.
void InstallThePass(DependencyTree& tree) {
    tree.RegisterMultiple<Rules::IAvailabilityFilter>(Rules::AvailabilityServiceBuilder::FilterTypes());
    tree.Register<Rules::AvailabilityService>();
    tree.Register<Rules::ReputationRestrictionService>();
    tree.Register<Rules::BattlePassService>();
    tree.Register<Services::EmbeddedBattlePassServiceApi>();
}

// The ToMessage overloads are chosen by the result's type, so a new kind of result needs its own
// overload before the shared helper can return it.
Wire::OpenResponse ToMessage(const Rules::BattlePassRewards& rewards) {
    Wire::OpenResponse response;
    response.set_error(static_cast<std::int32_t>(rewards.Error));
    *response.mutable_rewards() = MapToInts(rewards.Ids);
    *response.mutable_unpackresult() = Convert(rewards.UnpackingResult);
    return response;
}

// Quest results carry no separate list of reward ids, so the rewards field is filled from the
// unpacked ids.
Wire::CollectQuestRewardResponse ToMessage(const Rules::BattlePassQuestRewards& rewards) {
    Wire::CollectQuestRewardResponse response;
    response.set_error(static_cast<std::int32_t>(rewards.Error));
    *response.mutable_questids() = MapToInts(rewards.QuestIds);
    *response.mutable_rewards() = MapToInts(rewards.UnpackingResult.UnpackedIds);
    *response.mutable_unpackresult() = Convert(rewards.UnpackingResult);
    return response;
}

// An update has no error of its own to send; its flags tell what changed, and its rewards lie one
// level deeper, in Rewards.
Wire::UpdateResponse ToMessage(const Rules::BattlePassUpdate& update) {
    Wire::UpdateResponse response;
    *response.mutable_rewards() = MapToInts(update.Rewards.Ids);
    *response.mutable_unpackresult() = Convert(update.Rewards.UnpackingResult);
    response.set_newstarted(update.NewBattlePassStarted);
    response.set_currentended(update.CurrentBattlePassEnded);
    response.set_newday(update.NewDay);
    response.set_newbattlepassid(update.NewBattlePassId.Value);
    response.set_newseasonid(update.NewSeasonId.Value);
    return response;
}

} // namespace

BackendBattlePass::BackendBattlePass(TestBackend& backend) : backend(backend) {
    using Api = Services::IBattlePassApi;
    // Runs one call of the embedded pass for the caller, and answers with what it gave.
    const auto serve = [this](const BackendCall& call, const auto& collect) {
        using Result = std::decay_t<decltype(collect(std::declval<Api&>()).Result())>;
        // The type Result comes from decltype, which does not run the operation; it runs here,
        // once. The member is named through this because the constructor's parameter has the same
        // name.
        const Result result = this->backend.Get<BackendRules>().Call<Api, Result>(
            this->backend.Get<BackendUsers>().UserOf(call), InstallThePass, collect);
        // An update has no Error at its top level, so it needs a branch of its own that compiles
        // without one. Its rewards are granted without a check and do not count as a collection.
        if constexpr (std::is_same_v<Result, Rules::BattlePassUpdate>) {
            this->backend.Get<BackendRules>().Grant(result.Rewards.UnpackingResult);
        } else if (result.Error == Rules::BattlePassRewardsError::None) {
            // Counted and granted only when the pass reports no error. A refused collection
            // changes neither, but is still answered, with its error in the message.
            ++Collections;
            this->backend.Get<BackendRules>().Grant(result.UnpackingResult);
        }
        return ToMessage(result);
    };
    // Runs against the pass service itself and not the API, taking the season at the backend's
    // present time.
    backend.Serve(Backend::GetCurrentSeason, [this](const Wire::EmptyRequest&, const BackendCall& call) {
        Wire::SeasonResponse response;
        response.set_id(this->backend.Get<BackendRules>().Run<int>(
            this->backend.Get<BackendUsers>().UserOf(call), InstallThePass, [](GroupComponent& group) {
                return group.Cast<Rules::BattlePassService>()->GetCurrentSeasonId(DateTime::UtcNow()).Value;
            }));
        return response;
    });
    // The handlers copy serve, since it is a local that ends with this constructor. The copy still
    // points to this object, which must outlive the handlers.
    backend.Serve(Backend::Update, [serve](const Wire::EmptyRequest&, const BackendCall& call) {
        return serve(call, [](Api& api) { return api.UpdateBattlePassAsync(); });
    });
    backend.Serve(Backend::CollectAllOpenedRewards, [serve](const Wire::EmptyRequest&, const BackendCall& call) {
        return serve(call, [](Api& api) { return api.CollectAllOpenedRewardsAsync(); });
    });
    backend.Serve(Backend::CollectReward, [serve](const Wire::CollectRewardRequest& request, const BackendCall& call) {
        // Capturing the request by reference is enough, because serve has the finished result
        // before it returns.
        return serve(call, [&](Api& api) { return api.CollectRewardByIndexAsync(request.index(), request.premium()); });
    });
    backend.Serve(
        Backend::CollectQuestReward, [serve](const Wire::CollectQuestRewardRequest& request, const BackendCall& call) {
            return serve(call, [&](Api& api) { return api.CollectQuestRewardAsync(Core::QuestId(request.questid())); });
        });
    backend.Serve(Backend::CollectAllQuestRewards,
                  [serve](const Wire::CollectAllQuestRewardsRequest& request, const BackendCall& call) {
                      return serve(call, [&](Api& api) { return api.CollectAllQuestRewardsAsync(request.isdaily()); });
                  });
}

} // namespace Orvane::Testing
