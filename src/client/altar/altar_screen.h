/*
 * Declares the root of the altar screen, the snapshots it reads and the selection it keeps between
 * updates. Snapshots come in, OnStateChanges derives the internal state from them and fills the
 * child views, and OnRender sets only the visibility, background and header that the root handles
 * itself. Actions leave through the store, the player's items or the altar service, so the wish
 * kept here is only a copy of the stored one.
 */
#pragma once

#include "client/altar/altar_widgets.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/async/task.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/rewards/altars_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Model {
class IAvailableShopOffersService;
}

namespace Orvane::Rules {
struct LootBoxPackRegistry;
struct LootBoxVisualRegistry;
struct ShopOfferLootBoxConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class IAltarDesiresServiceApi;
class IMetaStoreTransactionOrchestrator;
} // namespace Orvane::Services

namespace Orvane::UI {
class ViewToggler;
}

namespace Orvane::Client::ShopScreens {
class RequiredItemContainerUIComponent;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
}

namespace Orvane::Client::Altar {

struct AltarDesiresRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::AltarsState> AltarsState;
    Snapshot<Model::AltarDesiresUIState> AltarDesiresUIState;
    // Inventory and storage serve here only through their revisions. The counts are read from
    // IPlayerItems, and the revisions tell the progress view that those counts may have changed.
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    // The root does not read this itself; it passes it to the progress view, which hands it on to
    // its bars.
    Snapshot<State::PlayerState> PlayerState;
};

// OnStateChanges writes these values and the click handlers only read them, so a click acts on the
// altar and item that the last update worked out.
struct AltarDesiresRootInternalState {
    // Holds the value last reported to the back-trace, against which the next update is compared.
    bool IsActive = false;
    Core::AltarId SelectedAltarId;
    // Follows from SelectedItem through the item registry and is never set on its own.
    Core::FractionId SelectedFraction;
    Core::ItemId SelectedItem;
};

// The altar of desires: the wish of each altar chosen among the items of its rarity, and the chance toward it bought
// with tokens a step at a time and once with the premium currency. A drop that gives the wish uses the altar up.
class AltarDesiresRootUIComponent final
    : public UI::RootUIComponent<AltarDesiresRootCurrentState, AltarDesiresRootInternalState>,
      public Model::IBackTraceTarget {
public:
    // Passed as the origin to the popup for missing currency and to the lootbox screen.
    static constexpr std::string_view Source = "AltarDesires";

    void Back() override;
    void ShowLootBoxScreen();

    // The index `delta` steps on, wrapping round at both ends.
    static int GetNextElementIndex(int delta, int currentIndex, int count);

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnTabClick(Core::AltarId altarId);
    void OnTokenChanceUpgradeClick(int tokenCount);
    void OnPaidChanceUpgradeClick();
    // Both parameters are taken by value, since the code after the co_await still uses them when
    // the caller is long gone.
    Task<> IncreaseChancePremiumAsync(Core::AltarId altarId, float delta);
    // The delta is on a scale where 1 is certain, so 0.05 adds five percentage points. The flag
    // marks the premium step, which the progress view offers once.
    void IncreaseAltarChance(float delta, bool isPaid);
    void OnNextItemClick(int delta);
    void OnNextFractionClick(int delta);
    void ShowMessage(const std::string& message);
    void OnItemClick(const UI::IInfoTooltipTarget& target);
    const Rules::FractionToItems* SelectedGroup() const;

    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Services::IAltarDesiresServiceApi> altarDesiresServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::ShopOfferLootBoxConfigRegistry> shopOfferLootBoxConfigRegistry;
    Need<Rules::LootBoxPackRegistry> lootBoxPackRegistry;
    Need<Rules::LootBoxVisualRegistry> lootBoxVisualRegistry;
    Need<Rules::AltarDesiresRegistry> altarDesiresRegistry;
    Need<Battle::AltarDesiresVisualRegistry> altarDesiresVisualRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ContentImage> background;
    Handle<Canvas::Text> headerRarityText;
    // May be left unset, and is tested before each use. The other handles are used directly, so
    // the screen's setup has to provide them.
    Handle<ShopScreens::RequiredItemContainerUIComponent> requiredItemContainerUIComponent;
    Handle<AltarDesiresTabsContainerUIComponent> tabsContainer;
    Handle<AltarDesiresItemUIComponent> itemView;
    Handle<AltarDesiresProgressUIComponent> progressView;
    Handle<Canvas::Button> lootBoxButton;
    // Used for missing tokens only; missing premium currency opens a popup of its own.
    Core::UILocalizationId notEnoughResourcesId;
    // The description is replaced by a text with the price and the delta filled in before the
    // dialog is shown.
    Model::YesNoNotificationLocalizationParameters paidIncreaseYesNoDialogue;

    // In the order of the altars' looks.
    UI::SharedList<Core::AltarId> altarIds;

    ORVANE_FIELDS(playerItems, localizationProvider, rarityProvider, availableShopOffersService, altarDesiresServiceApi,
                  transactionOrchestrator, shopOfferLootBoxConfigRegistry, lootBoxPackRegistry, lootBoxVisualRegistry,
                  altarDesiresRegistry, altarDesiresVisualRegistry, itemRegistry, fractionVisualRegistry,
                  itemVisualRegistry, itemPreviewRegistries, viewToggler, background, headerRarityText,
                  requiredItemContainerUIComponent, tabsContainer, itemView, progressView, lootBoxButton,
                  notEnoughResourcesId, paidIncreaseYesNoDialogue)
    ORVANE_METHODS(Back, ShowLootBoxScreen)
};

} // namespace Orvane::Client::Altar
