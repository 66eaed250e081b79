#pragma once

#include <string>

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/match/match_switcher.h"
#include "model/maze/maze_flow_events.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/maze/maze_locations_provider.h"

namespace Orvane::Relay {
class CodecRegistry;
}

namespace Orvane::Services {
class IMazeRoomsMatchmakingService;
}

namespace Orvane::Client::Maze {

constexpr Core::UILocalizationId FloorClosedId = Core::IdOf<Core::UILocalizationId>("maze.floor.closed");
// A format of one argument, the name of the fee's item: the one text for a fee the player does not hold, whether the
// entrance screen or the backend finds it out.
constexpr Core::UILocalizationId FloorFeeLackingId = Core::IdOf<Core::UILocalizationId>("maze.enter.no_fee");

// The fee's text of `format`, naming its item; an item with no visual is named by nothing.
std::string FeeLackingText(const Configuration::ILocalizationProvider& localization,
                           const Rules::ItemVisualRegistry& visuals, Core::UILocalizationId format, Core::ItemId item);

// A floor that is not entered says why, rather than nothing: for want of the fee set aside for it, or because it is
// not open.
void SayWhyTheFloorIsNotEntered(IStore& store, Rules::IPlayerItems& items,
                                const Configuration::ILocalizationProvider& localization,
                                const Rules::ItemVisualRegistry& visuals);

// Online: the backend gives the floor a room and its stages. One request at a time.
class OnlineMazeEntranceController final : public ObjectComponent {
public:
    void OnEntranceRequested(const Model::MazeEntranceRequested& request);

private:
    Task<> EnterAsync(std::uint16_t floorIndex);

    Need<Services::IMazeRoomsMatchmakingService> rooms;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Need<Relay::CodecRegistry> codecRegistry;
    Need<IStore> store;
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    bool requestProcessing = false;

    ORVANE_FIELDS(rooms, matchSwitcher, codecRegistry, store, playerItems, localizationProvider, itemVisualRegistry)
    ORVANE_HANDLERS(OnEntranceRequested)
};

// Local play: the client picks the stages itself.
class NoServerMazeEntranceController final : public ObjectComponent {
public:
    void OnEntranceRequested(const Model::MazeEntranceRequested& request);

private:
    Need<IStore> store;
    Need<Rules::IMazeLocationsProvider> locations;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;

    ORVANE_FIELDS(store, locations, matchSwitcher, localizationProvider, playerItems, itemVisualRegistry)
    ORVANE_HANDLERS(OnEntranceRequested)
};

} // namespace Orvane::Client::Maze
