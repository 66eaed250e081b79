#pragma once

#include <optional>
#include <vector>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/class_progress/player_unit_sync.h"
#include "client/minimap/active_minimap_icons_state.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/data.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/interactable_object_type.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/players_count_data.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_events.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/match/battle_exit_events.h"
#include "rules/locations/location_registry.h"
#include "state/locations/locations_state.h"

namespace Orvane::Battle {
class FinalContainerGenerators;
} // namespace Orvane::Battle

namespace Orvane::Client::Minimap {

// A world object that is shown on the minimap, with the look its own condition calls for.
class IMinimapIconReference : public virtual Object {
public:
    virtual Handle<Transform> FollowedTransform() const = 0;
    virtual MinimapIconReferenceConfig GetConfig() = 0;
    virtual Handle<GroupComponent> ReferenceGroup() const = 0;
    // Announces a change of look.
    virtual void UpdateReference() = 0;
    // Until cleared with no config, this look replaces the object's own.
    virtual void OverrideConfig(const std::optional<MinimapIconReferenceConfig>& config) = 0;
};

// Sent into the static group when a reference's look changed.
struct MinimapIconReferenceUpdatedEvent : Event {
    Handle<IMinimapIconReference> Reference;
};

// Defined in the game group while it is enabled and has what it needs, so that the minimap shows it exactly then.
class MinimapIconReferenceBase : public AutoDefineComponentInGroup<GameGroup>, public IMinimapIconReference {
public:
    Handle<Transform> FollowedTransform() const override;
    MinimapIconReferenceConfig GetConfig() override;
    Handle<GroupComponent> ReferenceGroup() const override;
    void UpdateReference() override;
    void OverrideConfig(const std::optional<MinimapIconReferenceConfig>& config) override;

protected:
    virtual MinimapIconReferenceConfig GetConfigInternal() = 0;

private:
    std::optional<MinimapIconReferenceConfig> configOverride;
};

// A unit or box whose look follows the life of its marker: `Dead` for phantoms and traps.
class PhantomMinimapIconReference final : public MinimapIconReferenceBase {
    MinimapIconReferenceConfig GetConfigInternal() override { return deadMarker ? dead : normal; }
    void OnDeadMarker(const Battle::Dead&) { UpdateReference(); }

    Optional<Battle::Dead> deadMarker;
    MinimapIconReferenceConfig normal;
    MinimapIconReferenceConfig dead;

    ORVANE_FIELDS(deadMarker, normal, dead)
    ORVANE_HANDLERS((OnDeadMarker, OnDefined | OnUndefined))
};

class TrapMinimapIconReference final : public MinimapIconReferenceBase {
    MinimapIconReferenceConfig GetConfigInternal() override { return dead ? destroy : ready; }
    void OnDeadMarker(const Battle::Dead&) { UpdateReference(); }

    Optional<Battle::Dead> dead;
    MinimapIconReferenceConfig ready;
    MinimapIconReferenceConfig destroy;

    ORVANE_FIELDS(dead, ready, destroy)
    ORVANE_HANDLERS((OnDeadMarker, OnDefined | OnUndefined))
};

class RoomObjectMinimapIconReference final : public MinimapIconReferenceBase {
    MinimapIconReferenceConfig GetConfigInternal() override { return roomIsLocked ? roomLocked : roomUnlocked; }
    void OnRoomLock(const Model::RoomIsLocked&) { UpdateReference(); }

    Optional<Model::RoomIsLocked> roomIsLocked;
    MinimapIconReferenceConfig roomLocked;
    MinimapIconReferenceConfig roomUnlocked;

    ORVANE_FIELDS(roomIsLocked, roomLocked, roomUnlocked)
    ORVANE_HANDLERS((OnRoomLock, OnDefined | OnUndefined))
};

class NpcMinimapIconReference final : public MinimapIconReferenceBase {
    MinimapIconReferenceConfig GetConfigInternal() override { return normal; }

    MinimapIconReferenceConfig normal;

    ORVANE_FIELDS(normal)
};

// Placed by quest tracking where a quest target has no reference of its own.
class MinimapFakeQuestIconReference final : public MinimapIconReferenceBase {
public:
    Handle<GroupComponent> ReferenceGroup() const override;
    void OverrideGroup(const Handle<GroupComponent>& group) { groupOverride = group; }

private:
    MinimapIconReferenceConfig GetConfigInternal() override { return config; }

    Handle<GroupComponent> groupOverride;
    MinimapIconReferenceConfig config;

