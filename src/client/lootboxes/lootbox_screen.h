/*
 * Declares the lootbox screen as three nested components: a root, a container under it and one tab
 * for each box. Snapshots of the stores enter at the root as its current state, while what the
 * screen keeps for itself, such as the selected entries, sits in a separate internal state. The
 * container and the tabs get ids, a context and a callback, so a click travels back up as the id
 * of a box. Opening boxes and asking for the geo info return tasks; the other handlers are plain
 * calls.
 */
#pragma once

#include <optional>

#include "client/lootboxes/lootbox_context.h"
#include "model/geo/geo_service_interface.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "rules/rewards/open_results.h"
#include "rules/shop/config/loot_box_registries.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/loot_box_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Battle {
// Forward declarations are enough for the types below, as this header only names them inside Need,
// Handle or a reference. Code that calls into them has to include their definitions.
struct AltarDesiresVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Model {
class IAvailableShopOffersService;
} // namespace Orvane::Model

namespace Orvane::Rules {
class IPlayerItems;
} // namespace Orvane::Rules

namespace Orvane::UI {
class IScreenInput;
class IInfoTooltipTarget;
} // namespace Orvane::UI

namespace Orvane::Client::Common {
class CurrencyButtonUIComponent;
} // namespace Orvane::Client::Common

namespace Orvane::Client::ShopScreens {
class CurrencyItemContainerUIComponent;
} // namespace Orvane::Client::ShopScreens

namespace Orvane::Client::Lootboxes {

class ClientLootBoxService;
class LootboxPreviewUIComponent;
class LootBoxInfoTooltipNotificationUIComponent;

struct LootBoxTabCurrentState {
    Core::LootBoxId LootBoxId;
    // The tab is given the answer and not the selected id, so it needs no knowledge of the other
    // tabs.
    bool IsSelected = false;
    Callback<void(Core::LootBoxId)> OnTabClick;
    Ref<LootBoxContext> Context;
};

// A lootbox of the pack, in its fraction's colours; the selected one is raised and does not press.
class LootBoxTabUIComponent final : public UI::UIComponent<LootBoxTabCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> backgroundIllustration;
    Handle<UI::ContentImage> fractionIcon;
    Handle<SceneObject> backgroundShadow;
    Handle<Canvas::Image> border;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(backgroundIllustration, fractionIcon, backgroundShadow, border, button)
};

struct LootBoxTabsContainerCurrentState {
    UI::SharedList<Core::LootBoxId> LootBoxIds;
    Core::LootBoxId SelectedId;
    // Has the same signature as the callback of a single tab, so it can be handed down without a
    // wrapper.
    Callback<void(Core::LootBoxId)> OnTabClick;
    Ref<LootBoxContext> Context;
};

class LootBoxTabsContainerUIComponent final
    : public UI::ContainerUIComponent<LootBoxTabsContainerCurrentState, UI::None, LootBoxTabUIComponent> {
    void OnStateChanges() override;
};

struct LootBoxCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::LootBoxState> LootBoxState;
    Snapshot<Model::LootBoxUIState> LootBoxUIState;
    Snapshot<State::AltarsState> AltarsState;
};

// What the root holds beyond the snapshots. It starts inactive and with nothing selected, so
// rendering has to cope with these defaults.
struct LootBoxInternalState {
    bool IsActive = false;
    bool IsLootBoxInfoActive = false;
    // Neither this pointer nor the next owns its entry, so whatever holds the entries must outlive
    // this state. Both start as null and have to be checked before use.
    const Rules::LootBoxEntry* SelectedEntry = nullptr;
    const Rules::LootBoxGroupEntry* SelectedLootBoxGroupEntry = nullptr;
    // Empty until an answer is stored, which keeps "not known yet" apart from a GeoInfo with
    // default values.
    std::optional<Model::GeoInfo> GeoInfo;
    Core::AltarId FirstAltarDesiresId;
};

