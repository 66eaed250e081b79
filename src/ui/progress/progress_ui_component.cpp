/*
 * Gives bars their filled share and hands each change of state on to their decorations.
 */
#include "ui/progress/progress_ui_component.h"

#include "platform/base/math/scalar.h"

namespace Orvane::UI {

float ProgressUIComponent::Ratio() const {
    // 5 of 4 gives 1, and 0.5 of 0.5 gives 0.5.
    return Clamp01(Min(currentState.CurrentValue, currentState.MaxValue) / Max(currentState.MaxValue, 1));
}

void ProgressUIComponent::OnStateChanges() {
    OnStateChangesProgress();
    for (const auto& decoration : decorations) {
        UpdateComponent(decoration, currentState);
    }
}

} // namespace Orvane::UI
