/*
 * Derives the progress of a craft batch from its start, end and counts and a given time, so no
 * stored counter has to advance while it runs. CalculateCraftData fills in the finished result
 * first. For a batch still running it then overwrites the fields that differ.
 */
#include "state/equipment/equipment_craft.h"

#include "platform/base/math/scalar.h"

namespace Orvane::State::EquipmentCraftUtils {
namespace {

std::int64_t WholeSeconds(TimeSpan span) {
    return TruncateToInt(span.TotalSeconds());
}

EquipmentCraftProgress Finished(const EquipmentCraftState& craft) {
    return {.RecipeId = craft.RecipeId,
            .IsCraftActive = true,
            .Collected = craft.CollectedCrafts,
            .NotCollected = craft.TotalCrafts - craft.CollectedCrafts,
            .TotalCount = craft.TotalCrafts,
            .InProgressCount = 0,
            .NextCraftCompleteTime = craft.EndTime,
            .StartTime = craft.StartTime,
            .NotCollectedStartTime = craft.StartTime,
            .CurrentCraftStartTime = craft.StartTime,
            .EndTime = craft.EndTime};
}

} // namespace

EquipmentCraftProgress CalculateCraftData(const std::optional<EquipmentCraftState>& craft, DateTime now) {
    if (!craft) {
        return {};
    }
    EquipmentCraftProgress progress = Finished(*craft);
    const std::int64_t duration = WholeSeconds(craft->EndTime - craft->StartTime);
    // A batch of 0 crafts gets 0 here, not a division by zero, and the next check returns it as
    // finished.
    const std::int64_t secondsEach = craft->TotalCrafts != 0 ? duration / craft->TotalCrafts : 0;
    if (secondsEach < 1 || now >= craft->EndTime) {
        return progress;
    }

    // The slots are rounded down, so more of them can fit into the duration than the batch has crafts.
    const std::int64_t slotsPassed = Min(duration, WholeSeconds(now - craft->StartTime)) / secondsEach;
    const int finished = Min(static_cast<int>(slotsPassed), craft->TotalCrafts);
    const auto startOf = [&](int craftIndex) { return craft->StartTime.AddSeconds(craftIndex * secondsEach); };

    // With 3 crafts in 100 s a slot is 33 s. At 40 s with none collected, 1 waits, 2 are in
    // progress, and the current one began at 33 s.
    progress.NotCollected = Max(0, finished - craft->CollectedCrafts);
    progress.InProgressCount = craft->TotalCrafts - craft->CollectedCrafts - progress.NotCollected;
    // The last craft completes at EndTime, which takes in the seconds lost to rounding.
    progress.NextCraftCompleteTime = finished + 1 < craft->TotalCrafts ? startOf(finished + 1) : craft->EndTime;
    progress.NotCollectedStartTime = startOf(craft->CollectedCrafts);
    progress.CurrentCraftStartTime = startOf(craft->CollectedCrafts + progress.NotCollected);
    return progress;
}

} // namespace Orvane::State::EquipmentCraftUtils
