/*
 * Converts the stored durability fraction to whole segments and back. The comparisons, and with
 * them IsBroken and HasFullDurability, go through SnapDurability and so see the snapped fraction,
 * not the raw one. CalculateMissingDurability and CalculateDurabilityLoss return differences from
 * the raw fraction, because that is the value an item stores.
 */
#include "rules/items/item_durability_utils.h"

#include "state/items/durability_utils.h"

namespace Orvane::Rules::inline ItemDurabilityUtils {
namespace {

using Configuration::ItemEntry;
using State::Item;
namespace Durability = State::DurabilityUtils;

// Rounded first, or 0.3f of ten segments would be a little over three and so count as four.
int SegmentsRoundedUp(float durability, int maxDurability) {
    return CeilToInt(Durability::Round(static_cast<float>(maxDurability) * durability));
}

float FractionOf(int segments, int maxDurability) {
    return static_cast<float>(segments) / static_cast<float>(maxDurability);
}

} // namespace

int CalculateSegments(float currentDurability, int maxDurability) {
    // Values at or past either end skip the rounding, which keeps the result between 0 and
    // maxDurability. In between, 0.25 of ten segments is 2.5 and counts as 3.
    if (Durability::GreaterOrEqual(currentDurability, 1)) {
        return maxDurability;
    }
    return Durability::LessOrEqual(currentDurability, 0) ? 0 : SegmentsRoundedUp(currentDurability, maxDurability);
}

float SnapDurability(float currentDurability, int maxDurability, bool isDurable) {
    // A durable item needs a maxDurability above 0, as it is the divisor. An item that is not
    // durable skips the division and gets 1, so it never counts as broken.
    return isDurable ? FractionOf(CalculateSegments(currentDurability, maxDurability), maxDurability) : 1;
}

float CalculateDurability(const Item& item, const ItemEntry& config) {
    return SnapDurability(item.Durability, config.MaxDurability, config.IsDurable);
}

bool DurabilityIsLessOrEqualTo(const Item& item, const ItemEntry& config, float durability) {
    return Durability::LessOrEqual(CalculateDurability(item, config), durability);
}

bool DurabilityIsGreaterOrEqualTo(const Item& item, const ItemEntry& config, float durability) {
    return Durability::GreaterOrEqual(CalculateDurability(item, config), durability);
}

bool IsBroken(const Item& item, const ItemEntry& config) {
    return DurabilityIsLessOrEqualTo(item, config, 0);
}

bool HasFullDurability(const Item& item, const ItemEntry& config) {
    return DurabilityIsGreaterOrEqualTo(item, config, 1);
}

float CalculateMissingDurability(const Item& item, const ItemEntry& config) {
    if (!config.IsDurable) {
        return 0;
    }
    // The flat 1 for a broken item ignores what is left of the raw fraction, such as a value
    // slightly below 0.
    return IsBroken(item, config) ? 1 : 1 - item.Durability;
}

int CalculateMissingSegments(const Item& item, const ItemEntry& config) {
    return config.MaxDurability - CalculateSegments(item.Durability, config.MaxDurability);
}

float CalculateDurabilityLoss(const Item& item, const ItemEntry& config, int lostSegments) {
    if (!config.IsDurable || IsBroken(item, config)) {
        return 0;
    }
    // The part of a segment that is already worn counts towards the loss. With ten segments, 0.25
    // stands for 3; losing one leaves 2, so the result is 0.25 - 0.2 = 0.05.
    const int segmentsLeft = SegmentsRoundedUp(item.Durability, config.MaxDurability) - lostSegments;
    return item.Durability - FractionOf(segmentsLeft, config.MaxDurability);
}

} // namespace Orvane::Rules::inline ItemDurabilityUtils
