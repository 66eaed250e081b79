#pragma once

#include "battle/render/presentation/preload_assets_activator.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "core/container/activator.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::App {

// Keeps the shared LoadCompleted marker defined in the static group while the group of a loaded scene lives: it sits on
// that group's object and takes the marker away with it, so a scene that comes next waits for its own load.
class LoadCompletedMark final : public Component {
public:
    static void Place(GroupComponent& group);

protected:
    void OnDestroyed() override;
};

// The group of a location: its assets, its load, its quests and the battle pass.
class GameGroupActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

// Declares a scene loaded once its player, screens and scene are there; the marker lasts as long as its group.
class GameLogicLoadedActivator final : public IDependencyActivator {
public:
    GameLogicLoadedActivator(Ref<IStore> store, const Ref<Battle::PreloadAssetsActivator::Completed>& preloaded,
                             const Ref<Client::ShopOffersPool>& shopOffersPool);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    static Task<> WaitForLoadAndNotify(Handle<GroupComponent> targetGroup, Ref<IStore> store);

private:
    Ref<IStore> store;
};

class GlobalMapGameGroupActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;

    ORVANE_FIELDS(store)
};

// The class selection: its previews are loaded, then the scene counts as loaded once its screens are.
class ClassSelectionGameGroupActivator final : public SceneDependencyActivator, public IDependencyActivatorProgress {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    Task<> PreloadClassPreviewsAsync(std::vector<Core::ClassId> startClasses);

    std::string Name() const override { return "Class Selection"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.1f; }

private:
    Need<IStore> store;
    Need<Battle::AssetsPreloader> assetsPreloader;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<Rules::VideoSettingsRegistry> videoSettingsRegistry;
    float progress = 0;

    ORVANE_FIELDS(store, assetsPreloader, classVisualRegistry, battleConfigRegistry, videoSettingsRegistry)
};

} // namespace Orvane::App
