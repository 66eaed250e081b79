/*
 * Turns an element on the screen and an item into events for the store that set or clear the
 * tooltip. The short form of ShowItemInfo reads both from a component and passes them to the full
 * form, which has the target built and dispatches it with the item's data, so that target and data
 * change together.
 */
#include "ui/notifications/info_tooltip_state.h"

#include <array>

#include "core/store/store.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::UI {

Ref<InfoTooltipTarget> InfoTooltipTarget::Beside(const Canvas::RectTransform& element, const Vector3& shift) {
    const std::array<Vector3, 4> corners = element.WorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre wherever the pivot is.
    const Vector3 centre = (corners[0] + corners[2]) / 2.0f;
    // The absolute value keeps the size positive for a mirrored element. Corners (10, 20) and (50,
    // 40) give 40 by 20 and a rectangle from (-20, -10) to (20, 10), about the centre (30, 30).
    const Vector2 size = glm::abs(Vector2(corners[2] - corners[0]));
    return MakeRef<InfoTooltipTarget>(Orvane::Rect::FromCorners(-size / 2.0f, size / 2.0f), centre + shift,
                                      InfoTooltipTargetAnchor::Auto);
}

} // namespace Orvane::UI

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
    // A component that holds an empty item ends here too, so it does not hide a tooltip that is
    // already open; only a null component does.
    if (compItem.Id.Value == 0) {
        return;
    }
    store.Dispatch(InfoTooltipDataChangedEvent(InfoTooltipTarget::Beside(rectTransform),
                                               MakeRef<ItemInfoTooltipData>(compItem, containerSlotUIData, isCreated)));
}

void HideItemInfo(IStore& store) {
    store.Dispatch(InfoTooltipClearedEvent());
}

} // namespace Orvane::UI::IntoTooltipUtils
