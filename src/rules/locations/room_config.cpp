/*
 * Places the type description that RoomConfig's header marks with ORVANE_DESCRIBED_ONCE.
 */
#include "rules/locations/room_config.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Rules::RoomConfig)
