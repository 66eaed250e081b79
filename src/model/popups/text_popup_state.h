#pragma once

#include <string>

#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/math/vector.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

// Which side of the bubble sits at its position.
enum class TextPopupAnchor { Top = 0, Left = 1, Right = 2, Bottom = 3, Center = 4 };
ORVANE_ENUM(TextPopupAnchor, Top, Left, Right, Bottom, Center)

struct RequiredRankInfo {
    bool IsActive = false;
    Core::ClassId Id;
    int Rank = 0;

    bool operator==(const RequiredRankInfo&) const = default;
};

// A speech bubble beside what the player touched. It is shown while it has a text.
struct TextPopupState final : IMutableState {
    std::string Text;
    // The screen group over which it is drawn; none for its own place.
    Handle<GroupComponent> Root;
    Vector3 Position{};
    TextPopupAnchor Anchor = TextPopupAnchor::Center;
    RequiredRankInfo RequiredRank;
};

struct TextPopupChangedEvent : EventSource<TextPopupState> {
    std::string Text;
    Vector3 Position{};
    Handle<GroupComponent> Root;
    TextPopupAnchor Anchor = TextPopupAnchor::Center;
    RequiredRankInfo RequiredRank;

    void ApplyTo(TextPopupState& state) const {
        state.Text = Text;
        state.Position = Position;
        state.Root = Root;
        state.Anchor = Anchor;
        state.RequiredRank = RequiredRank;
    }
};

struct TextPopupHiddenEvent : EventSource<TextPopupState> {
    void ApplyTo(TextPopupState& state) const {
        state.Text.clear();
        state.Root = nullptr;
        state.Position = {};
        state.Anchor = TextPopupAnchor::Center;
        state.RequiredRank = {};
    }
};

// A message with a countdown to a moment, or the message alone.
struct MessageTimerPopupState final : IMutableState {
    std::string Message;
    bool IsMessageOnly = false;
    DateTime EndTime;
};

struct MessageTimerPopupEvent : EventSource<MessageTimerPopupState> {
    std::string Message;
    bool IsMessageOnly = false;
    DateTime EndTime;

    void ApplyTo(MessageTimerPopupState& state) const {
        state.Message = Message;
        state.IsMessageOnly = IsMessageOnly;
        state.EndTime = EndTime;
    }
};

} // namespace Orvane::Model
