#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/render/objects/target_markers.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_progress_state.h"
#include "model/match/match_switcher.h"
#include "platform/scene/routine.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::MatchFlow {

// Where a transition's look goes, and the size of its marker.
class LocationTransitionView final : public Component {
public:
    // Only a transition of the location that leads somewhere is shown.
    void UpdateView(const Rules::LocationTransitionSpawn* transition, Core::LocationId target);

private:
    Routine LoadVisual(AssetReference reference);
    void UpdateMarkerSize(const Rules::LocationTransitionSpawn& transition);

    Handle<SceneObject> root;
    Handle<Battle::TargetMarkerProvider> targetMarkerProvider;

    ORVANE_FIELDS(root, targetMarkerProvider)
};

// A way elsewhere, stood at a spawn point of the location: used by the player, it leaves once, unless the location's
// progress still locks it.
class LocationTransitionControllerBase : public ObjectComponent {
public:
    // The transition of the location at this spawner's point; null when none is.
    const Rules::LocationTransitionSpawn* GetCurrentTransition() const;
    // The location that the current transition names, when there is such a location; none otherwise.
    Core::LocationId GetNextLocation() const;

protected:
    virtual void Initialize();
    virtual bool IsTransitionLocked() const { return locationProgress->IsTransitionLocked; }
    virtual Core::LocationId GetTargetLocation() const = 0;
    virtual Routine GoToLocation() = 0;

    void Init() override { Initialize(); }
    void OnObjectInteracted(const Battle::ObjectInteracted&);

    Need<IStore> store;
    Need<Rules::LocationRegistry> locations;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Model::LocationProgressState> locationProgress;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    float timeBeforeTransition = 0.5f;
    Handle<LocationTransitionView> view;
    AssetReference restrictionIcon;
    Core::UILocalizationId killEnemiesToGoFurtherId;
    Core::LocationId targetLocationId;
    bool isTransitionInProgress = false;

    ORVANE_FIELDS(store, locations, currentLocationId, locationProgress, localizationProvider, localizationState,
                  timeBeforeTransition, view, restrictionIcon, killEnemiesToGoFurtherId)
    ORVANE_HANDLERS(OnObjectInteracted)
};

// Leaves for the location that the transition names, through matchmaking.
class LocationDirectTransitionController final : public LocationTransitionControllerBase {
    Core::LocationId GetTargetLocation() const override { return GetNextLocation(); }
    Routine GoToLocation() override;
};

// Asks to move the whole match to the stage that the transition names; one that names none leads nowhere.
class LocationStageTransitionController final : public LocationTransitionControllerBase {
    Core::LocationId GetTargetLocation() const override { return GetNextLocation(); }
    Routine GoToLocation() override;
};

} // namespace Orvane::Client::MatchFlow
