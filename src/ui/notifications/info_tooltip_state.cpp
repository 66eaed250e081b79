#include "ui/notifications/info_tooltip_state.h"

#include "core/store/store.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::UI::IntoTooltipUtils {

void ShowItemInfo(IStore& store, const IInfoTooltipTarget* component) {
    if (!component) {
        HideItemInfo(store);
        return;
    }
    ShowItemInfo(store, component->GetRectTransform(), component->GetItem(), {}, false);
}

void ShowItemInfo(IStore& store, const Canvas::RectTransform& rectTransform, const State::Item& compItem,
                  const ContainerSlotUIData& containerSlotUIData, bool isCreated) {
    if (compItem.Id.Value == 0) {
        return;
    }
    store.Dispatch(InfoTooltipDataChangedEvent(
        MakeRef<InfoTooltipTarget>(rectTransform.LocalRect(), rectTransform.Position(), InfoTooltipTargetAnchor::Auto),
        MakeRef<ItemInfoTooltipData>(compItem, containerSlotUIData, isCreated)));
}

void HideItemInfo(IStore& store) {
    store.Dispatch(InfoTooltipClearedEvent());
}

} // namespace Orvane::UI::IntoTooltipUtils
