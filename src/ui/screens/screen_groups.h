#pragma once

#include <string>

#include "core/container/group_component.h"
#include "platform/base/types/described_once.h"

namespace Orvane::UI {

// The group of one screen.
class ScreenGroup final : public GroupComponent {};

// The group of one element of a screen.
class UIElementGroup final : public GroupComponent {};

// The group of all screens.
class UIGroup final : public GroupComponent {};

enum class UiSortingLayer { Screen = 0, Notification = 1, Debug = 2 };
ORVANE_ENUM(UiSortingLayer, Screen, Notification, Debug)

enum class UiSortingOrder { Default = 0, Death = 5, Middleground = 10, Foreground = 20 };
ORVANE_ENUM(UiSortingOrder, Default, Death, Middleground, Foreground)

// Where a screen is used. Without any flag it is used everywhere.
enum class UiGameState { Game = 1, GlobalMap = 2 };
ORVANE_FLAGS(UiGameState, Game, GlobalMap)

// Stands beside a ScreenGroup. The game reads only TargetGameState; the rest is for tools that build screen scenes.
class ScreenBuildUIParameters final : public Component {
public:
    int GetId() const;
    // Gives the group an id of its own when the screen has come into another scene; false when it has not.
    bool TryInitializeId();

    UiSortingLayer Layer = UiSortingLayer::Screen;
    UiSortingOrder Order = UiSortingOrder::Default;
    UiGameState TargetGameState{};
    std::string SceneName;

    ORVANE_FIELDS(Layer, Order, TargetGameState, SceneName)
};

// Defined once the screens of a scene are ready.
class UIScreensLoaded final : public Data {};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ScreenBuildUIParameters)
