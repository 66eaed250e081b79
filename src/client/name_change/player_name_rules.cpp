/*
 * Checks a proposed name against the length limits and then the current name, returning the first
 * rule it fails.
 */
#include "client/name_change/player_name_rules.h"

#include "platform/base/text/unicode.h"
#include "state/player/player_state.h"

namespace Orvane::Client::NameChange::PlayerNameChangeUtils {

NameChangeResults Validate(const State::PlayerState& state, std::string_view newName) {
    if (newName.empty()) {
        return NameChangeResults::MinLengthError;
    }
    // Counts UTF-16 units, not bytes: two emoji outside the basic plane make 4 units and pass the
    // minimum.
    const int length = Utf16Length(newName);
    if (length < MinLength) {
        return NameChangeResults::MinLengthError;
    }
    if (length > MaxLength) {
        return NameChangeResults::MaxLengthError;
    }
    if (newName == state.Name) {
        return NameChangeResults::SameName;
    }
    return NameChangeResults::Valid;
}

} // namespace Orvane::Client::NameChange::PlayerNameChangeUtils
