#pragma once

#include "configuration/declarations.h"
#include "core/container/activator.h"
#include "core/store/store.h"
#include "platform/content/asset_reference.h"
#include "services/declarations.h"

namespace Orvane::Model {
class CurrentSceneInstance;
}

namespace Orvane::App {

// The client's clock, from the server's time online and from the device's in local play.
class TimeProviderActivator final : public IDependencyActivator {
public:
    TimeProviderActivator(Ref<Services::AnonymousConnector> connector, Ref<Configuration::TimeRegistry> timeRegistry,
                          Ref<IStore> store);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Services::AnonymousConnector> connector;
    Ref<Configuration::TimeRegistry> timeRegistry;
    Ref<IStore> store;
};

// The screen queue, the open screen and window and the back trace start empty on every start, before any scene: the
// static group's controllers that follow the open screen are built from them, and a first scene's screens may load
// only after that group has finished building.
class UIStatesActivator final : public IUpdateDependencyActivator {
public:
    explicit UIStatesActivator(Ref<IStore> store) : store(std::move(store)) {}

    void Activate() override;

private:
    Ref<IStore> store;
};

// Defines the loaders of the two scenes that are entered as a whole: the class selection and the global map.
class SceneLoaderActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Model::CurrentSceneInstance> currentSceneInstance;
    AssetReference classSelectionScene;
    AssetReference classSelectionLogic;
    AssetReference globalMapScene;
    AssetReference globalMapLogic;

    ORVANE_FIELDS(currentSceneInstance, classSelectionScene, classSelectionLogic, globalMapScene, globalMapLogic)
};

// Creates the tutorial's client states, empty.
class TutorialActivator final : public IDependencyActivator {
public:
    explicit TutorialActivator(Ref<IStore> store) : store(std::move(store)) {}

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<IStore> store;
};

} // namespace Orvane::App
