/*
 * Serves the requests to reset a class's stats, skip a multiclass quest and create a multiclass,
 * passing each through one shared helper to the embedded player service. The helper raises the
 * counter it is handed when the rule succeeds and returns the status in wire form. Each handler
 * compares its counter before and after to learn whether to add the price to the totals charged.
 * Those totals are a tally for tests, worked out from configuration and stored stats apart from
 * what the rule itself takes.
 */
#include "support/backend/backend_classes.h"

#include "rules/client_core/multiclass_registries.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/stats/stat_registry.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/goods_packs/wire/converter.h"
#include "state/classes/player_class_stats_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Wire = meta::goodspack::public_;
using Rules::GoodsPackUnpackStatus;
using Services::IGoodsPackPlayerServiceApi;

namespace {

// What the shared rule charges for a reset of the class's stats as the backend holds them.
Configuration::CurrencyItem CostOfAReset(TestBackend& backend, const BackendCall& call, Core::ClassId classId) {
    // Only reads the caller's stored stats. The result holds for the moment of the call, so it has
    // to be asked for before the reset is run.
    auto& rules = backend.Get<BackendRules>();
    const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
    return Rules::GoodsPackPlayerStateOperations::GetResetStatsCost(
        *backend.Get<BackendMetaStore>().Get<State::PlayerClassStatsState>(user), classId,
        *rules.Get<Rules::ClassConfigRegistry>(), *rules.Get<Rules::StatLevelUpRegistry>(),
        *rules.Get<Rules::StatRegistry>());
}

const Rules::MulticlassEntry& MulticlassOf(TestBackend& backend) {
    return backend.Get<BackendRules>().Get<Rules::MulticlassRegistry>()->GetSingleton();
}

} // namespace

// The helper is a local of the constructor, so the handlers capture it by value. It holds the
// backend by reference, and the backend must still exist when they run.
BackendClasses::BackendClasses(TestBackend& backend) {
    // Each runs the player service of local play on the caller's states, and counts what succeeded.
    const auto run = [&backend](const BackendCall& call, int& count,
                                const std::function<Task<GoodsPackUnpackStatus>(IGoodsPackPlayerServiceApi&)>& rule) {
        // The services are registered for this one call, and the finished status comes back rather
        // than a task. That is why the rules passed in may capture a handler's locals by
        // reference.
        const GoodsPackUnpackStatus status =
            backend.Get<BackendRules>().Call<IGoodsPackPlayerServiceApi, GoodsPackUnpackStatus>(
                backend.Get<BackendUsers>().UserOf(call),
                [](DependencyTree& tree) {
                    tree.Register<Rules::MulticlassService>();
                    tree.Register<Services::EmbeddedGoodsPackPlayerServiceApi>();
                },
                rule);
        // The counter is a reference to one of the object's members. Only success raises it, so a
        // refused request leaves it equal to the caller's earlier copy.
        count += status == GoodsPackUnpackStatus::Success ? 1 : 0;
        return Services::Converter::Convert(status);
    };
    backend.Serve(Wire::GoodsPackPlayerStateService::ResetStats,
                  [this, run, &backend](const Wire::ResetStatsRequest& request, const BackendCall& call) {
                      const Core::ClassId classId(request.classid());
                      // Priced before the rule runs: the cost is computed from the very stats that
                      // the reset changes, and afterwards it could come out different.
                      const Configuration::CurrencyItem cost = CostOfAReset(backend, call, classId);
                      const int before = Resets;
                      Wire::ResetStatsResponse response;
                      response.set_status(run(call, Resets, [&](IGoodsPackPlayerServiceApi& api) {
                          return api.ResetClassStatsAsync(classId);
                      }));
                      // The wire status is already in the response, so the counter is what tells
                      // success here. A refusal charges nothing.
                      if (Resets > before) {
                          // A currency not seen before starts at 0, so two resets at 50 of the
                          // same currency leave 100.
                          Charged[cost.Id] += cost.Count;
                      }
                      return response;
                  });
    backend.Serve(Wire::GoodsPackPlayerStateService::SkipMulticlassQuest,
                  [this, run, &backend](const Wire::SkipMulticlassQuestRequest&, const BackendCall& call) {
                      const int before = Skips;
                      Wire::SkipMulticlassQuestResponse response;
                      response.set_status(run(
                          call, Skips, [](IGoodsPackPlayerServiceApi& api) { return api.SkipMulticlassQuestAsync(); }));
                      if (Skips > before) {
                          // This price comes from the configuration and not from the player's
                          // state, so it can be read after the skip without changing.
                          const Configuration::CurrencyItem& cost = MulticlassOf(backend).SkipQuestCost;
                          Charged[cost.Id] += cost.Count;
                      }
                      return response;
                  });
    backend.Serve(Wire::GoodsPackPlayerStateService::CreateMulticlass,
                  [this, run, &backend](const Wire::CreateMulticlassRequest& request, const BackendCall& call) {
                      // The ids are passed on in the order of the request, with duplicates and an
                      // empty list left as they are. Whether they make a valid multiclass is for
                      // the rule to decide.
                      std::vector<Core::ClassId> classes;
                      for (const std::int32_t id : request.classids()) {
                          classes.emplace_back(id);
                      }
                      const int before = Multiclasses;
                      Wire::CreateMulticlassResponse response;
                      response.set_status(run(call, Multiclasses, [&](IGoodsPackPlayerServiceApi& api) {
                          return api.CreateMulticlassAsync(classes);
                      }));
                      // As with a skip, the price is a configured one and is added only once the
                      // creation has succeeded.
                      if (Multiclasses > before) {
                          const Configuration::CurrencyItem& cost = MulticlassOf(backend).CreateCost;
                          Charged[cost.Id] += cost.Count;
                      }
                      return response;
                  });
}

} // namespace Orvane::Testing
