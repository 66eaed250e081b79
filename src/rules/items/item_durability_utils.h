#pragma once

#include "configuration/core/item_registry.h"
#include "state/items/item.h"

// An item keeps its durability as a fraction; screens draw it, and rules compare it, in whole segments.

namespace Orvane::Rules::inline ItemDurabilityUtils {

// A segment that is only partly worn still counts.
int CalculateSegments(float currentDurability, int maxDurability);

// The fraction that the whole segments stand for; 1 for an item that is not durable.
float SnapDurability(float currentDurability, int maxDurability, bool isDurable);
float CalculateDurability(const State::Item& item, const Configuration::ItemEntry& config);

bool DurabilityIsLessOrEqualTo(const State::Item& item, const Configuration::ItemEntry& config, float durability);
bool DurabilityIsGreaterOrEqualTo(const State::Item& item, const Configuration::ItemEntry& config, float durability);
bool IsBroken(const State::Item& item, const Configuration::ItemEntry& config);
bool HasFullDurability(const State::Item& item, const Configuration::ItemEntry& config);

// The raw fraction that a repair restores.
float CalculateMissingDurability(const State::Item& item, const Configuration::ItemEntry& config);
int CalculateMissingSegments(const State::Item& item, const Configuration::ItemEntry& config);
// The fraction to subtract so that the item ends exactly `lostSegments` whole segments lower.
float CalculateDurabilityLoss(const State::Item& item, const Configuration::ItemEntry& config, int lostSegments);

} // namespace Orvane::Rules::inline ItemDurabilityUtils
