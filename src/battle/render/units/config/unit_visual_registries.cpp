// The entries of these registries are described here once, for every file that fills or reads one.
#include "battle/render/units/config/unit_visual_registries.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Battle::AllyVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::SkillVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::SpawnVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitVisualRegistry::Entry)
