#pragma once

#include <algorithm>
#include <deque>

#include "core/store/event_source.h"
#include "platform/base/exception.h"

namespace Orvane::Model {

enum class MessagePopupPosition { Default, Top, Bot, MiddleLow };
ORVANE_ENUM(MessagePopupPosition, Default, Top, Bot, MiddleLow)

// A short text that shows over any screen for a few seconds.
struct PopupMessage {
    MessagePopupPosition Position = MessagePopupPosition::Default;
    std::string Message; // already localized

    bool operator==(const PopupMessage&) const = default;
};

struct PopupState final : IMutableState {
    std::deque<PopupMessage> MessagesQueue; // the first is on screen
};

// Does not repeat the message that is on screen.
struct PopupMessageAddedEvent : EventSource<PopupState> {
    PopupMessage Message;

    void ApplyTo(PopupState& state) const {
        if (state.MessagesQueue.empty() || state.MessagesQueue.front() != Message) {
            state.MessagesQueue.push_back(Message);
        }
    }
};

struct PopupMessageDequeuedEvent : EventSource<PopupState> {
    void ApplyTo(PopupState& state) const {
        if (state.MessagesQueue.empty()) {
            throw InvalidOperationException("No popup message is shown");
        }
        state.MessagesQueue.pop_front();
    }
};

// A note that belongs to what a screen shows now, such as the refusal of a row of one tab, goes when that is no longer
// shown: wherever it waits in the queue, and at once when it is on screen.
struct PopupMessageWithdrawnEvent : EventSource<PopupState> {
    PopupMessage Message;

    void ApplyTo(PopupState& state) const { std::erase(state.MessagesQueue, Message); }
};

// The notes said before a window opened, which lead the queue, go: they spoke of what the window now covers.
struct PopupMessagesTakenOffEvent : EventSource<PopupState> {
    std::size_t Count = 0;

    void ApplyTo(PopupState& state) const {
        const auto count = static_cast<std::ptrdiff_t>(std::min(Count, state.MessagesQueue.size()));
        state.MessagesQueue.erase(state.MessagesQueue.begin(), state.MessagesQueue.begin() + count);
    }
};

// A window that shows the outcome of the player's action takes the place of what was said before it.
struct PopupMessagesClearedEvent : EventSource<PopupState> {
    void ApplyTo(PopupState& state) const { state.MessagesQueue.clear(); }
};

} // namespace Orvane::Model
