/*
 * Declares the components that make up the inside of the forge screen, with the states that feed
 * them. A current state is what the parent supplies, and an internal state is what the component
 * works out from it for drawing. Every current state carries a preview state with the registries
 * and the localization, which is handed down level by level until an item is set on a copy of it.
 * A click climbs back the same way: a cell calls its grid, and the grid calls the handler it was
 * given.
 */
#pragma once

#include <optional>
#include <string>

#include "client/item_widgets/item_preview_state.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/npc_shop_rows.h"
#include "state/diaries/diaries_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Battle {
struct FractionVisualEntry;
} // namespace Orvane::Battle

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
} // namespace Orvane::Client::FractionReputation

namespace Orvane::Client::Crafting {
class RecipeRequirementItemsContainerUIComponent;
} // namespace Orvane::Client::Crafting

// The parts of the smith's forge: the grid of weapons, what the forge asks for, and the weapon before and after.
namespace Orvane::Client::NpcShops {

using BlacksmithRows = UI::SharedList<Rules::BlacksmithRecipeItem>;

struct BlacksmithTabItemCurrentState {
    // Absent for the filler cells that complete the grid.
    std::optional<State::Item> Item;
    // The value OnClick is called with. For a cell with a weapon it is also the row in the grid's
    // Items.
    int ItemIndex = 0;
    bool IsSelected = false;
    bool IsLocked = false; // by reputation; a locked weapon can still be picked
    bool IsEquipped = false;
    // Stays 0 for a filler cell, and reaches the level component only while the cell is locked.
    int RequiredReputationLevel = 0;
    Core::FractionId ShopFractionId;
    const Battle::FractionVisualEntry* ShopFractionVisual = nullptr;
    Callback<void(int)> OnClick;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

struct BlacksmithTabItemInternalState {
    // Starts as true, so a click that comes before the first state change does nothing.
    bool IsEmpty = true;
};

class BlacksmithTabItemUIComponent final
    : public UI::UIComponent<BlacksmithTabItemCurrentState, BlacksmithTabItemInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Any of these handles may be left unset. The methods test each before use, so a cell without,
    // say, a lock or an equipped marker still shows the rest.
    Handle<Canvas::Button> button;
    Handle<UI::ViewToggler> lockedToggler;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevelUIComponent;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::CanvasGroup> itemPreviewCanvasGroup;
    Handle<Canvas::CanvasGroup> borderCanvasGroup;
    Handle<SceneObject> emptyBackground;
    Handle<SceneObject> notEmptyBackground;
    Handle<SceneObject> equippedMarker;
    // Locking acts on the preview's alpha and selection on the border's, independently: a locked
    // weapon that is picked has a border at 1.0 around a picture at 0.3.
    float defaultPreviewAlpha = 1.0f;
    float lockedPreviewAlpha = 0.3f;
    float defaultBorderAlpha = 0.25f;
    float selectedBorderAlpha = 1.0f;

