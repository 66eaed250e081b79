#pragma once

#include "client/item_widgets/item_info_cell.h"
#include "client/item_widgets/item_preview_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "state/items/item.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Gifts {

enum class RewardType { Experience, Item };
ORVANE_ENUM(RewardType, Experience, Item)

// A reward given either as experience or as items.
struct RewardPack {
    RewardType Type = RewardType::Experience;
    int Experience = 0;
    State::ItemList Items;

    ORVANE_FIELDS(Type, Experience, Items)
};

struct RewardPackCurrentState {
    Ref<const RewardPack> RewardPack;
    Callback<void(const UI::IInfoTooltipTarget&)> OnClick;
    // The registries of the item's preview, without an item.
    ItemWidgets::ItemPreviewCurrentState Previews;
};

struct RewardPackInternalState {
    State::Item PreviewItem;
};

// A reward pack: its experience, or the first of its items, which a tap shows in the item's tooltip.
class RewardPackUIComponent final
    : public ItemWidgets::ItemInfoCellUIComponent<RewardPackCurrentState, RewardPackInternalState> {
public:
    State::Item GetItem() const override { return internalState.PreviewItem; }

private:
    const Handle<Canvas::Button>& TapArea() const override { return infoButton; }
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> infoButton;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreviewUIComponent;
    Handle<SceneObject> experienceRoot;
    Handle<Canvas::Text> experienceCountText;

    ORVANE_FIELDS(infoButton, itemPreviewUIComponent, experienceRoot, experienceCountText)
};

} // namespace Orvane::Client::Gifts

ORVANE_DESCRIBED_ONCE(Orvane::Client::Gifts::RewardPackUIComponent)
