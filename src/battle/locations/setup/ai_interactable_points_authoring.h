#pragma once

#include "battle/core/ai/ai_interactable_point.h"
#include "battle/locations/setup/location_authoring.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {

// Gives allies somewhere to go: to the boxes of the location, and to the points that its scene describes.
class AIInteractablePointsAuthoring final : public LocationAuthoring {
    void OnFirstFrame() override;
    void OnAIPointDefined(const AIPointDescription& description);
    void CreateAIInteractablePoint(const AIPointDescription& description);

    Need<Rules::MineRegistry> mineRegistry;
    Optional<AIPointDescription, Pick::All> aiPoints;
    // Until then a description waits in the list.
    bool hasStarted = false;

    ORVANE_FIELDS(mineRegistry, aiPoints)
    ORVANE_HANDLERS(OnAIPointDefined)
};

} // namespace Orvane::Battle