// The lootboxes of a pack: one tab each, what the selected one may give with its guarantees, and buttons that open it
// once or ten times for its group's price.
class LootBoxRootUIComponent final : public UI::RootUIComponent<LootBoxCurrentState, LootBoxInternalState>,
                                     public Model::IBackTraceTarget {
public:
    // Public, unlike the lifecycle overrides below, because it implements the back trace
    // interface; it is also listed under ORVANE_METHODS.
    void Back() override;

    // How many more openings of the group may go without the rarity before one brings it.
    static int GetMissCountForCategory(const Rules::LootBoxGroupEntry& group, Core::LootBoxGroupId groupId,
                                       Core::RarityType rarity, const State::LootBoxState& misses);

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;

    // Takes the id by value in the form the tab callbacks deliver it, so the root can look up the
    // entry itself and the tabs need not know about entries.
    void OnTabClick(Core::LootBoxId selectedId);
    // One method serves both buttons, and the count tells a single opening from ten. As it returns
    // a task, the work may end after the click has been handled, so the selection must not be
    // assumed unchanged by then.
    Task<> OnOpenLootBox(std::uint32_t count);
    void OnInfoClick();
    void OnAltarDesiresClick();
    void OnItemClick(const UI::IInfoTooltipTarget& component);
    // Returns a task because the answer may come later; until then the internal state has no
    // GeoInfo.
    Task<> GetGeoInfo();
    void ChangeInfoTooltipState(bool isActive);
    void OpenCurrencyPurchaseOffer(Core::ShopOfferConfigId offer);
    void ShowErrorMessage(Rules::LootBoxOpenError error);
    bool IsGamblingWarningActive() const;
    const Configuration::ILocalizationProvider& Texts() const;

    Need<Model::IGeoService> geoService;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<ClientLootBoxService> lootBoxService;
    Need<UI::IScreenInput> screenInput;
    Need<Rules::IPlayerItems> playerItems;
    Need<Battle::AltarDesiresVisualRegistry> altarDesiresVisualRegistry;
    Need<LootBoxContext> context;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ContentImage> background;
    Handle<LootboxPreviewUIComponent> preview;
    Handle<Common::CurrencyButtonUIComponent> openOneButton;
    Handle<Common::CurrencyButtonUIComponent> openTenButton;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<LootBoxTabsContainerUIComponent> tabsContainer;
    Handle<LootBoxInfoTooltipNotificationUIComponent> infoTooltip;
    Handle<UI::ViewToggler> infoTooltipToggler;
    Handle<Canvas::RectTransform> infoTooltipRect;
    Handle<SceneObject> gamblingWarning;
    // The messages are held as localization ids and not as finished text, so the wording is left
    // to the localization provider.
    Core::UILocalizationId itemsSentToStorageMessageId;
    Core::UILocalizationId lootBoxStorageLabelId;
    AssetReference lootBoxStorageIcon;
    Core::UILocalizationId errorLootBoxHeaderId;
    Core::UILocalizationId errorLootBoxButtonId;
    Core::UILocalizationId errorUnknownLootBoxId;
    Core::UILocalizationId notEnoughCurrencyMessageId;
    // A plain flag of the instance: it is the one data member of this class left out of
    // ORVANE_FIELDS.
    bool isGeoRequested = false;

    ORVANE_METHODS(Back)
    ORVANE_FIELDS(geoService, availableShopOffersService, lootBoxService, screenInput, playerItems,
                  altarDesiresVisualRegistry, context, viewToggler, background, preview, openOneButton, openTenButton,
                  currencyContainer, tabsContainer, infoTooltip, infoTooltipToggler, infoTooltipRect, gamblingWarning,
                  itemsSentToStorageMessageId, lootBoxStorageLabelId, lootBoxStorageIcon, errorLootBoxHeaderId,
                  errorLootBoxButtonId, errorUnknownLootBoxId, notEnoughCurrencyMessageId)
};

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxTabUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxTabsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxRootUIComponent)
