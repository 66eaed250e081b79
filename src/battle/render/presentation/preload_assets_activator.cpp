/*
 * Gathers the assets that the coming battle needs into the preloader, loads them and announces the
 * end of the warm-up. Collect empties the preloader and refills it from the location, the player's
 * state in the store and the visual registries, and it has finished before the load begins.
 * Completed is registered last, so whoever takes it comes after the load, the garbage collection
 * and the change of the upload time slice.
 */
#include "battle/render/presentation/preload_assets_activator.h"

#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/warm_up_sets.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "core/content/content_extensions.h"
#include "platform/base/types/type_of.h"
#include "platform/online/online_services.h"
#include "rules/battle/unit_spawner_group_registry.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Battle {

PreloadAssetsActivator::PreloadAssetsActivator(Ref<IStore> store, Ref<AssetsPreloader> preloader,
                                               Ref<LootVFXConfigRegistry> lootVFXConfigRegistry,
                                               Ref<Rules::LocationRegistry> locationRegistry,
                                               Ref<Rules::UnitSpawnerGroupRegistry> unitSpawnerGroupRegistry,
                                               Ref<SpawnVisualRegistry> spawnVisualRegistry,
                                               Ref<InteractionVisualConfigRegistry> interactionVisualConfigRegistry)
    : store(std::move(store)),
      preloader(std::move(preloader)),
      lootVFXConfigRegistry(std::move(lootVFXConfigRegistry)),
      locationRegistry(std::move(locationRegistry)),
      unitSpawnerGroupRegistry(std::move(unitSpawnerGroupRegistry)),
      spawnVisualRegistry(std::move(spawnVisualRegistry)),
      interactionVisualConfigRegistry(std::move(interactionVisualConfigRegistry)) {}

Task<> PreloadAssetsActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const Ref<DependencyTree> building = &tree;
    Collect();
    // The load goes on after this call has returned, so the callback holds a Ref to the activator;
    // Progress() reads the field that it writes.
    const Ref<PreloadAssetsActivator> self = this;
    co_await preloader->PreloadAsync([self](float value) { self->progress = value; });
    Core::ContentExtensions::RunGC();
    // Start-up and loading upload in large slices; the battle keeps the frame for itself.
    OnlineServices::SetAsyncUploadTimeSlice(BattleUploadTimeSliceMs);
    // If the load throws, the coroutine ends before this line and Completed is not registered.
    building->Register(MakeRef<Completed>());
}

// Fills the preloader afresh: Clear comes before the first Add, so nothing from an earlier run
// stays in the list. The location is the one that the store names as current, so that state must
// be set before the warm-up starts.
void PreloadAssetsActivator::Collect() {
    const Rules::LocationEntry& location =
        locationRegistry->Get(store->Get<State::PlayerLocationState>()->CurrentLocationId);
    const WarmUpSets sets = WarmUpSets::OfLocation(location, *unitSpawnerGroupRegistry);
    preloader->Clear();
    for (const Core::UnitId unit : sets.Units) {
        preloader->Add(unit);
    }
    for (const Core::TrapId trap : sets.Traps) {
        preloader->Add(trap);
    }
    CollectPlayer();
    CollectEffects();
    // Goes through the whole registry and not just the interactions of this location.
    for (const auto& [id, interaction] : *interactionVisualConfigRegistry) {
        preloader->Add(interaction.Animations);
    }
}

// Weapons and the class are added by id alone, while armor and looks also need the sex, which is
// read once for both loops.
void PreloadAssetsActivator::CollectPlayer() {
    const Ref<State::PlayerInventoryState> inventory = store->Get<State::PlayerInventoryState>();
    const Ref<State::CustomizationState> customization = store->Get<State::CustomizationState>();
    for (const Core::WeaponId weapon : WarmUpSets::WeaponsOf(*inventory)) {
        preloader->Add(weapon);
    }
    preloader->Add(store->Get<State::PlayerClassState>()->CurrentClassId);
    const State::Sex sex = store->Get<State::PlayerState>()->Sex;
    for (const Core::ArmorId armor : WarmUpSets::ArmorOf(*inventory, *customization)) {
        preloader->Add(armor, sex);
    }
    for (const Core::UnitCustomizationId look : WarmUpSets::CustomizationsOf(*customization)) {
        preloader->Add(look, sex);
    }
}

// Loot effects are taken from the whole registry. The labyrinth's two spawn effects are added
// along with the default one whatever the location is.
void PreloadAssetsActivator::CollectEffects() {
    for (const auto& [id, loot] : *lootVFXConfigRegistry) {
        preloader->AddVfx(loot.VFXBlueprint);
    }
    const SpawnVisualEntry& spawns = spawnVisualRegistry->GetSingleton();
    preloader->AddVfx(spawns.LabyrinthSpawn.EliteSpawnEffect);
    preloader->AddVfx(spawns.LabyrinthSpawn.SpawnEffect);
    preloader->AddVfx(spawns.DefaultSpawnEffect);
}

} // namespace Orvane::Battle

// The same four entry types stand under ORVANE_DESCRIBED_ONCE in presentation_registries.h; keep
// the two lists alike.
ORVANE_DESCRIBE_HERE(Orvane::Battle::AltarDesiresVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::BiomVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::InteractionVisualConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ItemModifierVisualRegistry::Entry)
