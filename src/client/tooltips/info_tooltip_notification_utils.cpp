/*
 * Small helpers that close the info tooltip or show a short message, all by dispatching to the
 * store they are given. They keep no state, so what appears is up to the readers of those events.
 */
#include "client/tooltips/info_tooltip_notification_utils.h"

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/items/inventory_selection_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "platform/canvas/rect_transform.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Client::Tooltips::InfoTooltipNotificationUtils {

void CloseInfoTooltip(IStore& store) {
    // Closing a tooltip drops the inventory selection as well, so callers lose both.
    store.Dispatch(Model::InventorySelectionChangedEvent{});
    store.Dispatch(UI::InfoTooltipClearedEvent{});
}

void ShowTooltip(IStore& store, const ObjectComponent& owner, const Canvas::RectTransform& rect,
                 Core::UILocalizationId messageId, const Configuration::ILocalizationProvider& localization) {
    const Orvane::Rect bounds = rect.LocalRect();
    const Vector2 centre = bounds.PointAt({0.5f, 0.5f});
    // The point lies under the middle of the bottom edge, measured in the rectangle's own space:
    // with a centre at y 0 and a height of 40 it is at -20 less the offset. Starting from the
    // centre of the bounds makes it independent of where the origin lies.
    const Vector3 below(centre.x, centre.y - bounds.Height / 2 - NotImplementedFeatureOffset, 0);
    GroupComponent* group = owner.SearchGroupInParents(TypeId<GroupComponent>());
    store.Dispatch(Model::TextPopupChangedEvent{.Text = localization.GetLocalizedString(messageId),
                                                .Position = rect.PointToWorld(below),
                                                .Root = Handle<GroupComponent>(dynamic_cast<UI::ScreenGroup*>(group)),
                                                .Anchor = Model::TextPopupAnchor::Top});
}

void ShowHint(IStore& store, Core::UILocalizationId messageId,
              const Configuration::ILocalizationProvider& localization) {
    ShowHint(store, localization.GetLocalizedString(messageId));
}

void ShowHint(IStore& store, std::string text) {
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Default, .Message = std::move(text)}});
}

} // namespace Orvane::Client::Tooltips::InfoTooltipNotificationUtils
