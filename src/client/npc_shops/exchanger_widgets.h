#pragma once

#include <optional>

#include "client/item_widgets/item_preview_state.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/exchange/npc_shop_rows.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
class Graphic;
}

namespace Orvane::Client::Tabs {
class TabButtonUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
} // namespace Orvane::Client::FractionReputation

// The parts of the exchangers' screens. None of them changes a count, a selection or the store: a press goes to the
// owner, which sets the new state.
namespace Orvane::Client::NpcShops {

using ExchangerRows = UI::SharedList<Rules::NpcExchangerSectionItem>;
using ItemClickCallback = Callback<void(const Canvas::RectTransform&, const State::Item&)>;

struct NpcExchangerTabsContainerCurrentState {
    const Rules::NpcShopExchangerEntry* ExchangerConfig = nullptr;
    int SelectedTabIndex = 0;
    Callback<void(int)> OnTabClick;
};

// A tab for each section of the exchanger.
class NpcExchangerTabsContainerUIComponent final
    : public UI::ContainerUIComponent<NpcExchangerTabsContainerCurrentState, UI::None, Tabs::TabButtonUIComponent> {
    void OnStateChanges() override;
};

// What the rows of a tab pass on to their item cells.
struct NpcExchangerRowsContext {
    Core::FractionId FractionId;
    int SelectedItemIndex = 0;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Rules::DiaryRegistry> DiaryRegistry;
    Ref<Rules::IPlayerItems> PlayerItems;
    std::uint64_t ItemsRevision = 0; // of PlayerItems: the rows' check marks follow the holdings
    ItemWidgets::ItemPreviewCurrentState Preview;
};

struct NpcExchangerTabContentContainerCurrentState {
    NpcExchangerRowsContext Context;
    ExchangerRows Items;
    Callback<void(int)> ItemClicked;
    Snapshot<State::PlayerInventoryState> InventoryState;
};

class NpcExchangerTierGroupUIComponent;

// The rows of a tab, grouped by the tier of the item that they show, in the order in which each tier first comes.
class NpcExchangerTabContentContainerUIComponent final
    : public UI::ContainerUIComponent<NpcExchangerTabContentContainerCurrentState, UI::None,
                                      NpcExchangerTierGroupUIComponent> {
    void OnStateChanges() override;
};

struct NpcExchangerTierGroupCurrentState {
    NpcExchangerRowsContext Context;
    int Tier = 0;
    ExchangerRows Items;
    Callback<void(int)> ItemClicked;
};

class NpcExchangerTierGroupItemUIComponent;

class NpcExchangerTierGroupUIComponent final
    : public UI::ContainerUIComponent<NpcExchangerTierGroupCurrentState, UI::None,
                                      NpcExchangerTierGroupItemUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;

    ORVANE_FIELDS(tierRoot, tierText)
};

struct NpcExchangerTierGroupItemCurrentState {
    Core::FractionId FractionId;
    bool IsAvailableForExchange = false; // enough of what it takes for one item in return
    bool IsSelected = false;
    bool IsUnlocked = false; // by reputation
    Rules::NpcExchangerSectionItem Item;
    Callback<void(int)> Clicked;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// One trade as an item cell: dimmed behind a lock with the level it needs, marked while it can be made.
class NpcExchangerTierGroupItemUIComponent final : public UI::UIComponent<NpcExchangerTierGroupItemCurrentState> {
public:
    static constexpr float UnlockedItemAlpha = 1.0f;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> checkRoot;
    Handle<Canvas::Button> button;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevelUIComponent;
    Handle<Canvas::CanvasGroup> borderCanvasGroup;
    Handle<Canvas::CanvasGroup> itemCanvasGroup;
    Handle<UI::ViewToggler> locked;
    float defaultBorderAlpha = 0.1f;
    float selectedBorderAlpha = 1.0f;
    float lockedItemAlpha = 0.3f;

    ORVANE_FIELDS(itemPreview, checkRoot, button, reputationLevelUIComponent, borderCanvasGroup, itemCanvasGroup,
                  locked, defaultBorderAlpha, selectedBorderAlpha, lockedItemAlpha)
};

struct NpcExchangerExchangeInfoSourceSlotCurrentState {
    Core::ItemId ItemId;
    std::uint32_t CurrentCount = 0;
    std::uint32_t RequiredCount = 0;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// What is handed in: the item, with how many the player holds over how many it takes.
class NpcExchangerExchangeInfoSourceSlotUIComponent final
    : public UI::UIComponent<NpcExchangerExchangeInfoSourceSlotCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> preview;
    Handle<Canvas::Text> valueText;
    Handle<Canvas::Text> requirementText;

