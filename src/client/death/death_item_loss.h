#pragma once

#include <unordered_map>
#include <vector>

#include "client/item_widgets/item_preview.h"
#include "configuration/core/item_registry.h"
#include "core/store/store.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/preset_slot.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::LifeCycle {

// What a death costs of one item: an equipped piece as it will be after losing a segment of durability, or the lost
// share of a stack in the pockets.
struct DeathItemLoss {
    bool IsLost = false;
    State::PresetSlot SourceSlot = State::PresetSlot::Head;
    State::Item Item;

    bool operator==(const DeathItemLoss&) const = default;
};

namespace DeadNotificationItemUtils {

// The equipped items from the helmet to the belt that lose durability.
std::vector<DeathItemLoss> CollectDurabilityLossFromPreset(const State::PlayerInventoryState& playerInventoryState,
                                                           const Configuration::ItemRegistry& itemRegistry);
// One entry for each resource or consumable in the pockets of which a share is lost.
std::vector<DeathItemLoss> CollectFromInventory(const State::PlayerInventoryState& playerInventoryState,
                                                const Configuration::ItemRegistry& itemRegistry, float loseItemPercent,
                                                bool shouldStack);
bool TryCollectItem(const State::Slot& item, std::unordered_map<Core::ItemId, int>& stackItems,
                    const std::vector<DeathItemLoss>& itemsToDelete, const Configuration::ItemRegistry& itemRegistry,
                    float loseItemPercent, bool shouldStack, DeathItemLoss& deathItemLoss);
int GetDestroyedItemsMask(const std::vector<State::PresetSlot>& slots);

} // namespace DeadNotificationItemUtils

struct DeathItemLossPreviewCurrentState {
    DeathItemLoss ItemLoss;
    Callback<void(const UI::IInfoTooltipTarget&)> OnClick;
    ItemWidgets::ItemPreviewCurrentState Preview; // the registries handed on to the item's preview
};

// One item of the preview: half transparent when it breaks, with the pocket it leaves.
class DeathItemLossPreviewUIComponent final : public UI::UIComponent<DeathItemLossPreviewCurrentState>,
                                              public UI::IInfoTooltipTarget {
public:
    Canvas::RectTransform& GetRectTransform() const override { return *rootRect; }
    State::Item GetItem() const override { return currentState.ItemLoss.Item; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::Button> infoButton;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::CanvasGroup> itemCanvasGroup;
    Handle<UI::ContentImage> sourceSlotIcon;
    AssetReference backpackSource;
    AssetReference beltSource;

    ORVANE_FIELDS(rootRect, infoButton, itemPreview, itemCanvasGroup, sourceSlotIcon, backpackSource, beltSource)
};

struct DeathItemLossPreviewsContainerCurrentState {
    UI::SharedList<DeathItemLoss> DurabilityLossItems;
    Callback<void(const UI::IInfoTooltipTarget&)> OnClick;
    ItemWidgets::ItemPreviewCurrentState Preview; // the registries of the previews
};

class DeathItemLossPreviewsContainerUIComponent final
    : public UI::ContainerUIComponent<DeathItemLossPreviewsContainerCurrentState, UI::None,
                                      DeathItemLossPreviewUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::LifeCycle
