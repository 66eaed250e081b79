/*
 * Draws the column of section tabs from the same kind of section list the sections use. The
 * container makes one view per row and passes it the selected id, and each tab compares that id
 * with its own to decide whether it can be pressed; a press goes out through the callback in the
 * state.
 */
#include "client/shop_screens/shop_tabs.h"

#include <algorithm>

#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "rules/shop/config/catalogue_registries.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ShopScreens {

bool ShopSectionIds::Contains(Core::ConfigId id) const {
    return std::find(Ids.begin(), Ids.end(), id) != Ids.end();
}

void ShopTabUIComponent::OnCreate() {
    // The handler reads the state when pressed, so one subscription serves every later section and
    // callback.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.ShopSectionId); });
}

void ShopTabUIComponent::OnRender() {
    button->SetInteractable(currentState.ActiveTabId != currentState.ShopSectionId);
    if (currentState.Entry) {
        icon->SetReference(currentState.Entry->Icon);
    }
    if (topSeparator) {
        // The separator stands above a tab, so the first one goes without.
        topSeparator->SetActive(currentState.OrderType != ShopOffers::OrderType::First);
    }
    if (hotSaleIndicator) {
        hotSaleIndicator->SetActive(currentState.IsHotSaleSection);
    }
}

Handle<Canvas::RectTransform> ShopTabsContainerUIComponent::TabRect(int index) const {
    // A negative index, such as that of a section not found, also gives an empty handle.
    if (index < 0 || index >= views.Count()) {
        return {};
    }
    return &views[index].RootRect();
}

void ShopTabsContainerUIComponent::OnStateChanges() {
    const int count = currentState.ActiveSections.Count();
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const ShopSectionRow& row = currentState.ActiveSections.Rows[static_cast<std::size_t>(index)];
        UpdateComponent(views[index], {.ActiveTabId = currentState.ActiveTabId,
                                       .IsHotSaleSection = currentState.HotSaleSections.Contains(row.Id),
                                       .ShopSectionId = row.Id,
                                       .Entry = row.Entry,
                                       .OrderType = ShopOffers::OrderOf(index, count),
                                       .OnClick = currentState.OnClick});
    }
}

} // namespace Orvane::Client::ShopScreens
