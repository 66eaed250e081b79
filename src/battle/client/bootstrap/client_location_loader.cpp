/*
 * Loads a location by switching scenes and building its logic side by side, then joins the two.
 * The game group is built outside the scene and moved into it once both are ready, and SceneLoaded
 * is defined last. The shared CurrentSceneInstance remembers what was built, so that the next load
 * can remove it first.
 */
#include "battle/client/bootstrap/client_location_loader.h"

#include "core/content/content_extensions.h"
#include "model/flow/flow_events.h"
#include "model/locations/current_location_id.h"
#include "platform/base/async/waits.h"
#include "platform/device/crash_report.h"
#include "platform/online/online_services.h"

namespace Orvane::Battle {

Task<Handle<BattleGroup>> ClientLocationLoader::LoadLocationAsync(Core::LocationId locationId,
                                                                  Rules::LocationEntry location) {
    OnlineServices::SetAsyncUploadTimeSlice(UploadTimeSliceMs);
    CrashReport::SetUserMetadata("LocationId", std::to_string(locationId.Value));
    // Both tasks are started before either is awaited, so the building does not wait for the
    // scene.
    const auto switchingScene = Model::BootstrapUtils::SwitchScenesAsync(*downloadController, location.SceneReference);
    const auto buildingGroups = InstantiateLogicAsync(locationId, location.LogicReference);

    const Handle<Scene> scene = co_await switchingScene;
    currentSceneInstance->Value = scene;
    const Groups groups = co_await buildingGroups;

    // From here on the groups live and die with the scene.
    groups.Game->Owner().SetParent(nullptr);
    scene->Add(groups.Game->Owner());
    groups.Game->Define(Model::SceneLoaded::Instance());
    co_return groups.Battle;
}

Task<ClientLocationLoader::Groups> ClientLocationLoader::InstantiateLogicAsync(Core::LocationId locationId,
                                                                               AssetReference logicReference) {
    using Core::ContentExtensions::InstantiateObjectAsync;
    // This has to come first: the fields that name the previous group and logic are overwritten
    // below.
    co_await RemovePreviousLogicAsync();

    // Under the static group it survives the switch of scenes that is under way.
    const Handle<SceneObject> game =
        co_await InstantiateObjectAsync(gameGroupReference->Value, StaticGroup::Instance());
    const Handle<GameGroup> gameGroup = game->GetComponent<GameGroup>();
    // Noted at once, so that the next load clears it away even if the logic cannot be loaded.
    currentSceneInstance->GameGroup = gameGroup;
    currentSceneInstance->LogicReference = logicReference;
    const Handle<SceneObject> logic = co_await InstantiateObjectAsync(logicReference, game);

    co_await NextFrame();
    co_await NextFrame();
    // The location id is defined before the battle group is instantiated.
    gameGroup->Define(MakeRef<Model::CurrentLocationId>(locationId));
    co_return Groups{gameGroup, co_await battleGroupReference->InstantiateAsync(logic)};
}

Task<> ClientLocationLoader::RemovePreviousLogicAsync() {
    if (Core::ContentExtensions::IsKeyValid(currentSceneInstance->LogicReference)) {
        // The exchange empties the stored reference as it is released, so a later load does not
        // release it again.
        Core::ContentExtensions::ReleaseSafe(std::exchange(currentSceneInstance->LogicReference, {}));
    }
    const Handle<GameGroup> previous = currentSceneInstance->GameGroup;
    if (previous) {
        previous->Owner().Destroy();
    }
    // The handle turns false once the group is really gone, which can be some frames after
    // Destroy. Without a previous group the loop ends at once.
    while (previous) {
        co_await NextFrame();
    }
}

} // namespace Orvane::Battle
