#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"

namespace Orvane::Services {
class RatingProvider;
}

namespace Orvane::State {
struct MazeProgressState;
struct MazeSeasonProgressState;
} // namespace Orvane::State

namespace Orvane::Client::Maze {

class ClientMazeSeasonRewardService;

// Collects the rewards of a season that has ended when the maze's floors open, and shows them.
class MazeSeasonResultController final : public ObjectComponent {
    void Init() override;
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    // One collection at a time; the flag is cleared on every way out, a failure included.
    Task<> OpenMazeResults();
    Task<> CollectAndShow();

    Need<IStore> store;
    Need<State::MazeSeasonProgressState> seasonProgress;
    Need<State::MazeProgressState> mazeProgress;
    Need<ClientMazeSeasonRewardService> seasonRewardService;
    Need<Services::RatingProvider> ratingProvider;
    bool isOpening = false;

    ORVANE_FIELDS(store, seasonProgress, mazeProgress, seasonRewardService, ratingProvider)
    ORVANE_HANDLERS(OnScreenChanged)
};

} // namespace Orvane::Client::Maze
