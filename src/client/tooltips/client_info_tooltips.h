#pragma once

#include "client/tooltips/tooltip_data.h"
#include "core/declarations.h"
#include "platform/canvas/declarations.h"

namespace Orvane::Client::Tooltips {

struct UnitParameterTooltipInfo;

// A stat of the class as its row shows it, and where the row is.
struct ClassStatInfo {
    Handle<Canvas::RectTransform> Rect;
    Core::StatId StatId;
    int Level = 0;
    bool IsRecommended = false;
};

// One element of a goods pack on screen: what its tooltip shows, and where it is.
class IGoodsPackElementUIComponent : public virtual Object {
public:
    virtual const Canvas::RectTransform& GetRootRect() const = 0;
    virtual Ref<UI::ITooltipData> TooltipData() const = 0;
};

// Each opens the info tooltip beside a rectangle (its world position and its own rectangle, anchored Auto) with data
// made for it, replacing any tooltip that is open.
namespace ClientInfoTooltipUtils {

void ShowInfoTooltip(IStore& store, Ref<UI::ITooltipData> data, Ref<UI::InfoTooltipTarget> target);
void ShowInfoTooltip(IStore& store, Ref<UI::ITooltipData> data, const Canvas::RectTransform& rect);
void ShowInfoTooltip(IStore& store, Core::HiddenRewardId hiddenRewardId, const Canvas::RectTransform& rect);
void ShowClassLevelInfo(IStore& store, const Canvas::RectTransform& rect, Core::ClassId classId);
void ShowStatInfo(IStore& store, const ClassStatInfo& info);
// A unit parameter's row, with whatever sources of its value the opener added.
void ShowParameterInfo(IStore& store, const Canvas::RectTransform& rect, Ref<UnitParameterTooltipInfo> info);
// Without an element, or with one that is gone, it closes the tooltip instead.
void ShowGoodsPackInfo(IStore& store, const IGoodsPackElementUIComponent* element);
// All the elements of the pack that a row of these types shows; without the row's rectangle it closes the tooltip.
void ShowGoodsPackInfo(IStore& store, Core::GoodsPackConfigId id, Rules::GoodsPackElementType elementTypes,
                       const Canvas::RectTransform* root);
void ShowEnergyKeysInfo(IStore& store, const Canvas::RectTransform& rect);
void ShowLocationBonusInfo(IStore& store, Core::LocationBonusId bonusId, float value,
                           const Canvas::RectTransform& rect);
void ShowLocationFinalContainerBonusInfo(IStore& store, const Ref<LocationFinalContainerTooltipData>& data,
                                         const Canvas::RectTransform& rect);

// Where a tooltip of the rectangle points.
Ref<UI::InfoTooltipTarget> TargetOf(const Canvas::RectTransform& rect);

} // namespace ClientInfoTooltipUtils

} // namespace Orvane::Client::Tooltips
