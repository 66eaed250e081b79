/*
 * Fills the tab of recent players with rows sorted by class level. A new state makes the container
 * switch its objects on or off, then copy the players into orderedUserIds and update the rows from
 * that list. UpdateView fills one row by index, so the list must be built before UpdateViews is
 * called. A click goes from the row through the container to the callback in the container's own
 * state.
 */
#include "client/recent_players/recent_players_tab.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "platform/base/collections/sort.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::RecentPlayers {

void RecentPlayerTabElementUIComponent::OnCreate() {
    // The row's rectangle goes along, so the receiver can tell where on the screen the click
    // belongs.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.UserId, *rootRect); });
}

void RecentPlayerTabElementUIComponent::OnStateChanges() {
    const Battle::RecentPlayerState& player = currentState.RecentPlayerState;
    UpdateComponent(nameComponent)->UnitName = FixedString128Bytes(player.UnitName);
    UpdateComponent(classComponent, {.ClassId = player.ClassData.Id,
                                     .ClassRank = player.ClassData.Rank,
                                     .ClassLevel = player.ClassData.Level,
                                     .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                     .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                     .RankVisualRegistry = currentState.RankVisualRegistry});
    classExperiencePremiumIndicator->SetActive(player.ClassData.IsExperiencePremiumActive);
}

void RecentPlayersTabDynamicScrollContainerUIComponent::OnStateChanges() {
    // A missing snapshot counts as no players, so UpdateUserData, which reads it without a check,
    // runs only when there is one.
    const int count =
        currentState.RecentPlayersState ? currentState.RecentPlayersState->CurrentLocationUserIds.Count() : 0;
    root->SetActive(currentState.IsActive);
    containerRoot->SetActive(count > 0);
    // A hidden or empty tab isn't rebuilt, and orderedUserIds keeps its earlier content until the
    // next visible update.
    if (count > 0 && currentState.IsActive) {
        UpdateUserData();
        UpdateViews(static_cast<int>(orderedUserIds.size()), 0, true);
    }
}

// Players of equal level keep the order in which they came.
void RecentPlayersTabDynamicScrollContainerUIComponent::UpdateUserData() {
    const Battle::RecentPlayersState& recent = *currentState.RecentPlayersState;
    orderedUserIds.clear();
    for (const Core::UserId user : recent.CurrentLocationUserIds) {
        const Battle::RecentPlayerState* known = recent.RecentPlayersStateMap.Find(user);
        // A user without a record still gets a row, from a default record, so the rows match the
        // location's list in number.
        orderedUserIds.push_back({.UserId = user, .RecentPlayerState = known ? *known : Battle::RecentPlayerState()});
    }
    // Levels 10, 30, 10 come out as 30, then the first 10, then the second.
    StableSort(orderedUserIds, [](const RecentPlayerData& left, const RecentPlayerData& right) {
        return left.RecentPlayerState.ClassData.Level > right.RecentPlayerState.ClassData.Level;
    });
}

void RecentPlayersTabDynamicScrollContainerUIComponent::UpdateView(int index, RecentPlayerTabElementUIComponent& view) {
    // The index is a place in the sorted list, not in the location's list; an index out of range
    // throws.
    const RecentPlayerData& player = orderedUserIds.at(static_cast<std::size_t>(index));
    // The click callback looks up currentState.OnClick when it runs, so a row follows a callback
    // that was replaced after the row was filled.
    UpdateComponent(Handle<RecentPlayerTabElementUIComponent>(&view),
                    {.UserId = player.UserId,
                     .RecentPlayerState = player.RecentPlayerState,
                     .OnClick = {this, [this](Core::UserId user,
                                              const Canvas::RectTransform& rect) { currentState.OnClick(user, rect); }},
                     .TimeProvider = currentState.TimeProvider,
                     .ClassVisualRegistry = currentState.ClassVisualRegistry,
                     .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                     .RankVisualRegistry = currentState.RankVisualRegistry});
}

} // namespace Orvane::Client::RecentPlayers

ORVANE_DESCRIBE_HERE(Orvane::Client::RecentPlayers::RecentPlayerTabElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::RecentPlayers::RecentPlayersTabDynamicScrollContainerUIComponent)
