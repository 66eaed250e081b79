/*
 * Declares the tab of recent players: a scrolling container, its row and the state each takes. The
 * container's state holds the whole snapshot, while a row gets one player's id and record by value
 * and so keeps no reference into the sorted list. The visual registries and the clicks pass
 * through the container. Several battle and rules types are only declared ahead, which is enough
 * for the handles and references held to them here.
 */
#pragma once

#include <vector>

#include "battle/render/hud/recent_players/recent_players.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "ui/core/ui_component.h"
#include "ui/scroll/dynamic_scroll_container.h"
#include "ui/scroll/dynamic_scroll_elements.h"

namespace Orvane::Battle {
struct ClassVisualRegistry;
struct LeaderboardVisualRegistry;
class UnitClassUIComponent;
class UnitNameUIComponent;
} // namespace Orvane::Battle

namespace Orvane::Core {
class ITimeProvider;
} // namespace Orvane::Core

namespace Orvane::Rules {
struct RankVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::RecentPlayers {

using PlayerClicked = Callback<void(Core::UserId, const Canvas::RectTransform&)>;

// One entry of the sorted list. The record is a copy, so later changes to the state don't reach it
// until the next rebuild.
struct RecentPlayerData {
    Core::UserId UserId;
    Battle::RecentPlayerState RecentPlayerState;
};

struct RecentPlayerTabElementCurrentState {
    Core::UserId UserId;
    Battle::RecentPlayerState RecentPlayerState;
    // Called with this row's user and rectangle.
    PlayerClicked OnClick;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// A player of the current location in the chat's tab: the class's emblem, the name as written, and the mark of the
// class's premium experience.
class RecentPlayerTabElementUIComponent final : public UI::UIComponent<RecentPlayerTabElementCurrentState>,
                                                public UI::IDynamicScrollObject {
    void OnCreate() override;
    void OnStateChanges() override;

    // Dereferenced at each click to give the callback its rectangle, so it must be set before the
    // button can be pressed.
    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::CanvasGroup> viewCanvasGroup;
    Handle<Battle::UnitClassUIComponent> classComponent;
    Handle<Battle::UnitNameUIComponent> nameComponent;
    Handle<SceneObject> classExperiencePremiumIndicator;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, viewCanvasGroup, classComponent, nameComponent, classExperiencePremiumIndicator, button)
};

struct RecentPlayersTabCurrentState {
    // False hides the root and skips the rebuild of the rows.
    bool IsActive = false;
    PlayerClicked OnClick;
    // May be empty, which counts as no players and hides the container root.
    Snapshot<Battle::RecentPlayersState> RecentPlayersState;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// The players of the current location, the highest class level first, as the chat's tab of recent players; rebuilt
// from its top at every change.
class RecentPlayersTabDynamicScrollContainerUIComponent final
    : public UI::DynamicScrollContainerUIComponent<RecentPlayersTabCurrentState, UI::None,
                                                   RecentPlayerTabElementUIComponent> {
    void OnStateChanges() override;
    void UpdateUserData();
    // Reads orderedUserIds, so UpdateUserData has to have run first.
    void UpdateView(int index, RecentPlayerTabElementUIComponent& view) override;

    Handle<SceneObject> root;
    Handle<SceneObject> containerRoot;
    // Working data, refilled by UpdateUserData and left out of ORVANE_FIELDS; its order is the
    // order of the rows.
    std::vector<RecentPlayerData> orderedUserIds;

    ORVANE_FIELDS(root, containerRoot)
};

} // namespace Orvane::Client::RecentPlayers

ORVANE_DESCRIBED_ONCE(Orvane::Client::RecentPlayers::RecentPlayerTabElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::RecentPlayers::RecentPlayersTabDynamicScrollContainerUIComponent)