    ORVANE_FIELDS(config)
};

struct MineStageIconConfig {
    Battle::InteractionStage Stage = Battle::InteractionStage::First;
    MinimapIconReferenceConfig Config;

    ORVANE_FIELDS(Stage, Config)
};

class MineMinimapIconReference final : public MinimapIconReferenceBase {
    // Throws when no entry is for the current stage.
    MinimapIconReferenceConfig GetConfigInternal() override;
    void OnStageChanged(const Battle::InteractionStageChangedEvent&) { UpdateReference(); }

    Need<Battle::IInteractionStageProvider> currentInteractionStage;
    std::vector<MineStageIconConfig> Stages;

    ORVANE_FIELDS(currentInteractionStage, Stages)
    ORVANE_HANDLERS(OnStageChanged)
};

class MazeMinimapIconReference final : public MinimapIconReferenceBase {
    MinimapIconReferenceConfig GetConfigInternal() override;
    void OnStageChanged(const Battle::InteractionStageChangedEvent&) { UpdateReference(); }

    Need<Battle::IInteractionStageProvider> stageProvider;
    MinimapIconReferenceConfig active;
    MinimapIconReferenceConfig disabled;

    ORVANE_FIELDS(stageProvider, active, disabled)
    ORVANE_HANDLERS(OnStageChanged)
};

// A player: the local one, others, in player-versus-player mode, dead or knocked down.
class PlayerMinimapIconReference final : public MinimapIconReferenceBase {
    MinimapIconReferenceConfig GetConfigInternal() override;
    void OnUnitStates(const StateChanged<Battle::UnitStates>&);
    void OnPlayerInGame(const StateChanged<Model::PlayerInGameState>&) { UpdateReference(); }
    void OnDeadMarker(const Battle::Dead&) { UpdateReference(); }
    void OnKnockdownMarker(const Battle::Knockdown&) { UpdateReference(); }
    void OnPartyMembers(const StateChanged<Party::CustomPartyMembersState>&) { UpdateReference(); }
    bool IsPvPModeActive() const;
    bool IsPartyMember() const;

    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Model::PlayerInGameState> playerState;
    Need<Battle::UnitStates> unitStates;
    Optional<Party::CustomPartyMembersState> partyState;
    Optional<Battle::Dead> deadMarker;
    Optional<Battle::Knockdown> knockdownMarker;
    MinimapIconReferenceConfig local;
    MinimapIconReferenceConfig normal;
    MinimapIconReferenceConfig pvpMode;
    MinimapIconReferenceConfig partyMember;
    MinimapIconReferenceConfig dead;
    MinimapIconReferenceConfig knockedDownNonPartyMember;
    bool wasPvpModeActive = false;

    ORVANE_FIELDS(networkObjectId, playerState, unitStates, partyState, deadMarker, knockdownMarker, local, normal,
                  pvpMode, partyMember, dead, knockedDownNonPartyMember)
    ORVANE_HANDLERS(OnUnitStates, OnPlayerInGame, OnPartyMembers, (OnDeadMarker, OnDefined | OnUndefined),
                    (OnKnockdownMarker, OnDefined | OnUndefined))
};

// Whether a container of the location's memory was opened, and whether it holds nothing.
struct ContainerFlags {
    bool IsOpened = false;
    bool IsEmpty = false;

    bool operator==(const ContainerFlags&) const = default;
};

// A box in a location: closed, opened with something left, or emptied.
class ContainerMinimapIconReference : public MinimapIconReferenceBase {
protected:
    MinimapIconReferenceConfig GetConfigInternal() override;

private:
    void OnLocations(const StateChanged<State::LocationsState>&) { Refresh(); }
    void OnRuntimeLocation(const StateChanged<Model::RuntimeLocationState>&) { Refresh(); }
    void Refresh();

    Need<Model::LocationStateProvider> location;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    MinimapIconReferenceConfig closed;
    MinimapIconReferenceConfig opened;
    MinimapIconReferenceConfig empty;
    ContainerFlags flags;

    ORVANE_FIELDS(location, interactableObjectId, closed, opened, empty)
    ORVANE_HANDLERS(OnLocations, OnRuntimeLocation)
};

// The player's own final chest. The chest's generators are defined only on its owner's client, so another member's
// chest has no icon.
class FinalContainerMinimapIconReference final : public ContainerMinimapIconReference {
    Need<Battle::FinalContainerGenerators> finalContainerGenerators;

