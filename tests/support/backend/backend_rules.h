#pragma once

#include <functional>
#include <map>

#include "configuration/registry/config_registry.h"
#include "core/container/dependency_tree.h"
#include "core/ids/user_id.h"
#include "core/store/store.h"
#include "platform/scene/scene_object.h"
#include "rules/containers/player_items_interface.h"
#include "rules/goods_packs/unpacking_result.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The game's own rules, run by the backend on the states that it holds, as a server that shares them would. Each
// operation gets a group of the container outside every scene, with the sample game's configuration, the services
// that the rules stand on and a store that holds the player's states as the backend has them. What the rule dispatched
// to stored states becomes one change of the backend's states; when it throws, nothing changes.
// Ask for it after the modules are registered, with the sample game's content mounted.
class BackendRules {
    friend class BackendOperation;

public:
    using Installer = std::function<void(DependencyTree&)>;

    explicit BackendRules(TestBackend& backend);

    // `install` registers what the rule needs beyond the shared services; `rule` runs once all is built.
    template <class Result>
    Result Run(Core::UserId user, const Installer& install, const std::function<Result(GroupComponent&)>& rule) {
        std::optional<Result> result;
        RunOperation(user, install, [&](GroupComponent& group) { result = rule(group); });
        return std::move(*result);
    }

    // Runs an API of the rules whose tasks end at once, as those of local play do.
    template <class Api, class Result>
    Result Call(Core::UserId user, const Installer& install, const std::function<Task<Result>(Api&)>& call) {
        return Run<Result>(user, install, [&](GroupComponent& group) {
            const Ref<Api> api = group.Cast<Api>();
            if (!api) {
                throw InvalidOperationException("The backend's rules have no {0}", TypeOf<Api>().Name());
            }
            const Task<Result> task = call(*api);
            if (!task.IsCompleted()) {
                throw InvalidOperationException("A rule of the backend waited for something");
            }
            return task.Result();
        });
    }

    // The sample game's registry of this type; throws when it has none.
    template <class Registry>
    Ref<Registry> Get() {
        for (const Ref<Configuration::IConfigRegistry>& registry : Registries()) {
            if (Ref<Registry> found = registry.As<Registry>()) {
                return found;
            }
        }
        throw InvalidOperationException("The sample game has no registry {0}", TypeOf<Registry>().Name());
    }

    // The sample game's configuration, every registry of every package.
    const std::vector<Ref<Configuration::IConfigRegistry>>& Registries();

    // How many operations have changed the backend's states.
    std::size_t Operations = 0;

    // What the operations that the backend answered gave, of each item and currency, as their results say. Its
    // services note it; a test holds the states against it.
    std::map<Core::ItemId, std::int64_t> Granted;
    void Grant(const State::ItemList& items);
    void Grant(const Rules::GoodsPackUnpackingResult& result);

private:
    void RunOperation(Core::UserId user, const Installer& install, const std::function<void(GroupComponent&)>& rule);

    TestBackend& backend;
    std::vector<Ref<Configuration::IConfigRegistry>> registries;
};

// One operation of the rules on one player's states, for a rule that works on them itself: what BackendRules::Run
// gives a rule, held open. Nothing reaches the backend's states before Commit, which stores what the rule dispatched
// to stored states as one change; an operation dropped uncommitted changes nothing.
class BackendOperation {
public:
    BackendOperation(BackendRules& rules, Core::UserId user, const BackendRules::Installer& install = {});
    BackendOperation(const BackendOperation&) = delete;
    BackendOperation& operator=(const BackendOperation&) = delete;
    ~BackendOperation();

    GroupComponent& Group() { return group; }
    IStore& Store();
    Rules::IPlayerItems& Items();
    template <class T>
    const T& Get() {
        return *Store().Get<T>();
    }

    void Commit();

private:
    class StoredEventRecorder;

    BackendRules& rules;
    Core::UserId user;
    Ref<SceneObject> object;
    GroupComponent& group;
    Ref<EventSourcing::Store> store;
    Ref<StoredEventRecorder> recorder;
};

} // namespace Orvane::Testing
