#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/match/match_switcher.h"
#include "model/maze/maze_flow_events.h"
#include "rules/maze/maze_locations_provider.h"

namespace Orvane::Relay {
class CodecRegistry;
}

namespace Orvane::Services {
class IMazeRoomsMatchmakingService;
}

namespace Orvane::Client::Maze {

// Online: the backend gives the floor a room and its stages. One request at a time.
class OnlineMazeEntranceController final : public ObjectComponent {
public:
    void OnEntranceRequested(const Model::MazeEntranceRequested& request);

private:
    Task<> EnterAsync(std::uint16_t floorIndex);

    Need<Services::IMazeRoomsMatchmakingService> rooms;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Need<Relay::CodecRegistry> codecRegistry;
    bool requestProcessing = false;

    ORVANE_FIELDS(rooms, matchSwitcher, codecRegistry)
    ORVANE_HANDLERS(OnEntranceRequested)
};

// Local play: the client picks the stages itself. A floor on which no biome is open yet says so, rather than nothing.
class NoServerMazeEntranceController final : public ObjectComponent {
public:
    static constexpr Core::UILocalizationId FloorClosedId = Core::IdOf<Core::UILocalizationId>("maze.floor.closed");

    void OnEntranceRequested(const Model::MazeEntranceRequested& request);

private:
    Need<IStore> store;
    Need<Rules::IMazeLocationsProvider> locations;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    ORVANE_FIELDS(store, locations, matchSwitcher, localizationProvider)
    ORVANE_HANDLERS(OnEntranceRequested)
};

} // namespace Orvane::Client::Maze