    ORVANE_FIELDS(finalContainerGenerators)
};

// What a dead unit leaves to be searched: hidden once nothing is left, or while the location keeps nothing of it.
class UnitContainerMinimapIconReference final : public MinimapIconReferenceBase {
public:
    // Shown by nothing.
    static const MinimapIconReferenceConfig Empty;

private:
    MinimapIconReferenceConfig GetConfigInternal() override;
    void OnLocations(const StateChanged<State::LocationsState>&) { Refresh(); }
    void OnRuntimeLocation(const StateChanged<Model::RuntimeLocationState>&) { Refresh(); }
    void Refresh();

    Need<Model::LocationStateProvider> location;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    MinimapIconReferenceConfig normal;
    bool isEmpty = false;

    ORVANE_FIELDS(location, interactableObjectId, normal)
    ORVANE_HANDLERS(OnLocations, OnRuntimeLocation)
};

// A station: locked until it is repaired.
class EquipmentMinimapIconReference final : public MinimapIconReferenceBase {
    void Init() override { wasRepaired = equipmentStateProvider->IsRepaired(); }
    MinimapIconReferenceConfig GetConfigInternal() override;
    void OnEquipments(const StateChanged<State::EquipmentsState>&);

    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    MinimapIconReferenceConfig repaired;
    MinimapIconReferenceConfig locked;
    bool wasRepaired = false;

    ORVANE_FIELDS(equipmentStateProvider, repaired, locked)
    ORVANE_HANDLERS(OnEquipments)
};

// A unit of the configuration, alive or dead, as its kind's minimap look says. A kind without a look has no icon.
class UnitMinimapIconReference final : public MinimapIconReferenceBase {
    void Init() override;
    bool IsDefinable() const override { return entry != nullptr; }
    MinimapIconReferenceConfig GetConfigInternal() override;
    void OnDeadMarker(const Battle::Dead&) { Refresh(); }
    void OnLocations(const StateChanged<State::LocationsState>&) { Refresh(); }
    void OnRuntimeLocation(const StateChanged<Model::RuntimeLocationState>&) { Refresh(); }
    void Refresh();

    Need<Battle::UnitIdProvider> unitIdProvider;
    Need<Model::LocationStateProvider> location;
    Need<ClassProgress::UnitMinimapVisualRegistry> unitMinimapVisualRegistry;
    Optional<Model::IInteractableObjectIdProvider> interactableObjectId;
    Optional<Battle::Dead> deadMarker;
    const ClassProgress::UnitMinimapVisualEntry* entry = nullptr;

    ORVANE_FIELDS(unitIdProvider, location, unitMinimapVisualRegistry, interactableObjectId, deadMarker)
    ORVANE_HANDLERS((OnDeadMarker, OnDefined | OnUndefined), OnLocations, OnRuntimeLocation)
};

// Turns the coming, changing and going of references into the minimap's state. The references defined before it came
// up, such as the folk a location places before its HUD, are taken up when it starts.
class MinimapIconsController final : public ObjectComponent {
    void Init() override;
    void OnReferenceDefined(const IMinimapIconReference& reference);
    void OnReferenceUndefined(const IMinimapIconReference& reference);
    void OnReferenceUpdated(const MinimapIconReferenceUpdatedEvent& updated);
    void OnBeforeBattleExit(const Model::BeforeBattleExit&);
    void UpdateMinimapIconReference(IMinimapIconReference* reference);
    void RemoveMinimapIconReference(const IMinimapIconReference* reference);

    Need<IStore> store;
    Optional<IMinimapIconReference, Pick::All> references;

    ORVANE_FIELDS(store, references)
    ORVANE_HANDLERS((OnReferenceDefined, OnDefined), (OnReferenceUndefined, OnUndefined), OnReferenceUpdated,
                    OnBeforeBattleExit)
};

// Keeps the player count under the minimap of a farm location, at most every five seconds; a first count of nobody,
// taken before the players came, gives way at once.
class MinimapPlayerCounterController final : public ObjectComponent {
public:
    static constexpr float UPDATE_INTERVAL = 5.0f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateState();

    Need<IStore> store;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Model::PlayersCountData> playersCountData;
    Need<Rules::LocationRegistry> locationRegistry;
    bool isActive = false;
    float timer = 0;
    int currentPlayersCount = 0;

    ORVANE_FIELDS(store, currentLocationId, playersCountData, locationRegistry)
};

} // namespace Orvane::Client::Minimap
