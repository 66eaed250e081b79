// The entries of these registries are described here once, for every file that fills or reads one.
#include "battle/render/units/config/customization_registries.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Battle::BackpackCustomizationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::HeadCustomizationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::SuitCustomizationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitCustomizationVisualRegistry::Entry)
