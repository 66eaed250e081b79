#include "client/goods_packs/goods_pack_element.h"

#include "client/tooltips/tooltip_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::GoodsPacks {

using Rules::GoodsPackElementType;

namespace {

bool ShowsItem(GoodsPackElementType type) {
    return type == GoodsPackElementType::Item || type == GoodsPackElementType::Currency;
}

} // namespace

void GoodsPackElementUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
    }
}

void GoodsPackElementUIComponent::OnRender() {
    const Rules::GoodsPackElement& element = currentState.Element;
    if (ShowsItem(element.Type)) {
        const Rules::ItemVisualEntry& visual = currentState.ItemVisualRegistry->Get(element.Item.Id);
        icon->SetReference(visual.GetByRank(element.Item.Rank).Icon);
        countText->SetText(std::to_string(element.Item.Count));
        return;
    }
    if (element.Type == GoodsPackElementType::Experience) {
        icon->SetReference(experienceIcon);
        countText->SetText(std::to_string(element.Experience));
        return;
    }
    icon->SetReference({});
    countText->SetText("");
}

const Canvas::RectTransform& GoodsPackElementUIComponent::GetRootRect() const {
    return rootRect ? *rootRect : *Owner().GetComponent<Canvas::RectTransform>();
}

Ref<UI::ITooltipData> GoodsPackElementUIComponent::TooltipData() const {
    const Rules::GoodsPackElement& element = currentState.Element;
    if (ShowsItem(element.Type)) {
        return MakeRef<UI::ItemInfoTooltipData>(element.Item, UI::ContainerSlotUIData{}, false);
    }
    if (element.Type == GoodsPackElementType::Experience) {
        return MakeRef<Tooltips::ExperienceTooltipData>(element.Experience);
    }
    return nullptr;
}

} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::GoodsPacks {

void GoodsPacksContainerUIComponent::OnStateChanges() {
    std::vector<Rules::GoodsPackElement> elements;
    if (currentState.GoodsPackId.Value != 0 && currentState.GoodsPackProvider) {
        elements = currentState.GoodsPackProvider->GetGoodsPackElements(currentState.GoodsPackId);
    }
    GetOrCreateItemViews(CountOf(elements));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Element = elements[index],
                                       .OnClick = currentState.OnClick,
                                       .ItemVisualRegistry = currentState.ItemVisualRegistry});
    }
}

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPackElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPacksContainerUIComponent)
