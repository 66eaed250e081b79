/*
 * Serves the three requests to collect diary rewards by running the embedded diary service on the
 * caller's states. The handlers differ only in the service method they name; one shared helper
 * makes the call, counts and grants a success, and converts the result for the wire. The helper
 * holds a pointer to the object, which must outlive the handlers.
 */
#include "support/backend/backend_diaries.h"

#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_rewards.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/goods_packs/wire/converter.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {
namespace {

namespace Wire = meta::goodspack::public_;
using Api = Services::IGoodsPackDiaryServiceApi;
using Result = Rules::GoodsPackUnpackingResult;

} // namespace

// The parameter hides the member of the same name, so the helper, which captures only the object,
// reaches the backend through it.
BackendDiaries::BackendDiaries(TestBackend& backend) : backend(backend) {
    // Each request becomes one call of the embedded service.
    const auto serve = [this](const BackendCall& call, const std::function<Task<Result>(Api&)>& collect) {
        const Result result = this->backend.Get<BackendRules>().Call<Api, Result>(
            this->backend.Get<BackendUsers>().UserOf(call),
            [](DependencyTree& tree) {
                tree.Register<Rules::DiariesProvider>();
                tree.Register<Rules::DiaryRewardsCollectService>();
                tree.Register<Services::EmbeddedGoodsPackDiaryServiceApi>();
            },
            collect);
        // The grant is made only for a success, and before the answer is returned. A failed result
        // skips both steps but is still converted, so the client learns its status.
        if (result.IsSuccess()) {
            ++Collections;
            this->backend.Get<BackendRules>().Grant(result);
        }
        return Services::Converter::Convert(result);
    };
    backend.Serve(Wire::GoodsPackDiaryService::CollectDiaryStageRewards,
                  [serve](const Wire::CollectDiaryStageRewardsRequest& request, const BackendCall& call) {
                      // Capturing the request by reference is enough, because the helper runs the
                      // collection to its end before it returns.
                      return serve(call, [&](Api& api) {
                          return api.CollectStageRewardsAsync(request.diaryid(), request.diarystageid());
                      });
                  });
    backend.Serve(Wire::GoodsPackDiaryService::CollectQuestChainRewards,
                  [serve](const Wire::CollectDiaryQuestChainRewardsRequest& request, const BackendCall& call) {
                      return serve(call, [&](Api& api) {
                          return api.CollectQuestChainRewardsAsync(request.diaryid(), request.questchainid());
                      });
                  });
    backend.Serve(Wire::GoodsPackDiaryService::CollectAllRewards,
                  [serve](const Wire::CollectAllDiaryRewardsRequest& request, const BackendCall& call) {
                      return serve(call, [&](Api& api) { return api.CollectDiaryRewardsAsync(request.diaryid()); });
                  });
}

} // namespace Orvane::Testing
