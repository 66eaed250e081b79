#pragma once

#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/npcs/spawned_npcs_state.h"
#include "state/npcs/npcs_state.h"

namespace Orvane::Battle {
class LocationGroup;
}

namespace Orvane::Client::Npc {

// Which character a group belongs to; every component of a character finds it by this.
class NpcIdProvider final : public Data {
public:
    explicit NpcIdProvider(Core::NpcId id) : Id(id) {}

    const Core::NpcId Id;
};

// The root of a character's blueprint, and the group of all its parts.
class NpcGroup final : public GroupComponent {};

// Marks where a character of the location stands, and which way it faces.
class NpcSpawner final : public AutoDefineComponentInGroup<Battle::LocationGroup> {
    void Init() override;

    Need<IStore> store;
    Core::NpcId npcId;

    ORVANE_FIELDS(store, npcId)
};

// Puts each placed character into the location once: those placed already when it comes up, and those placed after.
class SpawnNpcController final : public ObjectComponent {
public:
    void SpawnNpc(const Model::NpcSpawnParameters& parameters);

private:
    void Init() override;
    void OnSwitchedOff() override;
    // Heard before the store applies it, so a character placed already is still told apart.
    void OnNpcSpawned(const Model::NpcSpawnedEvent& spawned);

    Need<Model::SpawnedNpcsState> spawnedNpcsState;
    Need<IStore> store;
    Handle<NpcGroup> npcBlueprint;

    ORVANE_FIELDS(spawnedNpcsState, store, npcBlueprint)
    ORVANE_HANDLERS(OnNpcSpawned)
};

namespace NpcsStateExtensions {

bool WasNpcInteracted(const State::NpcsState& state, Core::NpcId npcId);

} // namespace NpcsStateExtensions

} // namespace Orvane::Client::Npc
