#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/content/asset_reference.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/routine.h"
#include "rules/declarations.h"

namespace Orvane::Model {
struct LocationExitDone;
class PlayersCountData;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ArenaEntry;
struct ArenaRegistry;
struct UnitTypeRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {

class Dead;
class IUnitBonesProvider;
class IUnitVisualProvider;
class Knockdown;
class UnitRendererController;
class UnitStates;
struct Resurrect;
struct SpawnVisualEntry;
struct SpawnVisualRegistry;

// Seen by a unit, it keeps the unit's default spawn effect from showing: something else shows its spawn.
class IDefaultSpawnEffectBlocker : public virtual Object {};

// The default spawn effect on a unit that comes back to life, a spawned one included.
class RespawnVFXController final : public ObjectComponent {
    void Init() override;
    void OnDisabled() override;
    void OnResurrect(const Resurrect&);
    Routine Respawn();

    Need<IUnitBonesProvider> bones;
    Need<Relay::NetworkObjectId> networkObjectId;
    Need<UnitStates> unitStates;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<SpawnVisualRegistry> spawnVisualRegistry;
    Need<UnitRendererController> unitRendererController;
    Not<IDefaultSpawnEffectBlocker> defaultSpawnEffectBlocker;
    float delay = 0.025f;
    AssetReference spawnAssetRef;
    Routine respawning;

    ORVANE_FIELDS(bones, networkObjectId, unitStates, playerInGameState, spawnVisualRegistry, unitRendererController,
                  defaultSpawnEffectBlocker, delay)
    ORVANE_HANDLERS(OnResurrect)
};

// In a maze every unit rises out of the maze's own effect: hidden until it has played, then faded in from black.
class MazeSpawnVFXController final : public ObjectComponent, public IDefaultSpawnEffectBlocker {
    void Init() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnSpawnedUnitVisualProvider(const IUnitVisualProvider& provider);
    void OnExitFromLocationFinished(const Model::LocationExitDone&);
    void Disable();
    Routine EnableLater();
    Routine Spawn(Ref<IUnitVisualProvider> provider);

    Need<Rules::ArenaRegistry> arenaRegistry;
    Need<SpawnVisualRegistry> spawnVisualRegistry;
    Need<Rules::UnitConfigRegistry> unitConfigRegistry;
    Need<Rules::UnitTypeRegistry> unitTypeRegistry;
    const Rules::ArenaEntry* arenaConfig = nullptr;
    const SpawnVisualEntry* spawnConfig = nullptr;
    // By identity; the kept references stop an address from coming back for another unit.
    OrderedSet<const IUnitVisualProvider*> spawnedUnits;
    std::vector<Ref<IUnitVisualProvider>> keptUnits;
    bool isEnabled = false;
    Handle<GroupComponent> definedIn;
    Routine enabling;
    std::vector<Routine> spawning;

    ORVANE_FIELDS(arenaRegistry, spawnVisualRegistry, unitConfigRegistry, unitTypeRegistry)
    ORVANE_HANDLERS((OnSpawnedUnitVisualProvider, OnDefined), OnExitFromLocationFinished)
};

// Tells the party that the local player went down, died or came back. The first return to life, that of the spawn,
// is not told.
class PlayerLifeCycleSignalController final : public ObjectComponent {
    void OnKnockdown(const Knockdown&) { SendSignal(knockdownId); }
    void OnDead(const Dead&) { SendSignal(deadId); }
    void OnResurrect(const Resurrect&);
    void SendSignal(Core::TeamSignalId id);

    Need<Model::PlayersCountData> playersCountData;
    Core::TeamSignalId knockdownId;
    Core::TeamSignalId deadId;
    Core::TeamSignalId resurrectId;
    bool isInitialized = false;

    ORVANE_FIELDS(playersCountData, knockdownId, deadId, resurrectId)
    ORVANE_HANDLERS((OnKnockdown, OnDefined), (OnDead, OnDefined), OnResurrect)
};

// The same signals from the local player's unit, while there is somebody to tell.
class UnitLifeCycleSignalController final : public ObjectComponent {
    void OnKnockdown(const Knockdown&) { SendSignal(knockdownId); }
    void OnDead(const Dead&) { SendSignal(deadId); }
    void OnResurrect(const Resurrect&) { SendSignal(resurrectId); }
    void SendSignal(Core::TeamSignalId id);

    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Model::PlayerInGameState> playerState;
    Need<Model::PlayersCountData> playersCountData;
    Core::TeamSignalId knockdownId;
    Core::TeamSignalId deadId;
    Core::TeamSignalId resurrectId;

    ORVANE_FIELDS(networkObjectId, playerState, playersCountData, knockdownId, deadId, resurrectId)
    ORVANE_HANDLERS((OnKnockdown, OnDefined), (OnDead, OnDefined), OnResurrect)
};

// A unit that comes back to life is no longer dead in its group.
class UnitDeadUndefineController final : public ObjectComponent {
    void OnResurrect(const Resurrect&);

    Optional<Dead> dead;

    ORVANE_FIELDS(dead)
    ORVANE_HANDLERS(OnResurrect)
};

} // namespace Orvane::Battle
