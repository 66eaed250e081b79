#include "services/astral_tide/astral_tide_activator.h"

#include <optional>

#include "core/container/service.h"
#include "core/time/time_provider_interface.h"
#include "model/locations/astral_tide_state.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/scene/frame_loop.h"
#include "rules/locations/astral_tide/astral_tide_schedule.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {
namespace {

// Local play has no backend to run the seasons. The backend's schedule, run here once at the start, fills the state
// that the embedded service answers from, before that service is there to be asked.
class LocalAstralTideSeasonsActivator final : public IDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        store->Dispatch(Model::AstralTideStateChangedEvent{
            .Seasons = Rules::AstralTideSchedule(*registry).SeasonsAt(timeProvider->Current())});
        tree.Register<EmbeddedAstralTideService>();
        return {};
    }

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::AstralTideRegistry> registry;

    ORVANE_FIELDS(store, timeProvider, registry)
};

// Nor has it a backend to move the seasons on while the player stays in the game. The time is held against the start
// of the next season each frame, which costs a comparison and no allocation, and once that has come the provider takes
// the schedule's new seasons; the store follows the provider.
class LocalAstralTideTurn final : public Service {
private:
    void Init() override {
        schedule.emplace(*registry);
        nextStart = schedule->NextStartAfter(timeProvider->Current());
        following = FrameLoop::Subscribe(Phase::Update, {this, &LocalAstralTideTurn::Follow});
    }

    void Follow() {
        const DateTime now = timeProvider->Current();
        if (now < nextStart) {
            return;
        }
        nextStart = schedule->NextStartAfter(now);
        provider->SetData(schedule->SeasonsAt(now));
    }

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::AstralTideRegistry> registry;
    Need<Rules::AstralTideProvider> provider;
    std::optional<Rules::AstralTideSchedule> schedule;
    DateTime nextStart;
    ScopedSubscription following;

    ORVANE_FIELDS(timeProvider, registry, provider)
};

class AstralTideServiceActivator final : public IDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        if (connector->IsLocalPlay()) {
            tree.Register<LocalAstralTideSeasonsActivator>();
            tree.Register<LocalAstralTideTurn>();
        } else {
            tree.Register<GrpcAstralTideService>(connector->Value);
        }
        return {};
    }

    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

class AstralTideProviderActivator final : public ISingleDependencyAsyncActivator<Rules::AstralTideProvider> {
    Task<Ref<Rules::AstralTideProvider>> ActivateAsync(CancellationTokenSource) override {
        co_return MakeRef<Rules::AstralTideProvider>(co_await service->GetAstralTideParametersAsync());
    }

    Need<IAstralTideService> service;

    ORVANE_FIELDS(service)
};

class AstralTideStateUpdater final : public Service {
    void Init() override {
        provider->OnSeasonsChange.Subscribe(this, &AstralTideStateUpdater::UpdateState);
        UpdateState(provider->GetSeasons());
    }

    void UpdateState(const Rules::AstralTideSeasons& seasons) {
        store->Dispatch(Model::AstralTideStateChangedEvent{.Seasons = seasons});
    }

    Need<IStore> store;
    Need<Rules::AstralTideProvider> provider;

    ORVANE_FIELDS(store, provider)
};

} // namespace

void AstralTideActivator::Install(DependencyTree& tree) {
    tree.Register<AstralTideServiceActivator>();
    tree.Register<AstralTideProviderActivator>();
    tree.Register<AstralTideStateUpdater>();
}

Task<> AstralTideActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    return {};
}

Task<> AstralTideProviderUpdater::RefreshAsync() {
    // The location may be left before the answer comes, which empties the fields.
    const Ref<Rules::AstralTideProvider> provider = astralTideProvider;
    try {
        provider->SetData(co_await astralTideService->GetAstralTideParametersAsync());
    } catch (const std::exception& error) {
        Log::Warning("Could not refresh the astral tide: {0}", error.what());
    }
}

void RegisterAstralTideTypes(Module& module) {
    module.Add<AstralTideProviderUpdater>();
}

} // namespace Orvane::Services
