#pragma once

#include <string>
#include <string_view>

#include "core/container/data.h"
#include "platform/base/types/fields.h"

namespace Orvane::State {
struct PlayerState;
}

namespace Orvane::Client::NameChange {

enum class NameChangeResults { Valid = 0, MinLengthError = 1, MaxLengthError = 2, SameName = 3 };
ORVANE_ENUM(NameChangeResults, Valid, MinLengthError, MaxLengthError, SameName)

// A name is 4 to 16 UTF-16 units of any characters, and differs from the current one.
namespace PlayerNameChangeUtils {

constexpr int MinLength = 4;
constexpr int MaxLength = 16;

NameChangeResults Validate(const State::PlayerState& state, std::string_view newName);

} // namespace PlayerNameChangeUtils

// Asks the name controller to give the player this name.
struct PlayerNameChangeRequest : SingletonEvent<PlayerNameChangeRequest> {
    std::string Name;

    static PlayerNameChangeRequest WitValue(std::string name) { return {.Name = std::move(name)}; }
};

// The name was changed for so much currency (0 for a free change).
struct PlayerNameChangedEvent : SingletonEvent<PlayerNameChangedEvent> {
    int CurrencyCost = 0;
    std::string Name;

    static PlayerNameChangedEvent WithValue(int currencyCost, std::string name) {
        return {.CurrencyCost = currencyCost, .Name = std::move(name)};
    }
};

} // namespace Orvane::Client::NameChange
