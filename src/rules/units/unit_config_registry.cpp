/*
 * Holds the single description of UnitEntry that its header announces.
 */
#include "rules/units/unit_config_registry.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitEntry)
