#pragma once

#include "platform/ecs/entity_manager.h"
#include "rules/battle/equipment_presets.h"
#include "rules/classes/active_class.h"

namespace Orvane::Battle {

// Whether what another member sent may be stored. An id that is neither 0 nor configured is refused with a warning,
// since the systems that read these components rely on finding it.
bool AcceptReceived(const Ecs::EntityManager& entities, const Rules::ActiveClass& activeClass);
bool AcceptReceived(const Ecs::EntityManager& entities, const Rules::ArmorPreset& preset);

} // namespace Orvane::Battle
