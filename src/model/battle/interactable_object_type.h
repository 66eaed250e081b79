/*
 * Names the kinds of interactable objects as separate bits, so that one value can hold several,
 * and the stages of an interaction as plain consecutive numbers.
 */
#pragma once

#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Model {

// Container with Mine is 4 + 32 = 36, so a new kind needs an unused power of two.
enum class InteractableObjectType : std::uint32_t {
    Undefined = 0,
    UnitContainer = 2,
    Container = 4,
    DungeonGate = 8,
    Resource = 16,
    Mine = 32,
    Workbench = 64,
    Bed = 128,
    HomeContainer = 256,
    KnockedDownPlayer = 512,
    Trap = 1024,
    Npc = 2048,
    QuestObject = 4096,
    MazeAltar = 8192,
    AltarDesires = 16384,
};
ORVANE_FLAGS(InteractableObjectType, Undefined, UnitContainer, Container, DungeonGate, Resource, Mine, Workbench, Bed,
             HomeContainer, KnockedDownPlayer, Trap, Npc, QuestObject, MazeAltar, AltarDesires)

// An object has up to two interactions, one after the other.
enum class InteractionStage : std::int32_t { First, Second, Disabled };
ORVANE_ENUM(InteractionStage, First, Second, Disabled)

} // namespace Orvane::Model
