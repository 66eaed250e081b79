#pragma once

#include "core/ids/ids.h"
#include "platform/base/types/fields.h"

namespace Orvane::Client::RarityExtraction {

// The texts of the rarity extraction's refusals, as the scene that installs its service sets them.
struct RarityExtractionMessages {
    Core::UILocalizationId LockedItemCannotBeSelected;
    Core::UILocalizationId EquippedItemCannotBeSelected;
    Core::UILocalizationId SelectItemToExtract;
    Core::UILocalizationId ExtractionItemNotSelected;
    Core::UILocalizationId NotEnoughSpaceMovedToStorage; // kept, not shown: the storage takes it
    Core::UILocalizationId ExtractionFailed;

    bool operator==(const RarityExtractionMessages&) const = default;

    ORVANE_FIELDS(LockedItemCannotBeSelected, EquippedItemCannotBeSelected, SelectItemToExtract,
                  ExtractionItemNotSelected, NotEnoughSpaceMovedToStorage, ExtractionFailed)
};

} // namespace Orvane::Client::RarityExtraction
