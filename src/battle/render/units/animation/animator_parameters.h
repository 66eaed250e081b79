/*
 * Gathers the names, mode numbers and layer indices shared by the code and the animator graphs.
 * Nothing in C++ checks them against a graph, so a change on one side needs the same change on the
 * other. The mode numbers are written out and skip 2, so a new mode must not shift the existing
 * ones.
 */
#pragma once

#include "platform/animation/name_id.h"

// The names that unit animators are driven by: their graphs must carry them as they stand.
namespace Orvane::Battle::AnimatorParameters {

using Animation::NameId;

// The string is what has to match the graph; the constant's own name matters to C++ alone.
inline constexpr NameId MoveAxisX = "MoveAxisX";
inline constexpr NameId MoveAxisY = "MoveAxisY";
inline constexpr NameId MoveSpeed = "MoveSpeed";
inline constexpr NameId CombatState = "CombatState";
inline constexpr NameId InterruptTrigger = "InterruptTrigger";
inline constexpr NameId ActionTrigger = "ActionTrigger";
inline constexpr NameId ActionTriggerUpper = "ActionTriggerUpper";
inline constexpr NameId ActionTriggerLower = "ActionTriggerLower";
inline constexpr NameId ActionTypeId = "ActionTypeId";
inline constexpr NameId ActionTime = "ActionTime";
inline constexpr NameId ActionReturnTime = "ActionReturnTime";
inline constexpr NameId CustomStateInterruptTrigger = "CustomStateInterruptTrigger";
inline constexpr NameId CustomStateStart = "CustomStateStart";
inline constexpr NameId CustomStateStartWithoutTransition = "CustomStateStartWithoutTransition";
inline constexpr NameId AnimationSpeed = "AnimationSpeed";
inline constexpr NameId DeadIndex = "DeadIndex";
inline constexpr NameId DeadState = "DeadState";
inline constexpr NameId DeadTrigger = "DeadTrigger";
inline constexpr NameId KnockoutTrigger = "KnockoutTrigger";
inline constexpr NameId RevivingTrigger = "RevivingTrigger";
// This constant shares its name with the enum below and hides it, so code that needs the type has
// to write "enum MoveMode".
inline constexpr NameId MoveMode = "MoveMode";
inline constexpr NameId DamageTrigger = "DamageTrigger";
inline constexpr NameId DamageAxisX = "DamageAxisX";
inline constexpr NameId DamageAxisY = "DamageAxisY";
inline constexpr NameId Attack = "Attack";
inline constexpr NameId AttackSpeed = "AttackSpeed";
inline constexpr NameId AnimationVariant = "AnimationVariant";
inline constexpr NameId InCombat = "InCombat";
inline constexpr NameId MoveAnimationSpeedMultiplier = "MoveAnimationSpeedMultiplier";
inline constexpr NameId RunAnimationSpeedMultiplier = "RunAnimationSpeedMultiplier";

// How a unit gets about, in "MoveMode".
enum class MoveMode { Run = 0, Walk = 1, Crawl = 3 };

// The layers whose playing clips a change of overrides must not cut off.
inline constexpr int UpperBodyLayerIndex = 1;
// Tied to the graph like the names: if its layers are reordered, these numbers must follow.
inline constexpr int FullBodyLayerIndex = 2;

} // namespace Orvane::Battle::AnimatorParameters
