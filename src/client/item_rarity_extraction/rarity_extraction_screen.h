/*
 * Declares the extraction screen as nested components: a root for the shop, the details of the
 * chosen item, and the slots inside them. Each component has a current state that its owner fills,
 * holding both the data to show and the callbacks to call, so a child does not need to know its
 * owner. The details and the root also have an internal state for what they must remember between
 * updates. The root alone holds the service as a Need and passes it down to the details as a Ref.
 */
#pragma once

#include <optional>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_leveling/fuse_candidates.h"
#include "client/item_leveling/item_slot.h"
#include "client/item_rarity_extraction/typed_rank_shop_root.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/declarations.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
class Graphic;
}
namespace Orvane::Model {
struct FreeCraftRecipesState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerStorageState;
} // namespace Orvane::State
namespace Orvane::Rules {
struct ClassEntry;
}

namespace Orvane::Client::RarityExtraction {

class ClientRarityExtractionService;
// Declared ahead because the state structs below name the slot classes in their callbacks, and
// each slot class in turn needs its state struct complete as a template argument.
class RarityExtractionSourceSlotUIComponent;
class RarityExtractionResultSlotUIComponent;

struct RarityExtractionSourceSlotCurrentState {
    // May hold a default item when nothing is chosen, so a filled optional does not prove that
    // there is an item.
    std::optional<State::Item> TargetItem;
    // Passes the slot itself, from which the receiver can take both the item and the rectangle.
    Callback<void(const RarityExtractionSourceSlotUIComponent&)> OnSlotClick;
    Action OnClearClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// The item to extract from, or the empty frame.
class RarityExtractionSourceSlotUIComponent final
    : public UI::UIComponent<RarityExtractionSourceSlotCurrentState, UI::None, ItemLeveling::ItemSlotUIComponentBase> {
public:
    // Refers into the current state, so take a copy if the item is needed after the next update.
    const std::optional<State::Item>& TargetItem() const { return currentState.TargetItem; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
};

struct RarityExtractionResultSlotCurrentState {
    // Empty while no item is chosen; the slot then shows its empty frame and leaves the chance
    // text alone.
    std::optional<State::Item> TargetItem;
    // A fraction and not a percentage: 0.5 is shown as 50 percent.
    float Chance = 0;
    Callback<void(const RarityExtractionResultSlotUIComponent&)> OnSlotClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// One of the two items that an extraction may give, with its chance.
class RarityExtractionResultSlotUIComponent final
    : public UI::UIComponent<RarityExtractionResultSlotCurrentState, UI::None, ItemLeveling::ItemSlotUIComponentBase> {
public:
    const std::optional<State::Item>& TargetItem() const { return currentState.TargetItem; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> chanceText;

    ORVANE_FIELDS(chanceText)
};

// The root sets the callbacks once when it is created and renews the rest on each state change
// while the shop is its own. The details wire the slots and the price button to these callbacks
// and do not act on a click themselves.
struct RarityExtractionDetailsCurrentState {
    bool IsFree = false;
    Configuration::ItemType SelectedType{};
    Callback<void(const RarityExtractionResultSlotUIComponent&)> OnResultSlotClick;
    Callback<void(const RarityExtractionSourceSlotUIComponent&)> OnSourceSlotClick;
    Action OnClearClick;
    Action OnExtractClick;
    Action OnSourceClearClick;
    Snapshot<Model::RarityExtractionState> RarityExtractionState;
    Snapshot<State::CurrencyState> CurrencyState;
    // Read for the cached outcome, chances and price, which are not part of the
    // RarityExtractionState snapshot.
    Ref<ClientRarityExtractionService> RarityExtractionService;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct RarityExtractionDetailsInternalState {
    // True exactly when an item is chosen. It does not take the price into account, which the
    // currency button shows by itself.
    bool CanExtract = false;
    std::optional<State::Item> TargetItem; // the last one the details were shown for
};

// The chosen item, what it may give with the chances, and the button with the price.
class RarityExtractionDetailsUIComponent final
    : public UI::UIComponent<RarityExtractionDetailsCurrentState, RarityExtractionDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<RarityExtractionSourceSlotUIComponent> sourceSlot;
    Handle<RarityExtractionResultSlotUIComponent> successSlot;
    Handle<RarityExtractionResultSlotUIComponent> failSlot;
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    Color defaultColor;
    Handle<Animation::ClipPlayer> animation;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    // This message and the next one take turns: the first is shown while nothing is chosen, the
    // second once an item is.
    Handle<SceneObject> selectTargetItemMessageRoot;
    Handle<SceneObject> levelUpItemMessageRoot;
    Handle<Canvas::Button> upgradeButton;

    ORVANE_FIELDS(sourceSlot, successSlot, failSlot, coloredElements, defaultColor, animation, currencyButton,
                  selectTargetItemMessageRoot, levelUpItemMessageRoot, upgradeButton)
};

// Also the state argument of TypedRankShopRootUIComponent, so look at that base before renaming or
// dropping a member that the root does not read itself.
struct RarityExtractionCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::RarityExtractionState> RarityExtractionState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
};

struct RarityExtractionInternalState {
    // Compared before and after TakeShop to notice that the screen has just opened.
    bool IsActive = false;
    UI::EquatableList<Rules::TargetItem> SuitableItems;
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    // The type of the open tab, handed on to the details as SelectedType.
    Configuration::ItemType SelectedItemType{};
    Core::NpcShopId NpcShopId;
    UI::SharedList<Core::ItemId> CostItems;
};

// The extraction at a shop: tabs of the item types it takes, the player's items of the tab above common, and the chosen
// one with what it may give and the price.
class RarityExtractionRootUIComponent final
    : public TypedRankShopRootUIComponent<RarityExtractionCurrentState, RarityExtractionInternalState> {
public:
    void RequestReset();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    // The base class's way of dropping the choice joins that of the clear button, so both empty
    // the service's cached config along with the state in the store.
    void ResetChoice() override { RequestReset(); }

    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<ClientRarityExtractionService> rarityExtractionService;

    Handle<RarityExtractionDetailsUIComponent> extractionDetails;

    const Rules::ClassEntry* currentClassEntry = nullptr;

    // The class entry is left out of the fields because it is looked up in the registry when the
    // screen opens.
    ORVANE_FIELDS(classConfigRegistry, rarityExtractionService, extractionDetails)
};

} // namespace Orvane::Client::RarityExtraction
