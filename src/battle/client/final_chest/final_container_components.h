#pragma once

#include <vector>

#include "battle/client/final_chest/final_container_record.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/interaction/interaction_stage_providers.h"
#include "configuration/core/generator_registries.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/screens/screen_state.h"
#include "platform/scene/routine.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"
#include "state/locations/locations_state.h"

namespace Orvane::Battle {

namespace FinalContainerUtils {

// Only the owner of a chest may use it.
inline bool IsOwner(const Model::PlayerInGameState& player, const FinalContainer& container) {
    return player.Id == container.OwnerId;
}

} // namespace FinalContainerUtils

// The loot generator of the location's final reward at its tier; defined in the chest's group on the owner's client
// only, so that what needs it is built there alone.
class FinalContainerGenerators final : public ObjectComponent {
public:
    const std::vector<Core::GeneratorId>& Generators() const { return generators; }

private:
    void Init() override;
    void OnFirstFrame() override;

    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Configuration::GeneratorGroupRegistry> groupRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<FinalContainer> container;
    Need<Model::PlayerInGameState> playerInGameState;
    std::vector<Core::GeneratorId> generators;
    bool isDefined = false;

    ORVANE_FIELDS(locationDataProvider, groupRegistry, locationRegistry, container, playerInGameState)
};

// Describes the owner's chest as a loot container: its generator and the slots of its grade.
class LocationFinalContainerConfigProvider final : public AutoDefineComponent, public Model::IContainerConfigProvider {
public:
    Rules::LootContainers::ContainerType ContainerType() const override;
    Core::GeneratorId GeneratorId() const override;
    Core::ContainerSlotsConfigId SlotsConfigId() const override;

private:
    Need<FinalContainerGenerators> finalContainerGenerators;
    Need<Rules::FinalContainerGradeRegistry> finalContainerGradeRegistry;
    Need<SelfFinalContainer> selfFinalContainer;

    ORVANE_FIELDS(finalContainerGenerators, finalContainerGradeRegistry, selfFinalContainer)
};

// Closed, then opened with its rewards inside, then spent once emptied or when it came consumed.
class FinalContainerInteractionStageProvider final : public ContainerInteractionStageProvider {
    Model::InteractionStage GetStage() const override;

    Need<FinalContainer> finalContainer;

    ORVANE_FIELDS(finalContainer)
};

// Makes the owner's chest usable, and keeps its stage as its container changes; while the box screen is open on it,
// the stage waits for the screen to close.
class LocationFinalContainerInteractionController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnStoredChange(const State::LocationContainerStateChangedEvent& change);
    void OnRuntimeChange(const Model::RuntimeLocationContainerStateChangedEvent& change);
    void OnStoredOpened(const State::LocationContainerOpenedEvent& opened);
    void OnRuntimeOpened(const Model::RuntimeLocationContainerOpenedEvent& opened);
    void OnScreen(const StateChanged<Model::ScreenState>& change);
    bool IsOwnContainer(int containerId) const;
    Routine UpdateStageNextFrame();

    Need<IStore> store;
    Need<IInteractionStageProvider> interactionStageProvider;
    Need<Model::IInteractableObjectIdProvider> interactableObjectIdProvider;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<FinalContainer> container;
    bool isDirty = false;

    ORVANE_FIELDS(store, interactionStageProvider, interactableObjectIdProvider, currentLocationId, playerInGameState,
                  container)
    ORVANE_HANDLERS(OnStoredChange, OnRuntimeChange, OnStoredOpened, OnRuntimeOpened, OnScreen)
};

} // namespace Orvane::Battle