    ORVANE_FIELDS(button, lockedToggler, reputationLevelUIComponent, itemPreview, itemPreviewCanvasGroup,
                  borderCanvasGroup, emptyBackground, notEmptyBackground, equippedMarker, defaultPreviewAlpha,
                  lockedPreviewAlpha, defaultBorderAlpha, selectedBorderAlpha)
};

struct BlacksmithTabContentContainerCurrentState {
    BlacksmithRows Items;
    // Compared with each cell's index. A value outside the grid, such as -1, marks no cell.
    int SelectedItemIndex = 0;
    Core::FractionId ShopFractionId;
    // Borrowed and copied as a pointer into each cell, so the entry has to outlive all of them.
    const Battle::FractionVisualEntry* ShopFractionVisual = nullptr;
    Callback<void(int)> OnItemClick;
    Snapshot<State::DiariesState> DiariesState;
    // Decides whether reputation is looked at: when it is unset no weapon is locked, and when it
    // is set DiariesState must be set as well.
    Ref<Rules::DiaryRegistry> DiaryRegistry;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// The weapons of a tab, in whole rows of cells and never fewer than a screenful.
class BlacksmithTabContentContainerUIComponent final
    : public UI::ContainerUIComponent<BlacksmithTabContentContainerCurrentState, UI::None,
                                      BlacksmithTabItemUIComponent> {
public:
    // The result is at least the larger of items and minVisibleItemsCount, and a multiple of
    // itemsCountInRow when that is positive. It uses no state, so it can be called with plain
    // numbers.
    static int ViewCount(int items, int itemsCountInRow, int minVisibleItemsCount);

private:
    void OnStateChanges() override;

    // The defaults give five rows of five. A minimum that does not fill its last row is rounded
    // up, so 4 in a row with a minimum of 25 gives 28 cells.
    int itemsCountInRow = 5;
    int minVisibleItemsCount = 25;

    ORVANE_FIELDS(itemsCountInRow, minVisibleItemsCount)
};

// The parent picks the mode. The details component only shows it and checks neither reputation nor
// element itself.
enum class BlacksmithDetailsMode { RequirementItems, NotEnoughReputationMessage, ElementalMatchesMessage };

// Which members matter depends on ContentMode: RequirementItems and PlayerItems are read only for
// the requirements, and RequiredFractionId only for the reputation message. Both messages take
// their texts through the localization provider in Preview.
struct BlacksmithRecipeDetailsCurrentState {
    UI::SharedList<Configuration::ItemPrice> RequirementItems;
    Core::FractionId RequiredFractionId;
    BlacksmithDetailsMode ContentMode = BlacksmithDetailsMode::RequirementItems;
    Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)> OnRequirementItemClick;
    Rules::EquatablePlayerItems PlayerItems;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

struct BlacksmithRecipeDetailsInternalState {
    std::string InfoText;
};

// What the forge asks for, or why it cannot be done.
class BlacksmithRecipeDetailsUIComponent final
    : public UI::UIComponent<BlacksmithRecipeDetailsCurrentState, BlacksmithRecipeDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Crafting::RecipeRequirementItemsContainerUIComponent> requirementItemsContainer;
    Handle<SceneObject> infoLabelRoot;
    Handle<Canvas::Text> infoLabel;
    // Shown as it is, with no placeholder filled in.
    Core::UILocalizationId elementalMatchesMessageId;
    Core::UILocalizationId notEnoughReputationMessageFormatId; // {0}: the fraction

    ORVANE_FIELDS(requirementItemsContainer, infoLabelRoot, infoLabel, elementalMatchesMessageId,
                  notEnoughReputationMessageFormatId)
};

struct ItemPreviewWithLabelCurrentState {
    // Takes the place of any item already set in Preview, also when it is absent.
    std::optional<State::Item> Item;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

struct ItemPreviewWithLabelInternalState {
    // Taken from the same element entry as LabelColor, and in the same step, so the name and the
    // colour belong together.
    std::string LabelText;
    Color LabelColor;
};

// An item with the name of its element under it, in the element's colour.
class ItemPreviewWithLabel final
    : public UI::UIComponent<ItemPreviewWithLabelCurrentState, ItemPreviewWithLabelInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::Text> label;

    ORVANE_FIELDS(itemPreview, label)
};

struct BlacksmithExchangeItemInfoCurrentState {
    // Either weapon may be absent without the other, and a click on the slot of an absent one is
    // ignored.
    std::optional<State::Item> SourceItem;
    std::optional<State::Item> ResultItem;
    // Serves both slots; the item passed tells which weapon it was. That reference points into
    // this state, so it must not be kept past the call without a copy.
    Callback<void(const Canvas::RectTransform&, const State::Item&)> OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// The defaults match a state with neither weapon: the marker shows and the rest is hidden.
struct BlacksmithExchangeItemInfoInternalState {
    bool IsSourceSlotVisible = false;
    bool IsSeparatorVisible = false;
    bool IsResultSlotVisible = false;
    bool IsEmptyMarkerVisible = true;
};

// The weapon as it is and as the forge will leave it.
class BlacksmithExchangeItemInfoUIComponent final
    : public UI::UIComponent<BlacksmithExchangeItemInfoCurrentState, BlacksmithExchangeItemInfoInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemPreviewWithLabel> sourceItemSlot;
    Handle<ItemPreviewWithLabel> resultItemSlot;
    Handle<SceneObject> itemsSeparator;
    Handle<SceneObject> emptyMarkerImage;
    Handle<Canvas::Button> sourceItemButton;
    Handle<Canvas::RectTransform> sourceItemRect;
    // Belongs to the slot of ResultItem: target and result mean the same weapon here. Without its
    // rectangle below, the button gets no handler.
    Handle<Canvas::Button> targetItemButton;
    Handle<Canvas::RectTransform> targetItemRect;

    ORVANE_FIELDS(sourceItemSlot, resultItemSlot, itemsSeparator, emptyMarkerImage, sourceItemButton, sourceItemRect,
                  targetItemButton, targetItemRect)
};

} // namespace Orvane::Client::NpcShops
