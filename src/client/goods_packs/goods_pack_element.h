#pragma once

#include "client/tooltips/client_info_tooltips.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::GoodsPacks {

class GoodsPackElementUIComponent;

struct GoodsPackElementCurrentState {
    Rules::GoodsPackElement Element;
    Callback<void(const GoodsPackElementUIComponent&)> OnClick;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

// One thing of a goods pack: an item or a currency with its icon and count, or experience with its amount. A tap
// hands the view itself on, for the tooltip of what it shows.
class GoodsPackElementUIComponent final : public UI::UIComponent<GoodsPackElementCurrentState>,
                                          public Tooltips::IGoodsPackElementUIComponent {
public:
    const Canvas::RectTransform& GetRootRect() const override;
    Ref<UI::ITooltipData> TooltipData() const override;

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> countText;
    Handle<Canvas::Button> button;
    Handle<Canvas::RectTransform> rootRect;
    // What experience shows, as it has no item of its own.
    AssetReference experienceIcon;

    ORVANE_FIELDS(icon, countText, button, rootRect, experienceIcon)
};

} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Rules {
class GoodsPackProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::GoodsPacks {

struct GoodsPacksContainerCurrentState {
    Core::GoodsPackConfigId GoodsPackId;
    Ref<Rules::GoodsPackProvider> GoodsPackProvider;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Callback<void(const GoodsPackElementUIComponent&)> OnClick;
};

// The elements of one goods pack, in the default order of their kinds.
class GoodsPacksContainerUIComponent final
    : public UI::ContainerUIComponent<GoodsPacksContainerCurrentState, UI::None, GoodsPackElementUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPackElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPacksContainerUIComponent)
