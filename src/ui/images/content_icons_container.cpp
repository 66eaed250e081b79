/*
 * Matches the number of images to the icons in the state, then sets each by index; an image whose
 * reference is unchanged loads nothing.
 */
#include "ui/images/content_icons_container.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

void ContentIconsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Icons.Count());
    for (int index = 0; index < views.Count(); ++index) {
        views[index].SetReference(currentState.Icons[index]);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ContentIconsContainerUIComponent)
