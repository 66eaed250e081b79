#pragma once

#include "battle/core/world/battle_group.h"
#include "battle/locations/scene/location_loading.h"
#include "core/container/injected.h"
#include "core/container/static_group.h"
#include "core/ids/ids.h"
#include "model/flow/scene_loading.h"
#include "platform/base/async/task.h"
#include "platform/content/asset_reference.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

// Switches to the scene of a location, and meanwhile builds game group, logic and battle group, one inside the other.
// The battle's world waits for the SceneLoaded that ends both.
class ClientLocationLoader final : public ILocationLoader {
public:
    // Textures and meshes of a location upload in large slices of each frame while it loads.
    static constexpr int UploadTimeSliceMs = 10;

    Task<Handle<BattleGroup>> LoadLocationAsync(Core::LocationId locationId, Rules::LocationEntry location) override;

private:
    struct Groups {
        Handle<GameGroup> Game;
        Handle<BattleGroup> Battle;
    };

    Task<Groups> InstantiateLogicAsync(Core::LocationId locationId, AssetReference logicReference);
    Task<> RemovePreviousLogicAsync();

    Need<BattleGroupReference> battleGroupReference;
    Need<GameGroupReference> gameGroupReference;
    Need<Model::CurrentSceneInstance> currentSceneInstance;
    Need<Model::IDownloadController> downloadController;

    ORVANE_FIELDS(battleGroupReference, gameGroupReference, currentSceneInstance, downloadController)
};

} // namespace Orvane::Battle
