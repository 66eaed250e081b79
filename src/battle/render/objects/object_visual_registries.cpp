// The entries of these registries are described here once, for every file that fills or reads one.
#include "battle/render/objects/object_visual_registries.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Battle::MineVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TrapsVisualRegistry::Entry)
