#pragma once

#include "core/container/activator.h"
#include "core/container/data.h"
#include "core/store/store.h"
#include "rules/declarations.h"

namespace Orvane::Battle {

class AssetsPreloader;
struct SpawnVisualRegistry;
struct InteractionVisualConfigRegistry;
struct LootVFXConfigRegistry;

// The loading step "Warm up": loads what the coming battle will show before it is shown.
class PreloadAssetsActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    // Registered when the warm-up is over; whatever must wait for it takes this.
    class Completed final : public Data {};

    // Milliseconds of each battle frame that uploads to the graphics device may take once the warm-up is over.
    static constexpr int BattleUploadTimeSliceMs = 2;

    PreloadAssetsActivator(Ref<IStore> store, Ref<AssetsPreloader> preloader,
                           Ref<LootVFXConfigRegistry> lootVFXConfigRegistry,
                           Ref<Rules::LocationRegistry> locationRegistry,
                           Ref<Rules::UnitSpawnerGroupRegistry> unitSpawnerGroupRegistry,
                           Ref<SpawnVisualRegistry> spawnVisualRegistry,
                           Ref<InteractionVisualConfigRegistry> interactionVisualConfigRegistry);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Warm up"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.1f; }

private:
    void Collect();
    void CollectPlayer();
    void CollectEffects();

    Ref<IStore> store;
    Ref<AssetsPreloader> preloader;
    Ref<LootVFXConfigRegistry> lootVFXConfigRegistry;
    Ref<Rules::LocationRegistry> locationRegistry;
    Ref<Rules::UnitSpawnerGroupRegistry> unitSpawnerGroupRegistry;
    Ref<SpawnVisualRegistry> spawnVisualRegistry;
    Ref<InteractionVisualConfigRegistry> interactionVisualConfigRegistry;
    float progress = 0;
};

} // namespace Orvane::Battle
