#pragma once

#include <deque>
#include <exception>
#include <optional>

#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/flow/scene_loader_interfaces.h"
#include "model/match/match_switcher.h"
#include "platform/base/async/cancellation.h"
#include "rules/declarations.h"

namespace Orvane::Battle {
class ILocationLoader;
}

namespace Orvane::Client::MatchFlow {

// The one switch between the meta-game and a battle. Requests wait in a queue and are loaded one after the other; the
// relay client and the battle ticket of each go into the target group before its location is loaded.
class MatchSwitcher final : public Model::IMatchSwitcher {
public:
    MatchSwitcher(Ref<IStore> store, Ref<Rules::LocationRegistry> locations,
                  Ref<Battle::ILocationLoader> locationLoader, Ref<Model::IGlobalMapLoader> globalMapLoader,
                  Ref<Rules::IPlayerItems> playerItems, Handle<GroupComponent> group,
                  Ref<Rules::GlobalMapProvider> globalMapProvider);

    Task<> GoToMatchAsync(Model::GoToMatch request) override;
    Task<> GoToGlobalMapAsync() override;
    Task<> SwitchStageAsync(Core::LocationId locationId) override;

    bool CanPayForEntrance(const Model::GoToMatch& request) const;

private:
    static void DropRequest(const Model::GoToMatch& request);
    void CancelLoad();
    void StartLoop();
    Task<> LoadThroughQueueAsync(CancellationToken token);
    Task<> LoadAfterStageSwitchAsync();
    Task<> LoadLocationAsync(Model::GoToMatch request);
    Task<> LoadStageAsync(Core::LocationId locationId);
    void PrepareTransition(Core::LocationId locationId);
    void PrepareStageSwitch(Core::LocationId locationId);
    void KeepTheSeatForTheStage(Core::LocationId locationId);
    void UndefineMatchAndBattle();
    void ShowError(const std::exception_ptr& error);
    bool IsLoading() const;
    void UndefineMatchIsLoading();

    template <class T>
    void Undefine() {
        if (const Ref<T> value = group->Cast<T>()) {
            group->Undefine(value);
        }
    }

    Ref<IStore> store;
    Ref<Rules::LocationRegistry> locations;
    Ref<Battle::ILocationLoader> locationLoader;
    Ref<Model::IGlobalMapLoader> globalMapLoader;
    Ref<Rules::IPlayerItems> playerItems;
    Handle<GroupComponent> group;
    Ref<Rules::GlobalMapProvider> globalMapProvider;

    std::deque<Model::GoToMatch> requestQueue;
    Task<> loadTask;
    std::optional<CancellationTokenSource> cts;
    // The running stage switch, which holds the marker without a loop.
    std::optional<Task<>> stageSwitch;
};

} // namespace Orvane::Client::MatchFlow
