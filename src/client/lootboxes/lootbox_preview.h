#pragma once

#include "client/item_widgets/item_info_cell.h"
#include "client/lootboxes/lootbox_context.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "state/rewards/altars_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Lootboxes {

using LootBoxItemClick = Callback<void(const UI::IInfoTooltipTarget&)>;

struct LootBoxVFXCurrentState {
    bool IsSelectedItem = false;
};

// The glow of a cell: its own, or the altar's for the item that the player wishes for.
class LootBoxVFXUIComponent final : public UI::UIComponent<LootBoxVFXCurrentState> {
    void OnRender() override;

    Handle<SceneObject> defaultVfx;
    bool isDefaultDisable = false;
    Handle<SceneObject> selectedInAltarVfx;

    ORVANE_FIELDS(defaultVfx, isDefaultDisable, selectedInAltarVfx)
};

struct LootBoxItemPreviewCurrentState {
    State::Item Item;
    bool IsSelectedItem = false;
    LootBoxItemClick OnClick;
    Ref<LootBoxContext> Context;
};

// One item that a lootbox may give; the altar's target is marked.
class LootBoxItemPreviewUIComponent final
    : public ItemWidgets::ItemInfoCellUIComponent<LootBoxItemPreviewCurrentState> {
public:
    State::Item GetItem() const override { return currentState.Item; }

private:
    const Handle<Canvas::Button>& TapArea() const override { return infoButton; }
    void OnStateChanges() override;

    Handle<Canvas::Button> infoButton;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> altarMarker;
    Handle<LootBoxVFXUIComponent> vfx;

    ORVANE_FIELDS(infoButton, itemPreview, altarMarker, vfx)
};

struct LootBoxItemPreviewContainerCurrentState {
    UI::SharedList<State::Item> Items;
    Core::ItemId SelectedItem;
    LootBoxItemClick OnClick;
    Ref<LootBoxContext> Context;
};

class LootBoxItemPreviewContainerUIComponent final
    : public UI::ContainerUIComponent<LootBoxItemPreviewContainerCurrentState, UI::None,
                                      LootBoxItemPreviewUIComponent> {
    void OnStateChanges() override;
};

struct LootboxCategoryCurrentState {
    int MissesToGuaranteeLoot = 0; // remaining
    Core::LootBoxId LootBoxId;
    Core::RarityType RarityType{};
    Core::ItemId TargetAltarItemId;
    LootBoxItemClick OnItemClick;
    Action OnAdditionalClick;
    Ref<LootBoxContext> Context;
};

struct LootboxCategoryInternalState {
    Core::LootBoxId LootBoxId;
    Core::RarityType RarityType{};
    Core::ItemId TargetAltarItemId;
    UI::SharedList<State::Item> SelectedItems;
    int ItemsCount = 0;
    int MaxItemsToShow = 0;
    bool HasSample = false;
};

// The items of one rarity that a lootbox may give: a sample, drawn again only when the box, the rarity or the altar's
// target changes, within how many openings one of them is sure to come, and how many more there are.
class LootboxCategoryUIComponent final
    : public UI::UIComponent<LootboxCategoryCurrentState, LootboxCategoryInternalState> {
public:
    // The altar's target goes first, in place of the sample's item of its item category; a sample that holds the
    // target already gives up that entry instead, so that the target shows once.
    static void ReplaceItem(State::ItemList& shown, Core::ItemId target, Core::RarityType rarity,
                            const Configuration::ItemRegistry& items);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> guaranteedText;
    Core::UILocalizationId guaranteedMask;
    // What the guarantee says when the next opening is sure to bring it, in place of a count of one.
    Core::UILocalizationId guaranteedNextText;
    Handle<Canvas::Text> additionalItemsText;
    std::string additionalTextMask = "+{0}";
    Handle<Canvas::Button> additionalClick;
    Handle<LootBoxItemPreviewContainerUIComponent> itemsContainer;

    ORVANE_FIELDS(guaranteedText, guaranteedMask, guaranteedNextText, additionalItemsText, additionalTextMask,
                  additionalClick, itemsContainer)
};

struct LootboxPreviewCurrentState {
    Core::LootBoxId LootBoxId;
    int LegendaryMissesToGuaranteeLoot = 0;
    int EpicMissesToGuaranteeLoot = 0;
    Action OnInfoClick;
    Action OnAltarDesiresClick;
    Action OnAdditionalClick;
    LootBoxItemClick OnItemClick;
    Snapshot<State::AltarsState> AltarStates;
    Ref<LootBoxContext> Context;
};

// What the selected lootbox may give: its name and fraction, and its legendary and epic items.
class LootboxPreviewUIComponent final : public UI::UIComponent<LootboxPreviewCurrentState> {
public:
    // The item that an altar with gathered chance wishes for among the box's items of that rarity; 0 for none.
    Core::ItemId GetAltarIdForItemsOrDefault(Core::RarityType rarity) const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Image> fractionBorder;
    Handle<UI::ContentImage> lootBoxIcon;
    Handle<Canvas::Text> lootBoxName;
    Handle<Canvas::Button> infoButton;
    Handle<Canvas::Button> altarDesiresButton;
    Handle<LootboxCategoryUIComponent> legendaryCategory;
    Handle<LootboxCategoryUIComponent> epicCategory;

    ORVANE_FIELDS(fractionBorder, lootBoxIcon, lootBoxName, infoButton, altarDesiresButton, legendaryCategory,
                  epicCategory)
};

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxVFXUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxItemPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxItemPreviewContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootboxCategoryUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootboxPreviewUIComponent)
