/*
 * Lists kinds of match and of match search; the zero value of both enums is Solo.
 */
#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

enum class MatchType { Solo, Hub, Raid, Farm, Maze };
ORVANE_ENUM(MatchType, Solo, Hub, Raid, Farm, Maze)

enum class MatchMakingSearchType { Solo, Group, FastParty };
ORVANE_ENUM(MatchMakingSearchType, Solo, Group, FastParty)

} // namespace Orvane::Rules