    ORVANE_FIELDS(preview, valueText, requirementText)
};

struct NpcExchangerExchangeInfoCurrentState {
    Core::ItemId SourceItemId;
    Core::ItemId DestinationItemId;
    bool UseNegativeColorForSourceSlot = false;
    bool UseNegativeColorForDestinationSlot = false;
    std::uint32_t AvailableCount = 0;
    std::uint32_t RequiredCount = 0;
    std::uint32_t ResultCount = 0;
    ItemClickCallback OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

struct NpcExchangerExchangeInfoInternalState {
    State::Item SourceItem;
    State::Item TargetItem;
};

// The pending trade, from what is handed in to what comes of it; each side tinted while it falls short.
class NpcExchangerExchangeInfoUIComponent final
    : public UI::UIComponent<NpcExchangerExchangeInfoCurrentState, NpcExchangerExchangeInfoInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<NpcExchangerExchangeInfoSourceSlotUIComponent> sourceItemSlot;
    Handle<ItemWidgets::ItemPreviewUIComponent> destinationSlot;
    std::vector<Handle<Canvas::Graphic>> sourceSlotColoredComponents;
    std::vector<Handle<Canvas::Graphic>> destinationSlotColoredComponents;
    Color negativeCountColor{1, 0, 0, 1};
    Color defaultCountColor{1, 1, 1, 1};
    Handle<Canvas::Button> sourceItemButton;
    Handle<Canvas::RectTransform> sourceItemRect;
    Handle<Canvas::Button> targetItemButton;
    Handle<Canvas::RectTransform> targetItemRect;

    ORVANE_FIELDS(sourceItemSlot, destinationSlot, sourceSlotColoredComponents, destinationSlotColoredComponents,
                  negativeCountColor, defaultCountColor, sourceItemButton, sourceItemRect, targetItemButton,
                  targetItemRect)
};

struct NpcExchangerCountSelectorCurrentState {
    std::uint32_t MinCount = 0;
    std::uint32_t MaxCount = 0;
    std::uint32_t SelectedCount = 0;
    std::uint32_t MinStep = 0;
    bool UseNegativeCountColor = false;
    Callback<void(std::uint32_t)> CountChanged;
};

struct NpcExchangerCountSelectorInternalState {
    std::uint32_t MinSliderValue = 0;
    std::uint32_t MaxSliderValue = 0;
    std::uint32_t CurrentSliderValue = 0;
};

// A count between two bounds, moved a step at a time by its buttons or along its slider.
class NpcExchangerCountSelectorUIComponent final
    : public UI::UIComponent<NpcExchangerCountSelectorCurrentState, NpcExchangerCountSelectorInternalState> {
public:
    void OnPlusButtonClicked();
    void OnMinusButtonClicked();
    void OnSliderValueChanged(float value);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> minusButton;
    Handle<Canvas::Button> plusButton;
    Handle<Canvas::Text> minCountText;
    Handle<Canvas::Text> maxCountText;
    Handle<Canvas::Text> selectedCountText;
    Handle<Canvas::Slider> slider;
    Color negativeCountTextColor{1, 0, 0, 1};
    Color defaultCountColor{1, 1, 1, 1}; // as designed
    bool isUpdating = false;
    std::optional<std::uint32_t> shownMinCount;
    std::optional<std::uint32_t> shownMaxCount;

    ORVANE_FIELDS(minusButton, plusButton, minCountText, maxCountText, selectedCountText, slider,
                  negativeCountTextColor)
};

struct NpcExchangerNotificationCurrentState {
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    bool IsVisible = false;
    std::optional<State::Item> ItemToShow;
    Action NegativeButtonClicked;
    Action PositiveButtonClicked;
};

struct NpcExchangerNotificationInternalState {
    AssetReference Icon; // of the item's rank
};

// Asks before everything of a tab is traded, showing the first item to come of it and how many.
class NpcExchangerNotificationUIComponent final
    : public UI::UIComponent<NpcExchangerNotificationCurrentState, NpcExchangerNotificationInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> currencyCountText;
    Handle<UI::ContentImage> currencyIconImage;
    Handle<Canvas::Button> negativeButton;
    Handle<Canvas::Button> positiveButton;
    Handle<UI::ViewToggler> toggler;

    ORVANE_FIELDS(currencyCountText, currencyIconImage, negativeButton, positiveButton, toggler)
};

} // namespace Orvane::Client::NpcShops
