#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "state/maze/maze_progress_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::Maze {

struct AchievementCurrentState {
    int Level = 0;
};

// A badge of the deepest floor of the maze that a player has reached.
class AchievementUIComponent final : public UI::UIComponent<AchievementCurrentState> {
    void OnRender() override;

    Handle<Canvas::Image> icon; // as the scene sets it
    Handle<Canvas::Text> levelText;

    ORVANE_FIELDS(icon, levelText)
};

struct AchievementsContainerCurrentState {
    // Of the player viewed, when they have any. Compared by identity: another object refreshes the strip.
    Ref<State::MazeProgressState> MazeProgressState;

    bool Equals(const AchievementsContainerCurrentState& other) const {
        return MazeProgressState == other.MazeProgressState;
    }
};

// The achievements of a player on their card: the one badge of the maze, hidden for whoever has not yet passed its
// first floor.
class AchievementsContainerUIComponent final
    : public UI::ContainerUIComponent<AchievementsContainerCurrentState, UI::None, AchievementUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::AchievementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::AchievementsContainerUIComponent)
