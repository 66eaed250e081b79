/*
 * Fills and shows the single maze badge: the container turns the player's MaxFloorIndex into the
 * badge's Level, and the badge writes it as text.
 */
#include "client/maze/maze_achievements.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Maze {

void AchievementUIComponent::OnRender() {
    levelText->SetText(std::to_string(currentState.Level));
}

void AchievementsContainerUIComponent::OnStateChanges() {
    // The view has to exist before views[0] is read; a player without progress gets Level 0.
    GetOrCreateItemViews(1);
    const Ref<State::MazeProgressState>& progress = currentState.MazeProgressState;
    UpdateComponent(views[0], {.Level = progress ? progress->MaxFloorIndex : 0});
}

void AchievementsContainerUIComponent::OnRender() {
    const Ref<State::MazeProgressState>& progress = currentState.MazeProgressState;
    Owner().SetActive(progress && progress->MaxFloorIndex > 0);
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::AchievementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::AchievementsContainerUIComponent)
