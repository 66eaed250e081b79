#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/declarations.h"
#include "model/global_map/selection_state.h"
#include "platform/scene/routine.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/declarations.h"
#include "rules/global_map/node_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::GlobalMap {

// On entering the map: a node that reputation opens gets its state, and one whose reputation has come since is
// revealed, still locked and under fog for its fog to lift.
class UnlockLocationController final : public ObjectComponent {
public:
    static StoreEvents GetInitEvents(const Model::IReputationRestrictionsProvider& restrictions,
                                     const Rules::GlobalMapNodeRegistry& registry, const State::GlobalMapState& state);

private:
    void Init() override { TryInitAndUnlockLocation(); }
    void TryInitAndUnlockLocation();

    Need<IStore> store;
    Need<State::GlobalMapState> globalMapState;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<State::DiariesState> diariesState;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;

    ORVANE_FIELDS(store, globalMapState, restrictionsProvider, diariesState, globalMapNodeRegistry)
};

// A moment after a node is unlocked, opens its screen, unless another node was selected meanwhile.
class UnlockGlobalMapLocationController final : public ObjectComponent {
    void OnLocationUnlocked(const State::NodeUnlockedEvent& event);
    void OnSelectedLocation(const Model::GlobalMapSelectionNodeChangedEvent& event);
    Routine OpenLocationInfoDelayed(Core::GlobalMapNodeId node);

    Need<IStore> store;
    Need<State::GlobalMapState> globalMapState;
    Need<Rules::GlobalMapNodeVisualRegistry> nodeVisualRegistry;
    float openInfoDelay = 1.5f;

    Core::GlobalMapNodeId openingNodeId;
    Routine opening;

    ORVANE_FIELDS(store, globalMapState, nodeVisualRegistry, openInfoDelay)
    ORVANE_HANDLERS(OnLocationUnlocked, OnSelectedLocation)
};

// Records, when its scene starts, whether that is the map, and when the player came.
class GlobalMapIsActiveController final : public ObjectComponent {
    void Init() override;

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    bool isGlobalMap = true;

    ORVANE_FIELDS(store, timeProvider, isGlobalMap)
};

// Counts a visit of every location the player goes to, and of its node's tier.
class GlobalMapLocationVisitController final : public ObjectComponent {
    void OnLocationChanged(const State::PlayerCurrentLocationChangedEvent& event);

    Need<IStore> store;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<State::DiariesState> diariesState;

    ORVANE_FIELDS(store, globalMapProvider, restrictionsProvider, diariesState)
    ORVANE_HANDLERS(OnLocationChanged)
};

} // namespace Orvane::Client::GlobalMap
