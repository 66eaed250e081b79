/*
 * Declares three components around a closed part of a location: its door, the notice given to a
 * player who comes near, and the rank display. The first two react to events and the third to
 * store state; they don't call one another. Each decides for itself whether the part is shut, the
 * door and the notice from the flags in their events and the display by comparing ranks.
 */
#pragma once

#include "battle/locations/scene/location_groups.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_events.h"
#include "platform/animation/animator.h"
#include "platform/animation/name_id.h"
#include "platform/navigation/scene_pieces.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/rank_preview.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchFlow {

// The door of a location part: shut and in the way until the player's rank opens it.
class LocationPartDoorController final : public ObjectComponent {
public:
    // Passing true shuts the door: the obstacle is enabled and the animator's locked flag is set.
    // Either piece may be absent, and the other still follows the value.
    void SetLocationPartDoorEnabled(bool value);

private:
    // The event tells whether the part is open while the door takes whether it is shut, hence the
    // negation.
    void OnLocationPartPlayerAccessChanged(const Model::LocationPartPlayerAccessChangedEvent& access) {
        SetLocationPartDoorEnabled(!access.IsOpenToPlayer);
    }

    static constexpr Animation::NameId isLockedId = "IsLocked";

    Need<Battle::LocationPartGroup> locationPartGroup;
    Need<State::GlobalMapState> globalMapState;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Rules::LocationRegistry> locationRegistry;
    Handle<Animation::Animator> doorVisual;
    Handle<Navigation::NavigationObstacle> obstacle;

    ORVANE_FIELDS(locationPartGroup, globalMapState, globalMapProvider, currentLocationId, locationRegistry, doorVisual,
                  obstacle)
    ORVANE_HANDLERS(OnLocationPartPlayerAccessChanged)
};

// Says, for a while, why a door stays shut when the player walks up to it: the player's rank, or a member's.
class LocationPartNotificationController final : public ObjectComponent {
public:
    // Shows the message even if an earlier one is still up, and starts the wait again; the check
    // for that is in the zone handler.
    void ShowMessage(Core::UILocalizationId messageId);

private:
    void Init() override;
    void OnPlayerEnterInLocationPartDoorZone(const Model::PlayerEnterInLocationPartDoorZoneEvent& entered);

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    // In seconds. It is both how long a message stays and how long new ones are held back, so a
    // longer message also means rarer ones.
    float messageDuration = 3;
    // Used when the part is closed to the player.
    Core::UILocalizationId playerLockedMessageId;
    // Used when the part is open to the player but not to all party members.
    Core::UILocalizationId partyLockedMessageId;
    // Given to the popup as its end and compared with the current time on the next zone entry.
    // Init sets it first, so it holds a real time before the handler needs it.
    DateTime messageEndTime;

    ORVANE_FIELDS(store, timeProvider, localizationState, localizationProvider, messageDuration, playerLockedMessageId,
                  partyLockedMessageId)
    ORVANE_HANDLERS(OnPlayerEnterInLocationPartDoorZone)
};

struct LocationPartCurrentState {
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::GlobalMapState> GlobalMapState;
};

struct LocationPartInternalState {
    // Read from the group in OnDefined, which must come before the first search for the part in
    // OnStateChanges; 0 until then.
    int LocationPartId = 0;
    // Set in OnStateChanges from the rank comparison and read in OnRender to show or hide the
    // display.
    bool IsLocked = false;
};

// Over a door: the rank its part asks for, while the location is played below it.
class LocationPartRootUIComponent final
    : public UI::RootUIComponent<LocationPartCurrentState, LocationPartInternalState> {
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Battle::LocationPartGroup> locationPartGroup;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Handle<UI::ViewToggler> root;
    Handle<UI::RankPreviewContainerUIComponent> requiredRank;

    ORVANE_FIELDS(locationDataProvider, locationPartGroup, locationRegistry, rankVisualRegistry, root, requiredRank)
};

} // namespace Orvane::Client::MatchFlow
