/*
 * Turns requests to explain something on screen into one store event that carries the tooltip's
 * data and its target. The overloads for a particular subject wrap their ids and values in a data
 * type, and the type decides which tooltip component will pick it up. They then pass through the
 * rectangle overload, which makes the target, to the one that dispatches.
 */
#include "client/tooltips/client_info_tooltips.h"

#include "client/tooltips/stat_parameter_tooltips.h"
#include "core/store/store.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tooltips::ClientInfoTooltipUtils {

Ref<UI::InfoTooltipTarget> TargetOf(const Canvas::RectTransform& rect) {
    return UI::InfoTooltipTarget::Beside(rect);
}

void ShowInfoTooltip(IStore& store, Ref<UI::ITooltipData> data, Ref<UI::InfoTooltipTarget> target) {
    store.Dispatch(UI::InfoTooltipDataChangedEvent(std::move(target), std::move(data)));
}

void ShowInfoTooltip(IStore& store, Ref<UI::ITooltipData> data, const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, std::move(data), TargetOf(rect));
}

void ShowInfoTooltip(IStore& store, Core::HiddenRewardId hiddenRewardId, const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, MakeRef<HiddenRewardTooltipData>(hiddenRewardId), rect);
}

// Carries just the class id; the tooltip looks up the level and experience itself when it renders.
void ShowClassLevelInfo(IStore& store, const Canvas::RectTransform& rect, Core::ClassId classId) {
    ShowInfoTooltip(store, MakeRef<ClassLevelTooltipData>(classId), rect);
}

// Rect is dereferenced unchecked, so the caller must have set it.
void ShowStatInfo(IStore& store, const ClassStatInfo& info) {
    ShowInfoTooltip(store, MakeRef<StatTooltipData>(info.StatId, info.Level, info.IsRecommended), *info.Rect);
}

// The caller's own info object becomes the tooltip data, converted to the base reference that the
// rectangle overload takes.
void ShowParameterInfo(IStore& store, const Canvas::RectTransform& rect, Ref<UnitParameterTooltipInfo> info) {
    ShowInfoTooltip(store, Ref<UI::ITooltipData>(std::move(info)), rect);
}

void ShowGoodsPackInfo(IStore& store, const IGoodsPackElementUIComponent* element) {
    // The null test comes first, so that IsAlive is not called through a null pointer.
    if (!element || !element->IsAlive()) {
        UI::IntoTooltipUtils::HideItemInfo(store);
        return;
    }
    ShowInfoTooltip(store, element->TooltipData(), element->GetRootRect());
}

void ShowGoodsPackInfo(IStore& store, Core::GoodsPackConfigId id, Rules::GoodsPackElementType elementTypes,
                       const Canvas::RectTransform* root) {
    if (!root || !root->IsAlive()) {
        UI::IntoTooltipUtils::HideItemInfo(store);
        return;
    }
    ShowInfoTooltip(store, MakeRef<GoodsPackGroupTooltipData>(id, elementTypes), *root);
}

// The data is an empty marker: the tooltip takes the key count and times from the energy state.
void ShowEnergyKeysInfo(IStore& store, const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, MakeRef<EnergyKeysTooltipData>(), rect);
}

void ShowLocationBonusInfo(IStore& store, Core::LocationBonusId bonusId, float value,
                           const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, MakeRef<LocationRankBonusTooltipData>(bonusId, value), rect);
}

// The caller builds this data and keeps its reference; here it is just converted to the base type.
void ShowLocationFinalContainerBonusInfo(IStore& store, const Ref<LocationFinalContainerTooltipData>& data,
                                         const Canvas::RectTransform& rect) {
    ShowInfoTooltip(store, Ref<UI::ITooltipData>(data), rect);
}

} // namespace Orvane::Client::Tooltips::ClientInfoTooltipUtils
