/*
 * Looks a unit's type up once at the start and keeps it, so that later calls of UnitTypeId() are
 * plain reads without a registry lookup.
 */
#include "battle/render/units/unit_type_id_providers.h"

#include "battle/core/units/unit_root.h"
#include "platform/base/types/type_of.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {

void UnitConfigTypeIdProvider::Init() {
    if (const Rules::UnitEntry* entry = unitConfigRegistry->TryGet(unitIdProvider->UnitId)) {
        unitTypeId = entry->Type;
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitConfigTypeIdProvider)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitCustomTypeIdProvider)
