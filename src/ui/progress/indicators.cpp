#include "ui/progress/indicators.h"

namespace Orvane::UI {

void IndicatorsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.MaxIndicators);
    const int active = currentState.ActiveIndicators;
    for (int index = 0; index < views.Count(); ++index) {
        const bool isLit = currentState.OnlyActive ? index == active : index < active;
        UpdateComponent(views[index], {.IsActive = currentState.IsActive && isLit, .ActiveIndicators = active});
    }
}

} // namespace Orvane::UI
