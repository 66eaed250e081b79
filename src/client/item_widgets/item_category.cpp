/*
 * Looks up a category's visual entry by id and puts its icon and localized name on the widget.
 */
#include "client/item_widgets/item_category.h"

namespace Orvane::Client::ItemWidgets {

void ItemCategoryUIComponent::OnRender() {
    if (!currentState.CategoryVisualRegistry) {
        return;
    }
    const Rules::ItemCategoryVisualEntry* entry = currentState.CategoryVisualRegistry->TryGet(currentState.CategoryId);
    if (!entry) {
        return;
    }
    icon->SetReference(entry->Icon);
    // LocalizationProvider has to be set whenever the registry knows the category.
    nameText->SetText(currentState.LocalizationProvider->GetLocalizedString(entry->NameKeyId));
}

} // namespace Orvane::Client::ItemWidgets
