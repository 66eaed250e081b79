/*
 * Keeps an optional e-mail that starts unset; applying the event always sets it, even to an empty
 * string.
 */
#pragma once

#include <optional>

#include "core/store/event_source.h"

namespace Orvane::Model {

struct UserInfoState final : IMutableState, IPrefsState {
    std::optional<std::string> Email;

    ORVANE_FIELDS(Email)
};

struct UserEmailChangedEvent : EventSource<UserInfoState> {
    std::string Email;

    void ApplyTo(UserInfoState& state) const { state.Email = Email; }
};

} // namespace Orvane::Model
