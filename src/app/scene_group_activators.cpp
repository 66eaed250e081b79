/*
 * Sets up the groups of the location, global map and class selection scenes and reports each as
 * loaded. The location only registers further activators, one of which waits for the player, while
 * the other two do their own waiting. All three paths end alike: an event goes to the store, then
 * a mark is placed on the scene's group and a shared marker is defined in the static group. The
 * current mark is kept in process state, so that when two scenes overlap the older one cannot
 * remove the newer one's marker.
 */
#include "app/scene_group_activators.h"

#include "app/feature_service_activators.h"
#include "battle/client/player/player_entity.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "client/container_screens/player_items_location_activator.h"
#include "client/location_state/location_state_provider_activator.h"
#include "client/quest_progress/quest_game_group_installer.h"
#include "client/scenarios/scenario_installers.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "configuration/registry/config_serializer.h"
#include "core/container/group_component.h"
#include "core/container/static_group.h"
#include "model/flow/flow_events.h"
#include "model/flow/load_operations_state.h"
#include "model/global_map/global_map_markers.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/process_state.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/unit_spawner_group_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/settings/video_settings_registry.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::App {
namespace {

// The mark of the scene whose load was completed last.
struct CurrentLoadCompletedMark {
    // Overwritten by each Place, so it names the newest mark even while an older scene's mark
    // still exists.
    Handle<LoadCompletedMark> Mark;
};

} // namespace

// The mark is recorded as current before the marker is defined, so from then on the destruction of
// an older mark leaves the marker alone.
void LoadCompletedMark::Place(GroupComponent& group) {
    ProcessState::Get<CurrentLoadCompletedMark>().Mark = group.Owner().AddComponent<LoadCompletedMark>();
    StaticGroup::Instance()->Define(Model::LoadCompleted::Instance());
}

// A scene that has finished loading before the last one went keeps its marker.
void LoadCompletedMark::OnDestroyed() {
    // Taken by reference, because the reset below must reach the shared value. Example: scene A
    // places its mark, then B places its own; when A goes, current is B's mark and A returns
    // early. If A goes before B has loaded, current is not another live mark and the marker is
    // removed.
    Handle<LoadCompletedMark>& current = ProcessState::Get<CurrentLoadCompletedMark>().Mark;
    if (current && current.Get() != this) {
        return;
    }
    current = nullptr;
    // The static group may already be gone, and the marker may no longer be defined in it;
    // Undefine runs only when both are there.
    const Handle<StaticGroup> staticGroup = StaticGroup::Instance();
    if (staticGroup && staticGroup->Cast<Model::LoadCompleted>()) {
        staticGroup->Undefine(Model::LoadCompleted::Instance());
    }
}

// Nothing is awaited here: the waiting is left to the registered activators, and the task returned
// is already complete.
Task<> GameGroupActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<Battle::PreloadAssetsActivator>();
    tree.Register<GameLogicLoadedActivator>();
    tree.Register<Client::LocationState::LocationStateProviderActivator>();
    tree.Register<Client::ContainerScreens::PlayerItemsLocationActivator>();
    tree.Register<BattlePassUpdateActivator>();
    Client::QuestProgress::QuestGameGroupInstaller::Install(tree);
    Client::Scenarios::LocationScenarioComponentsInstaller::Install(tree);
    GroupComponent& group = tree.TargetGroup();
    group.Undefine(group.Cast<Configuration::ConfigSerializer>());
    return {};
}

// The two unnamed parameters are not stored. They are there as dependencies: this activator cannot
// be constructed until the completed preload and the shop offers pool can be handed to it.
GameLogicLoadedActivator::GameLogicLoadedActivator(Ref<IStore> store,
                                                   const Ref<Battle::PreloadAssetsActivator::Completed>&,
                                                   const Ref<Client::ShopOffersPool>&)
    : store(std::move(store)) {}

Task<> GameLogicLoadedActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const Handle<GroupComponent> group = &tree.TargetGroup();
    // The group is held by a handle, not a reference, because it may be destroyed between frames.
    // A null handle ends the wait, and WaitForLoadAndNotify then returns without reporting
    // anything.
    co_await FrameAwaitable::WaitWhile([group] { return group && !group->Cast<Battle::PlayerEntity>(); });
    co_await WaitForLoadAndNotify(group, store);
}

// Static, so that the global map can share it. Both parameters are taken by value: the coroutine
// keeps its own copies across the frames it is suspended.
Task<> GameLogicLoadedActivator::WaitForLoadAndNotify(Handle<GroupComponent> targetGroup, Ref<IStore> store) {
    co_await FrameAwaitable::WaitWhile([targetGroup] {
        // Both markers are needed, in whichever order they come: with the screens loaded but not
        // the scene, the condition stays true and the wait goes on.
        return targetGroup && !(targetGroup->Cast<UI::UIScreensLoaded>() && targetGroup->Cast<Model::SceneLoaded>());
    });
    if (!targetGroup) {
        co_return;
    }
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    LoadCompletedMark::Place(*targetGroup);
}

// Unlike a location, the global map waits for no player entity, only for the screens and the
// scene. The installers run before the first suspension.
Task<> GlobalMapGameGroupActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Client::QuestProgress::QuestGameGroupInstaller::Install(tree);
    Client::Scenarios::GlobalMapScenarioComponentsInstaller::Install(tree);
    const Handle<GroupComponent> group = &tree.TargetGroup();
    co_await GameLogicLoadedActivator::WaitForLoadAndNotify(group, store);
    group->Define(Model::GlobalMapIsActive::Instance());
}

Task<> ClassSelectionGameGroupActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const Rules::BattleConfigEntry& battleConfig = battleConfigRegistry->GetSingleton();
    // The previews come first, so the loaded event cannot go out while they are still loading.
    // After them only the screens are awaited, not the scene marker.
    co_await PreloadClassPreviewsAsync(battleConfig.StartClasses);
    const Handle<GroupComponent> group = &tree.TargetGroup();
    co_await FrameAwaitable::WaitWhile([group] { return group && !group->Cast<UI::UIScreensLoaded>(); });
    if (!group) {
        co_return;
    }
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    LoadCompletedMark::Place(*group);
}

// Gathers everything first and loads it in one call. A class adds one effect, one weapon and four
// armour pieces for both sexes, 1 + 1 + 4 * 2 = 10 entries, so two classes make 20.
Task<> ClassSelectionGameGroupActivator::PreloadClassPreviewsAsync(std::vector<Core::ClassId> startClasses) {
    for (const Core::ClassId classId : startClasses) {
        const Battle::ClassPresentationParameters& parameters =
            classVisualRegistry->Get(classId).PresentationParameters;
        assetsPreloader->AddVfx(classVisualRegistry->Get(classId).PreviewVFX);
        assetsPreloader->Add(parameters.WeaponPreset.Weapon1.Id);
        for (const Core::ArmorId armor : {parameters.ArmorPreset.Helmet, parameters.ArmorPreset.Body,
                                          parameters.ArmorPreset.Pants, parameters.ArmorPreset.Boots}) {
            assetsPreloader->Add(armor, State::Sex::Male);
            assetsPreloader->Add(armor, State::Sex::Female);
        }
    }
    // The callback writes the field that Progress() returns, which is how the loading advance
    // becomes visible outside.
    co_await assetsPreloader->PreloadAsync([this](float value) { progress = value; });
}

} // namespace Orvane::App
