/*
 * Queues screens and windows by priority and moves them one at a time into ActiveScreen. Adding an
 * entry restores the order at once, so activation can simply take the front. The lookups cover
 * both the active entry and the waiting ones.
 */
#include "model/screens/ui_state_queue_state.h"

#include <algorithm>

#include "platform/base/collections/sort.h"

namespace Orvane::Model {

void UIStateAddedToQueueEvent::ApplyTo(UIStateQueueState& state) const {
    // Appended last, so the stable sort leaves it behind its equals: 5, 1 and a new 5 give old 5,
    // new 5, 1.
    state.SortedScreens.push_back({Screen, Notification, Priority});
    // Compared, never subtracted: the priorities span the whole range of int.
    StableSort(state.SortedScreens, [](const auto& left, const auto& right) { return left.Priority > right.Priority; });
}

void UIStateActivatedEvent::ApplyTo(UIStateQueueState& state) const {
    // With nothing waiting, ActiveScreen keeps what it had; otherwise it is overwritten.
    if (state.SortedScreens.empty()) {
        return;
    }
    state.ActiveScreen = state.SortedScreens.front();
    state.SortedScreens.erase(state.SortedScreens.begin());
}

namespace UIStateQueueUtils {

// An empty entry, or one whose Notification is empty, matches no type, not even None.
bool IsSame(const std::optional<UIStateQueueState::UIScreenState>& entry, Rules::NotificationType notificationType) {
    return entry && entry->Notification == notificationType;
}

bool IsSame(const std::optional<UIStateQueueState::UIScreenState>& entry, Rules::ScreenType screenType) {
    return entry && entry->Screen == screenType;
}

bool IsInQueue(const UIStateQueueState& state, Rules::NotificationType notificationType) {
    return IsSame(state.ActiveScreen, notificationType) ||
           std::ranges::any_of(state.SortedScreens, [&](const auto& entry) { return IsSame(entry, notificationType); });
}

bool IsInQueue(const UIStateQueueState& state, Rules::ScreenType screenType) {
    return IsSame(state.ActiveScreen, screenType) ||
           std::ranges::any_of(state.SortedScreens, [&](const auto& entry) { return IsSame(entry, screenType); });
}

} // namespace UIStateQueueUtils

} // namespace Orvane::Model
