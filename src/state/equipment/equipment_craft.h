#pragma once

#include <optional>

#include "platform/base/time/date_time.h"
#include "platform/base/types/fields.h"

namespace Orvane::State {

// A batch of identical crafts, which run one after another in equal slots of whole seconds.
struct EquipmentCraftState {
    int RecipeId = 0;
    DateTime StartTime;
    DateTime EndTime;
    int TotalCrafts = 0;
    int CollectedCrafts = 0;

    ORVANE_FIELDS(RecipeId, StartTime, EndTime, TotalCrafts, CollectedCrafts)

    bool operator==(const EquipmentCraftState&) const = default;
};

// How far a batch has come at one moment.
struct EquipmentCraftProgress {
    int RecipeId = 0;
    bool IsCraftActive = false; // the station has a batch, finished or not
    int Collected = 0;
    int NotCollected = 0; // finished, and waiting to be taken out
    int TotalCount = 0;
    int InProgressCount = 0;
    DateTime NextCraftCompleteTime;
    DateTime StartTime;
    DateTime NotCollectedStartTime;
    DateTime CurrentCraftStartTime;
    DateTime EndTime;

    bool operator==(const EquipmentCraftProgress&) const = default;
};

namespace EquipmentCraftUtils {

EquipmentCraftProgress CalculateCraftData(const std::optional<EquipmentCraftState>& craft, DateTime now);

} // namespace EquipmentCraftUtils

} // namespace Orvane::State
