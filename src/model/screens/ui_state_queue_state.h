#pragma once

#include <optional>
#include <vector>

#include "core/store/event_source.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {

// Screens and windows that features want to show on their own, each once the player has nothing else open.
struct UIStateQueueState final : IMutableState {
    // One entry of the queue.
    struct UIScreenState {
        std::optional<Rules::ScreenType> Screen;
        std::optional<Rules::NotificationType> Notification;
        int Priority = 0;

        bool operator==(const UIScreenState&) const = default;
    };

    // The highest priority first; among equals, the earliest queued.
    std::vector<UIScreenState> SortedScreens;
    // What the queue has opened and waits to see closed.
    std::optional<UIScreenState> ActiveScreen;
};

struct UIStateAddedToQueueEvent : EventSource<UIStateQueueState> {
    std::optional<Rules::ScreenType> Screen;
    std::optional<Rules::NotificationType> Notification;
    // Any value, the largest and the smallest included.
    int Priority = 0;

    void ApplyTo(UIStateQueueState& state) const;
};

// Moves the first waiting entry into ActiveScreen.
struct UIStateActivatedEvent : EventSource<UIStateQueueState> {
    void ApplyTo(UIStateQueueState& state) const;
};

struct UIStateActiveRemovedEvent : EventSource<UIStateQueueState> {
    void ApplyTo(UIStateQueueState& state) const { state.ActiveScreen.reset(); }
};

struct UIStateQueueClearedEvent : EventSource<UIStateQueueState> {
    void ApplyTo(UIStateQueueState& state) const {
        state.SortedScreens.clear();
        state.ActiveScreen.reset();
    }
};

namespace UIStateQueueUtils {

// Waiting or open.
bool IsInQueue(const UIStateQueueState& state, Rules::NotificationType notificationType);
bool IsInQueue(const UIStateQueueState& state, Rules::ScreenType screenType);
bool IsSame(const std::optional<UIStateQueueState::UIScreenState>& entry, Rules::NotificationType notificationType);
bool IsSame(const std::optional<UIStateQueueState::UIScreenState>& entry, Rules::ScreenType screenType);

} // namespace UIStateQueueUtils

} // namespace Orvane::Model
