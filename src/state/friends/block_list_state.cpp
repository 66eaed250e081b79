/*
 * Formats a blocked user with the name, which comparison and Hash ignore.
 */
#include "state/friends/block_list_state.h"

#include <fmt/format.h>

namespace Orvane::State {

std::string BlockedUser::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "UserId", UserId.ToString(), "Name", Name);
}

} // namespace Orvane::State
