#include "battle/client/interaction/interaction_stage_providers.h"

namespace Orvane::Battle {

void InteractionStageProvider::Take(Model::InteractionStage stage) {
    const Model::InteractionStage previous = std::exchange(interactionStage, stage);
    if (previous != stage) {
        Send(InteractionStageChangedEvent{.PreviousInteractionStage = previous});
    }
}

} // namespace Orvane::Battle
