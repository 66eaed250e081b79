/*
 * Holds the ORVANE_DESCRIBE_HERE that pairs with the header's ORVANE_DESCRIBED_ONCE for
 * EffectConfigEntry.
 */
#include "rules/battle/effect_config_registry.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Rules::EffectConfigEntry)
