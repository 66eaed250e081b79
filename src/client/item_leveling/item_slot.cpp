/*
 * Draws a slot in two separate steps: the preview of its item, and the filled or empty look.
 * Neither calls the other, so a derived slot has to keep both in step when its item changes.
 */
#include "client/item_leveling/item_slot.h"

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "platform/scene/scene_object.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemLeveling {

void ItemSlotUIComponentBase::ShowItem(const std::optional<State::Item>& item,
                                       const ItemWidgets::ItemPreviewRegistries& previews, bool isCreated) {
    itemPreview->Owner().SetActive(HasItem(item));
    if (!HasItem(item)) {
        return;
    }
    ItemWidgets::ItemPreviewCurrentState preview = previews.Preview();
    preview.Item = item;
    preview.IsCreatedItem = isCreated;
    UI::UpdateComponent(itemPreview, preview);
}

void ItemSlotUIComponentBase::ShowFilled(bool filled) {
    activeRoot->SetActive(filled);
    // Only the indicators may be absent; the two roots are used without a check.
    if (activeIndicatorsRoot) {
        activeIndicatorsRoot->SetVisible(filled);
    }
    for (const Handle<Component>& shine : shinyComponents) {
        shine->SetEnabled(filled);
    }
    inactiveRoot->SetActive(!filled);
}

} // namespace Orvane::Client::ItemLeveling
