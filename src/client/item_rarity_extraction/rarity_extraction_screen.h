#pragma once

#include <optional>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_leveling/fuse_candidates.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/declarations.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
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
class IItemComparer;
struct ClassEntry;
struct ItemLevelingRegistry;
struct NpcItemTypedRankUpgradeEntry;
struct NpcItemTypedRankUpgradeRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::ItemLeveling {
class ItemTypedFuseTierGroupsContainerUIComponent;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}
namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
}

namespace Orvane::Client::RarityExtraction {

class ClientRarityExtractionService;
class RarityExtractionSourceSlotUIComponent;
class RarityExtractionResultSlotUIComponent;

struct RarityExtractionSourceSlotCurrentState {
    std::optional<State::Item> TargetItem;
    Callback<void(const RarityExtractionSourceSlotUIComponent&)> OnSlotClick;
    Action OnClearClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// The item to extract from, or the empty frame.
class RarityExtractionSourceSlotUIComponent final : public UI::UIComponent<RarityExtractionSourceSlotCurrentState> {
public:
    const std::optional<State::Item>& TargetItem() const { return currentState.TargetItem; }
    Canvas::RectTransform& RootRect() const { return *rootRect; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    bool HasItem() const { return currentState.TargetItem && currentState.TargetItem->Id != Core::ItemId(); }

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> activeRoot;
    std::vector<Handle<Component>> shinyComponents;
    Handle<SceneObject> inactiveRoot;
    Handle<Canvas::Button> button;
    Handle<Canvas::Button> clearButton;

    ORVANE_FIELDS(rootRect, itemPreview, activeRoot, shinyComponents, inactiveRoot, button, clearButton)
};

struct RarityExtractionResultSlotCurrentState {
    std::optional<State::Item> TargetItem;
    float Chance = 0;
    Callback<void(const RarityExtractionResultSlotUIComponent&)> OnSlotClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// One of the two items that an extraction may give, with its chance.
class RarityExtractionResultSlotUIComponent final : public UI::UIComponent<RarityExtractionResultSlotCurrentState> {
public:
    const std::optional<State::Item>& TargetItem() const { return currentState.TargetItem; }
    Canvas::RectTransform& RootRect() const { return *rootRect; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::Text> chanceText;
    Handle<SceneObject> activeRoot;
    Handle<UI::ViewToggler> activeIndicatorsRoot;
    Handle<SceneObject> inactiveRoot;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, itemPreview, chanceText, activeRoot, activeIndicatorsRoot, inactiveRoot, button)
};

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
    Ref<ClientRarityExtractionService> RarityExtractionService;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct RarityExtractionDetailsInternalState {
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
    Handle<SceneObject> selectTargetItemMessageRoot;
    Handle<SceneObject> levelUpItemMessageRoot;
    Handle<Canvas::Button> upgradeButton;

    ORVANE_FIELDS(sourceSlot, successSlot, failSlot, coloredElements, defaultColor, animation, currencyButton,
                  selectTargetItemMessageRoot, levelUpItemMessageRoot, upgradeButton)
};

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
    bool IsActive = false;
    UI::EquatableList<Rules::TargetItem> SuitableItems;
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    Configuration::ItemType SelectedItemType{};
    Core::NpcShopId NpcShopId;
    UI::SharedList<Core::ItemId> CostItems;
};

// The extraction at a shop: tabs of the item types it takes, the player's items of the tab above common, and the chosen
// one with what it may give and the price.
class RarityExtractionRootUIComponent final
    : public UI::RootUIComponent<RarityExtractionCurrentState, RarityExtractionInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnTabClick(Configuration::ItemType type);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void RequestReset();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateAvailableItems();
    void UpdateCostItems();
    void ShowItemInfo(const Canvas::RectTransform& rect, const std::optional<State::Item>& item);
    void ShowCurrencyScreen(Configuration::CurrencyItem item);

    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::NpcItemTypedRankUpgradeRegistry> npcItemTypedRankUpgradeRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<ClientRarityExtractionService> rarityExtractionService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::IItemComparer> itemComparer;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> contentViewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    Handle<ItemLeveling::ItemTypedFuseTierGroupsContainerUIComponent> sourceItems;
    Handle<RarityExtractionDetailsUIComponent> extractionDetails;
    Handle<Canvas::Text> headerText;
    Core::UILocalizationId weaponHeaderId;
    Core::UILocalizationId armorHeaderId;
    Core::UILocalizationId defaultHeaderId;
    Handle<SceneObject> emptyMessageRoot;

    const Rules::NpcItemTypedRankUpgradeEntry* selectedExtractionEntry = nullptr;
    const Rules::ClassEntry* currentClassEntry = nullptr;
    bool isSuitableItemsStale = true;

    ORVANE_FIELDS(playerItems, itemRegistry, npcItemTypedRankUpgradeRegistry, classConfigRegistry, itemLevelingRegistry,
                  rarityExtractionService, localizationProvider, itemComparer, fractionVisualRegistry, previews,
                  viewToggler, contentViewToggler, currencyContainer, tabsContainer, sourceItems, extractionDetails,
                  headerText, weaponHeaderId, armorHeaderId, defaultHeaderId, emptyMessageRoot)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::RarityExtraction
