#include "client/tooltips/client_info_tooltips.h"

#include "core/store/store.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tooltips::ClientInfoTooltipUtils {

void ShowInfoTooltip(IStore& store, Ref<UI::ITooltipData> data, const Canvas::RectTransform& rect) {
    store.Dispatch(UI::InfoTooltipDataChangedEvent(
        MakeRef<UI::InfoTooltipTarget>(rect.LocalRect(), rect.Position(), UI::InfoTooltipTargetAnchor::Auto),
        std::move(data)));
}

void ShowLocationFinalContainerBonusInfo(IStore& store, Ref<LocationFinalContainerTooltipData> data,
                                         const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, Ref<UI::ITooltipData>(data), rect);
}

void ShowInfoTooltip(IStore& store, Core::HiddenRewardId hiddenRewardId, const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, MakeRef<HiddenRewardTooltipData>(hiddenRewardId), rect);
}

} // namespace Orvane::Client::Tooltips::ClientInfoTooltipUtils
