/*
 * Spreads the state of a row over its dots, giving each one its own lit flag.
 */
#include "ui/progress/indicators.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

void IndicatorsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.MaxIndicators);
    const int active = currentState.ActiveIndicators;
    for (int index = 0; index < views.Count(); ++index) {
        // With ActiveIndicators at 2, the dots 0 and 1 are lit; with OnlyActive it is dot 2 alone.
        const bool isLit = currentState.OnlyActive ? index == active : index < active;
        UpdateComponent(views[index], {.IsActive = currentState.IsActive && isLit, .ActiveIndicators = active});
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::IndicatorUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::IndicatorsContainerUIComponent)
